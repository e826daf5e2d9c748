// TALLYMAN's start: the setup file, the team file, the league, the draft,
// the owner names and the pass over the player data base, up to the report
// menu.
#include "tallyman/tallyman.h"

#include <memory>
#include <optional>

#include "common/error_handler.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/menu.h"
#include "common/messages.h"
#include "common/start_up.h"
#include "gamedata/player_record.h"
#include "gamedata/setup_record.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

// Gives "1 pick" but "0 picks" and "2 picks": the singular is used for exactly 1.
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Built at the moment of return, so it also carries a setup file name that was typed in ReadSetup.
HandOverRequest BackToHomebase(const Tallyman& tm) {
  return HandOverRequest{"HOMEBASE", tm.shared_setup_file_name};
}

// The setup file handed over, or typed at the prompt; its lines 2 and 3.
void ReadSetup(Tallyman& tm) {
  Ui& ui = tm.ui;
  if (!tm.shared_setup_file_name.empty()) {
    tm.setup = ParseSetupName(tm.shared_setup_file_name);
  } else {
    ShowPrompt(ui, "Enter the setup file name of this draft");
    std::string buffer(8, ' ');
    // Escape is not told apart: what was typed is taken as it is.
    EditBoxedField(ui, {.row = 12, .column = 36, .uppercase = true}, ui.colours[3], buffer);
    tm.setup = TypedSetupName(TrimField(buffer).first);
    tm.shared_setup_file_name = tm.setup.file;
  }
  SetupRecord setup;
  try {
    setup = ReadSetupRecord(ui.m.files, tm.setup.file);
  } catch (DosError& e) {
    if (e.hint.empty()) {
      e.hint = tm.setup.base.empty() ? "No setup file name was given"
                                     : "The setup file " + tm.setup.file + " could not be read";
    }
    throw;
  }
  tm.user_team_name = setup.team_name();
  tm.commissioner_line = setup.line[3] + ", resident commissioner";
}

struct League {
  LeagueChoice choice;
  const char* title;
};
// In the order of the menu entries, since ChooseLeague uses the chosen number less 1 as the index;
// the last entry also serves when nothing was marked.
constexpr League kLeagues[] = {
    {LeagueChoice::kAmerican, "American League "},
    {LeagueChoice::kNational, "National League "},
    {LeagueChoice::kBoth, "American and National Leagues"},
};

// The league menu. Returns false on Escape.
bool ChooseLeague(Tallyman& tm) {
  Ui& ui = tm.ui;
  ui.m.screen.Clear();
  MessageAt(ui, 5, "Available Leagues  ");
  ShowPrompt(ui, "Pick the League by moving the pointer and selecting with the space bar");
  const MenuResult menu = BoxedMenu(ui, {"American League ", "National League ", "Both Leagues"},
                                    {.top = 10, .left = 31, .width = 17, .colour_entry = 2});
  if (menu.escaped()) return false;
  const int chosen = menu.marked;
  // Leaving the menu without a mark means both leagues.
  const League& league = kLeagues[chosen == 1 || chosen == 2 ? chosen - 1 : 2];
  tm.league = league.choice;
  tm.draft_extension = tm.season.DraftExtension(league.choice);
  tm.league_letter = LeagueLetter(league.choice);
  tm.league_title = league.title;
  SetUpPositionTable(league.choice, tm.positions);
  ReadTeamFile(ui.m.files, tm.league, tm.real_teams);
  return true;
}

// A notice on row 18, in place of the one there before.
void NoticeOnRow18(Ui& ui, const std::string& text) {
  ClearScreenRow(ui, 18);
  MessageAt(ui, 18, text);
}

DraftContents ReadDraft(Tallyman& tm, const std::string& file) {
  DraftContents draft;
  ForEachDraftLine(tm.ui.m.files, file, [&](std::string_view line) {
    ReadDraftLine(draft, line, tm.positions.players_per_position);
    return true;
  });
  return draft;
}

// The draft choice, until a draft that can be reported is read. Returns
// false when the user goes back to the league menu.
bool ChooseDraft(Tallyman& tm) {
  Ui& ui = tm.ui;
  Screen& s = ui.m.screen;
  bool clear = true;
  for (;;) {
    if (clear) s.Clear();
    clear = false;
    ShowPrompt(ui, "Enter a filename for this particular draft of 8 characters or less");
    ui.listing.pattern = "*" + tm.draft_extension;
    s.Locate(1, 1);
    if (PrintListing(ui, ui.listing.pattern) != Listing::kListed) {
      MessageAt(ui, 22, "No draft exists for this league and setup file - " + ui.key_prompt);
      WaitKey(ui);
      return false;
    }
    MessageAt(ui, 22, "Available drafts are shown up at the top - do not enter the extension");
    std::string buffer(8, ' ');
    if (EditBoxedField(ui, {.row = 12, .column = 36}, ui.colours[3], buffer).escaped())
      return false;
    auto [name, length] = TrimField(buffer);
    if (length == 0) {
      ui.m.Beep();
      continue;
    }
    const std::string file = name + tm.draft_extension;
    if (!ProbeFile(ui, file, /*quiet=*/true)) {
      NoticeOnRow18(ui, "No draft named " + file + " exists on this diskette - please try again");
      continue;
    }
    DraftContents draft = ReadDraft(tm, file);
    const DraftVerdict verdict = JudgeDraft(draft);
    if (verdict != DraftVerdict::kUsable) {
      NoticeOnRow18(ui, RefusalText(verdict, draft, file));
      continue;
    }
    if (draft.RoundsDrafted() > 0) {
      NoticeOnRow18(ui, "A file with this name exists with" + NumberText(draft.RoundsDrafted()) +
                            " rounds drafted.");
      MessageAt(ui, 20, "Please wait while I read in the data");
      ui.m.Present();
    }
    SettleDraft(draft);
    tm.draft_name = name;
    tm.draft = draft;
    tm.against_computer = draft.header.IsContest();
    return true;
  }
}

// Owner names from NAME.FZx, when the file is there.
void ReadOwnerNames(Tallyman& tm) {
  Ui& ui = tm.ui;
  const std::string file = tm.draft_name + ".FZ" + tm.league_letter;
  // The file is optional. Without it the names "Owner 1", "Owner 2" and so on, set in Run, stay in
  // place.
  if (!ProbeFile(ui, file, /*quiet=*/true)) return;
  LineReader lines = ui.m.files.OpenLines(file);
  int n = 0;
  for (std::string line; lines.Next(line);) {
    TakeOwnerName(++n, line, tm.team_name, tm.owner_lines_unused);
  }
}

// The counters that run on behind a text while the data base is read. Each
// one goes into the screen model at once, but the terminal is brought up to
// date at most every 50 ms by the machine's clock, and once more when the
// pass is over: what goes to the terminal does not grow with the data base,
// a slow pass still shows its counts running on, and the last count always
// shows.
class ProgressCounters {
 public:
  explicit ProgressCounters(Machine& m) : m_(m) {}
  void Changed() {
    const double now = m_.clock();
    if (shown_ && now >= last_shown_ && now - last_shown_ < kInterval) {
      pending_ = true;
      return;
    }
    Show(now);
  }
  void Finished() {
    if (pending_) Show(m_.clock());
  }

 private:
  static constexpr double kInterval = 0.05;  // seconds
  void Show(double now) {
    m_.Present();
    shown_ = true;
    pending_ = false;
    last_shown_ = now;
  }
  Machine& m_;
  bool shown_ = false;
  bool pending_ = false;
  double last_shown_ = 0;
};

// Record n of the data base, scored by the season as played when it is
// drafted.
void ScorePlayed(Tallyman& tm, const PlayedSeason& played, int n, const PlayerRecord& record) {
  Tally& tally = *tm.played_tally;
  const bool drafted = n <= kMaxRecordNumber && tally.owner[static_cast<std::size_t>(n)] >= 1 &&
                       tally.owner[static_cast<std::size_t>(n)] <= tally.teams;
  if (!drafted) {
    ScoreRecord(tally, n, record);
    return;
  }
  const PlayedLine found = FindPlayed(played, n, record.name, record.position);
  if (found.match == PlayedMatch::kNone) ++tm.played_unmatched;
  ScoreRecord(tally, n, AsPlayed(record, played, found));
}

// The pass over the player data base and the team scores. Returns false
// when the data base is missing.
bool LoadPlayers(Tallyman& tm) {
  Ui& ui = tm.ui;
  Screen& s = ui.m.screen;
  s.Clear();
  const std::string base_name = tm.season.PlayerBaseName();
  if (!ProbeFile(ui, base_name, /*quiet=*/true)) {
    ShowPrompt(ui, "Master file not in this directory - " + ui.key_prompt);
    WaitKey(ui);
    return false;
  }
  const std::uint64_t count = CountPlayerRecords(ui.m.files, base_name);
  s.Locate(1, 15);
  s.SetAttr(kNormal);
  s.Print("Reading the" + NumberText(static_cast<long>(count)) + " player data base: ");
  Tally& tally = *tm.tally;
  StartTally(tally, tm.draft.ReportedTeams(), tm.draft.owner);
  // The season as played, when it is there, is scored in the same pass.
  std::optional<PlayedSeason> played;
  if (const std::string name = tm.season.PlayedBaseName(); ProbeFile(ui, name, /*quiet=*/true)) {
    played = ReadPlayedSeason(ui.m.files, name);
    tm.played_tally = std::make_unique<Tally>();
    StartTally(*tm.played_tally, tm.draft.ReportedTeams(), tm.draft.owner);
  }
  LineReader lines = ui.m.files.OpenLines(base_name);
  ProgressCounters progress(ui.m);
  int n = 0;
  for (std::string line; lines.Next(line);) {
    const PlayerRecord record = ParsePlayerRecord(line);
    ScoreRecord(tally, ++n, record);
    if (played) ScorePlayed(tm, *played, n, record);
    if (n % 10 == 0) {
      s.Print(NumberText(n) + " ");
      progress.Changed();
    }
  }
  progress.Finished();
  TotalTeamScores(tally);
  if (tm.played_tally) {
    TotalTeamScores(*tm.played_tally);
    if (!tm.against_computer) RecountTeamScores(*tm.played_tally);
  }
  if (tm.against_computer) {
    tm.team_name[1] = tm.user_team_name;
    tm.team_name[2] = kComputerTeamName;
  } else {
    s.NewLine();
    s.Print("Calculating Fantasy Team Scores ");
    ui.m.Present();
    RecountTeamScores(tally, [&](int record) {
      s.Print(NumberText(record) + " ");
      progress.Changed();
    });
    progress.Finished();
  }
  tm.picks_left_out = tm.draft.picks_outside;
  for (int r = tally.records_read + 1; r <= kMaxRecordNumber; ++r) {
    if (tally.owner[static_cast<std::size_t>(r)] != 0) ++tm.picks_left_out;
  }
  return true;
}

void TellLeftOut(Tallyman& tm) {
  const std::vector<std::string> notes = LeftOutNotes(tm);
  if (notes.empty()) return;
  Ui& ui = tm.ui;
  // LeftOutNotes returns at most five notes, so they fill rows 18 to 22 and stay clear of the key
  // prompt on row 24.
  int row = 18;
  for (const std::string& note : notes) {
    ClearScreenRow(ui, row);
    MessageAt(ui, row++, note);
  }
  PromptAt(ui, 24, ui.key_prompt);
  WaitKey(ui);
}

HandOverRequest Run(Tallyman& tm) {
  Ui& ui = tm.ui;
  StartUi(ui, "KVX.HLP", /*prompt_row=*/24);
  tm.season = SeasonOfFolder(ui.m.files);
  tm.draft_extension = tm.season.DraftExtension(tm.league);
  for (int t = 1; t <= kMaxReportTeams; ++t) {
    tm.team_name[static_cast<std::size_t>(t)] = "Owner " + std::to_string(t);
  }

  ReadSetup(tm);
  if (!ProbeFile(ui, kTeamFileName, /*quiet=*/false)) {
    ShowPrompt(ui, std::string(kTeamFileName) +
                       " must be on the disk (in this directory) - hit a key to continue");
    WaitKey(ui);
    return BackToHomebase(tm);
  }
  do {
    if (!ChooseLeague(tm)) return BackToHomebase(tm);
  } while (!ChooseDraft(tm));
  // The draft and its owner names are the user's own: no report replaces them.
  ui.output.own_files = {tm.draft_name + tm.draft_extension,
                         tm.draft_name + ".FZ" + tm.league_letter};
  ReadOwnerNames(tm);
  if (!LoadPlayers(tm)) return BackToHomebase(tm);
  TellLeftOut(tm);
  return RunReportMenu(tm);
}

}  // namespace

std::vector<std::string> LeftOutNotes(const Tallyman& tm) {
  std::vector<std::string> notes;
  const Tally& tally = *tm.tally;
  if (const int teams = tm.draft.header.teams; teams > kMaxReportTeams) {
    const std::string first = std::to_string(kMaxReportTeams + 1);
    notes.push_back(
        (teams == kMaxReportTeams + 1
             ? "Team " + first + " of this draft is left out"
             : "Teams " + first + " to " + std::to_string(teams) + " of this draft are left out") +
        ": the reports show 16 teams at most");
  }
  if (tm.picks_left_out > 0) {
    notes.push_back(Count(tm.picks_left_out, "pick", "picks") +
                    " of the draft named no player of " + tm.season.PlayerBaseName() +
                    ": left out");
  }
  if (tally.past_position_limit > 0) {
    notes.push_back(Count(tally.past_position_limit, "player", "players") +
                    " past the 200th of a position left out of the rankings");
  }
  if (tally.past_team_limit > 0) {
    notes.push_back(Count(tally.past_team_limit, "player", "players") +
                    " past a team's 60th at a position left out of its roster");
  }
  if (tm.played_unmatched > 0) {
    notes.push_back(Count(tm.played_unmatched, "drafted player", "drafted players") + " not in " +
                    tm.season.PlayedBaseName() + ": 0 points in the " + tm.season.PlayedText() +
                    " season as played");
  }
  if (tm.owner_lines_unused > 0) {
    notes.push_back("The owner names after the 16th line of " + tm.draft_name + ".FZ" +
                    tm.league_letter + " are not used");
  }
  return notes;
}

HandOverRequest RunTallyman(Machine& m, const std::string& setup_file_name) {
  // Run works on this object by reference inside the error handler's call, so it is owned here and
  // lives until the handler has returned.
  auto tm = std::make_unique<Tallyman>(m);
  tm->shared_setup_file_name = setup_file_name;
  return RunWithErrorHandler(tm->ui, tm->shared_setup_file_name, [&] { return Run(*tm); });
}

}  // namespace zolp
