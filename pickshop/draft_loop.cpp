// The draft loop: round by round every team picks; a team at the keyboard
// picks on the draft screen, by position or by real team, and the computer's
// teams pick through the computer drafter. Each confirmed pick is appended
// to the draft file before the next screen. One table of the function keys
// gives the key bar, the commands of the position menu and the switches.
//
// Beside the function keys, a few signs outside the letter jump:
//   in the player lists  "*" best points first, and back to file order;
//                        "/" and part of a name: the next player whose name
//                        holds it; "$" bid price and tier in place of the
//                        points, and back;
//   in the position menu "+" the computer picks on without a key, and back;
//                        "-" takes back the user's last pick and every pick
//                        after it.
#include <algorithm>
#include <array>
#include <functional>

#include "common/colours.h"
#include "common/field.h"
#include "common/menu.h"
#include "common/messages.h"
#include "pickshop/free_agent.h"
#include "pickshop/pickshop.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr std::string_view kPositionPrompt =
    "Select next pick by POSITION by moving the arrow and pressing the space bar";
constexpr std::string_view kQuitQuestion =
    "You pressed the Escape key. Are you sure you want to quit now? (N/Y) ";
constexpr std::string_view kPrintQuestion =
    "Do you want to print out the picks up to this point? (Y/N) ";
constexpr std::string_view kFilledPosition =
    "You have already filled that position - hit a key to pick again";
constexpr std::string_view kConfirmPrompt = "Press Y or ENTER to confirm or ESCape to reconsider ";
constexpr std::string_view kNoFreeAgents = "NO free agents with the SAMPLE setup - ";
constexpr std::string_view kFindQuestion = "Find the next player whose name holds ";
constexpr std::string_view kPicksOn = "The computer picks on without a key now - ";
constexpr std::string_view kPicksWait = "The computer waits for a key after its picks again - ";
// The signs that end the position menu (the lists' are the form's).
constexpr std::string_view kPositionKeys = "+-";
constexpr std::string_view kComputerTeamName = "Quimboes";

// The draft screen: the position boxes at the left, the three list columns,
// the round at the bottom left.
constexpr int kYourBoxTop = 3, kComputerBoxTop = 14, kBoxLeft = 2, kBoxWidth = 9;
constexpr int kComputerTeam = 2;
constexpr int kListFrameWidth = 21;
constexpr int kRoundRow = 23;
// Row 1 and row 12 are blanked this far before the team names are printed.
constexpr int kTeamNameRoom = 11;

std::size_t At(int n) {
  return static_cast<std::size_t>(n);
}

bool IsNo(Key k) {
  return k.ch == 'N' || k.ch == 'n';
}

Screen& ScreenOf(Pickshop& ps) {
  return ps.ui.m.screen;
}

void PrintName(Pickshop& ps, int row, std::string_view name) {
  ScreenOf(ps).PutText(row, 1, std::string(kTeamNameRoom, ' '), kNormal);
  PrintAt(ps.ui, row, 2, name.substr(0, kTeamNameRoom - 1));
}

void PrintRound(Pickshop& ps, int round) {
  PrintAt(ps.ui, kRoundRow, 2, "Round:" + NumberText(round) + " ");
}

// The owner name of a team when every team is the computer's.
std::string OwnerName(int team) {
  return "Computer " + RightAligned(std::to_string(team), 2) + "   ";
}

// Blanks the list columns with their pointer columns (the real-team menu
// stands over the first of them).
void ClearPlayerList(Pickshop& ps) {
  const std::string blank(kListLineWidth + 1, ' ');
  for (int row = kListTopRow; row < kListTopRow + kRowsPerListColumn; ++row) {
    for (int origin : kListOrigins) ScreenOf(ps).PutText(row, origin, blank, kNormal);
  }
  ps.browser.shown = false;
}

// `team` is the team whose counts the user's box shows.
void DrawDraftScreen(Pickshop& ps, int team, int round) {
  Ui& ui = ps.ui;
  PrintName(ps, 1, ps.user_team_name);
  for (std::size_t c = 0; c < kListOrigins.size(); ++c) {
    DrawBox(ui.m.screen, kListTopRow, kListOrigins[c], kListFrameWidth, kRowsPerListColumn,
            ui.colours[2 + c]);
  }
  ClearPlayerList(ps);
  DrawPositionBox(ps, kComputerBoxTop, kComputerTeam);
  DrawPositionBox(ps, kYourBoxTop, team);
  PrintName(ps, 12, kComputerTeamName);
  PrintRound(ps, round);
}

// What a step of the user's turn leads to.
enum class Next {
  kRestart,    ///< the turn starts again: the key bar, the draft screen, the position menu
  kPicked,     ///< the pick is written: the turn is over
  kQuit,       ///< the user quits the draft
  kTakenBack,  ///< picks were taken back: the draft goes on from the earlier turn
};

// "*": the list best first by last season's points, players of the same
// points in file order.
void SortByPoints(const Pickshop& ps, int* entries, int count) {
  std::stable_sort(entries, entries + count, [&](int a, int b) {
    return ps.draft.pool.Entry(a).points > ps.draft.pool.Entry(b).points;
  });
}

// The position lists and the real-team lists of the draft, in the browser.
void BuildPositionList(Pickshop& ps, int position) {
  std::array<int, kMaxPerPosition> entries{};
  const int found = AvailableAtPosition(ps.draft, position, entries);
  if (ps.display.by_points) SortByPoints(ps, entries.data(), found);
  PlayerList& list = ps.list;
  list.count = std::min(found, kMaxListLines);
  for (int i = 0; i < list.count; ++i) {
    list.player[At(i)] = entries[At(i)];
    list.line[At(i)] = SlotText(ps.draft, ps.display, entries[At(i)]);
  }
  list.best_first = ps.display.by_points;
  list.title = PositionListTitle(ps.draft.positions, position);
}

// The players of a real team that `team` still has room for. Their team is
// the list's title, so each line shows his position where the team code
// would stand.
void BuildTeamList(Pickshop& ps, int real_team, int team) {
  std::array<int, kMaxPlayerEntries> entries{};
  const int found = AvailableOfRealTeam(ps.draft, real_team, team, entries);
  if (ps.display.by_points) SortByPoints(ps, entries.data(), found);
  DisplaySwitches without_teams = ps.display;
  without_teams.real_team_codes = false;
  // The price and tier take columns 15-20: the position goes before them.
  const std::size_t column = ps.display.prices                                  ? 11
                             : ps.display.real_team_codes && !ps.display.points ? 17
                                                                                : 13;
  PlayerList& list = ps.list;
  list.count = std::min(found, kMaxListLines);
  for (int i = 0; i < list.count; ++i) {
    const int entry = entries[At(i)];
    std::string line = SlotText(ps.draft, without_teams, entry);
    line.resize(kListLineWidth, ' ');
    const std::string tag =
        "-" + std::string(ps.draft.positions.Code(ps.draft.pool.Entry(entry).position));
    line.replace(column, tag.size(), tag);
    list.player[At(i)] = entry;
    list.line[At(i)] = line.substr(0, kListLineWidth);
  }
  list.best_first = ps.display.by_points;
  list.title = std::string(ps.draft.teams.Name(real_team));
}

bool Holds(std::string_view name, std::string_view part) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (part.size() > name.size()) return false;
  for (std::size_t at = 0; at + part.size() <= name.size(); ++at) {
    std::size_t i = 0;
    while (i < part.size() && lower(name[at + i]) == lower(part[i])) ++i;
    if (i == part.size()) return true;
  }
  return false;
}

// "/": asks for part of a name on the message row and returns the line of
// the next player after `from` (round to the top, ending with `from`)
// whose name holds it, case ignored; `from` itself when none does (with a
// beep) or the user backs out.
int FindInList(Pickshop& ps, int from) {
  Ui& ui = ps.ui;
  ClearScreenRow(ui, 24);
  PrintAt(ui, 24, 1, kFindQuestion);
  std::string buffer(kNameWidth, ' ');
  const FieldSettings field{.row = 24, .column = static_cast<int>(kFindQuestion.size()) + 1};
  if (EditField(ui, field, buffer).escaped()) return from;
  const std::string part = TrimField(buffer).first;
  if (part.empty()) return from;
  const PlayerList& list = ps.list;
  for (int step = 1; step <= list.count; ++step) {
    const int line = (std::max(from, 0) + step - 1) % list.count + 1;
    if (Holds(ps.draft.pool.Entry(list.PlayerOfLine(line)).name, part)) return line;
  }
  ui.m.Beep();
  return from;
}

// Shows a list built by `build` until the user chooses a player (returned)
// or backs out (0); a function key shows the key bar and the list again,
// from its first line. The list keys show it again, sorted or not, with
// prices or points, or on the player found.
int BrowseList(Pickshop& ps, const std::function<void()>& build) {
  int start_line = 1;
  for (;;) {
    build();
    const BrowseResult browse = BrowsePlayers(ps.ui, ps.form, ps.browser, ps.list, start_line);
    if (browse.escaped) return 0;
    start_line = 1;
    switch (browse.end_key) {
      case '*': ps.display.by_points = !ps.display.by_points; continue;
      case '$':
        ps.display.prices = !ps.display.prices;
        start_line = browse.line;
        continue;
      case '/': start_line = FindInList(ps, browse.line); continue;
      default: break;
    }
    if (browse.function_key == 0) return browse.player;
    ShowDraftKeyBar(ps);
  }
}

void RefuseFull(Pickshop& ps, int position) {
  Ui& ui = ps.ui;
  ui.m.Beep();
  ShowPrompt(ui, std::string(ps.draft.positions.LongName(position)) +
                     " filled - please try again - " + ui.key_prompt);
  WaitKey(ui);
}

// The last season box of the player and the confirmation: true for Y or
// Enter, false for Escape or N.
bool Confirm(Pickshop& ps, int entry) {
  Ui& ui = ps.ui;
  ShowLastSeasonBox(ui, ps.draft, entry);
  ShowPrompt(ui, kConfirmPrompt);
  for (;;) {
    const Key k = WaitKey(ui);
    if (k.ch == key::kEscape || IsNo(k)) return false;
    if (k.ch == 'Y' || k.ch == 'y' || k.ch == key::kEnter) return true;
  }
}

Next Record(Pickshop& ps, int entry) {
  if (CheckPick(ps.draft, entry) != PickRefusal::kNone) {
    ps.ui.m.Beep();  // taken meanwhile or at a full position: the turn starts again
    return Next::kRestart;
  }
  WritePick(ps, entry);
  return Next::kPicked;
}

// From a position's list: Escape at the confirmation goes back to the list.
Next PickFromPosition(Pickshop& ps, int position) {
  for (;;) {
    const int entry = BrowseList(ps, [&] { BuildPositionList(ps, position); });
    if (entry == 0) return Next::kRestart;
    if (Confirm(ps, entry)) return Record(ps, entry);
  }
}

Next PickByRealTeam(Pickshop& ps, int team) {
  Ui& ui = ps.ui;
  // The position menu's pointer goes.
  ListItems(ui, PointerList::Of(PositionBoxLines(ps.draft, team),
                                {kYourBoxTop, kBoxLeft, kBoxWidth, kPositionCount}));
  const int real_team = ChosenSlot(ChooseRealTeam(ui, ps.form, ps.draft.teams));
  if (real_team == 0) return Next::kRestart;
  const int entry = BrowseList(ps, [&] { BuildTeamList(ps, real_team, team); });
  if (entry == 0) return Next::kRestart;
  const int position = ps.draft.pool.Entry(entry).position;
  if (PositionFull(ps.draft, team, position)) {
    RefuseFull(ps, position);
    return Next::kRestart;
  }
  return Confirm(ps, entry) ? Record(ps, entry) : Next::kRestart;
}

Next PickFreeAgent(Pickshop& ps, int team) {
  Ui& ui = ps.ui;
  if (ps.sample_mode) {
    ShowPrompt(ui, std::string(kNoFreeAgents) + ui.key_prompt);
    WaitKey(ui);
    return Next::kRestart;
  }
  const std::optional<FreeAgentForm> agent = AskFreeAgent(ui, ps.draft, ps.form, team);
  if (!agent) return Next::kRestart;
  if (PositionFull(ps.draft, team, agent->position)) {
    RefuseFull(ps, agent->position);
    return Next::kRestart;
  }
  const int entry = EnterFreeAgent(ui, ps.draft, *agent);
  if (entry == 0) return Next::kRestart;
  if (Confirm(ps, entry)) return Record(ps, entry);
  return PickFromPosition(ps, agent->position);
}

Next QuitQuestion(Pickshop& ps) {
  Ui& ui = ps.ui;
  ui.m.screen.Clear();
  ShowPrompt(ui, kQuitQuestion);
  const Key k = WaitKey(ui);
  if (k.ch != 'Y' && k.ch != 'y') return Next::kRestart;
  ShowPrompt(ui, kPrintQuestion);
  if (!IsNo(WaitKey(ui))) {
    PrintoutMenu(ui, ps.draft, ps.display, ps.user_team_name, RoundShown(ps.draft));
  }
  return Next::kQuit;
}

Next ReviewRounds(Pickshop& ps, int) {
  ReviewByRoundKey(ps.ui, ps.draft, ps.user_team_name, RoundShown(ps.draft) - 1);
  ps.ui.m.screen.Clear();
  return Next::kRestart;
}

Next ReviewPositions(Pickshop& ps, int) {
  ReviewByPosition(ps.ui, ps.draft, ps.display, RoundShown(ps.draft) - 1);
  return Next::kRestart;
}

Next ScoringRules(Pickshop& ps, int) {
  ShowScoringRules(ps.ui);
  return Next::kRestart;
}

// The function keys of the draft screen: their part of the key bar (empty
// when the bar does not name them), the command a key runs when it ends the
// position menu, and the switch it flips when the bar is next drawn (pressed
// in any menu, list or wait since then). F1 is the help viewer's, in every
// menu.
struct DraftKey {
  int key;
  std::string_view label;
  Next (*command)(Pickshop& ps, int team);
  void (*flip)(Pickshop& ps);
};

constexpr DraftKey kDraftKeys[] = {
    {1, "F1-Help", nullptr, nullptr},
    {2, "F2-Pick by Team", PickByRealTeam, nullptr},
    {3, "F3-Free Agent", PickFreeAgent, nullptr},
    {4, "Review: F4-by Round", ReviewRounds, nullptr},
    {5, "F5-by Position", ReviewPositions, nullptr},
    {6, "", ScoringRules, nullptr},
    {7, "", nullptr,
     [](Pickshop& ps) { ps.display.real_team_codes = !ps.display.real_team_codes; }},
    {8, "", nullptr, [](Pickshop& ps) { ps.display.points = !ps.display.points; }},
    {9, "", nullptr, [](Pickshop& ps) { ps.draft.drafters_aid = false; }},
    {10, "", nullptr, [](Pickshop& ps) { ps.display.statistics = !ps.display.statistics; }},
};

// The key bar: the labels of the keys that have one, two blanks between.
std::string DraftKeyBarText() {
  std::string bar;
  for (const DraftKey& row : kDraftKeys) {
    if (row.label.empty()) continue;
    if (!bar.empty()) bar += "  ";
    bar += row.label;
  }
  return bar;
}

// "+": the computer's picks go on without a key, or wait for one again.
Next ComputerPicksOn(Pickshop& ps) {
  Ui& ui = ps.ui;
  ps.computer_picks_on = !ps.computer_picks_on;
  ShowPrompt(ui, std::string(ps.computer_picks_on ? kPicksOn : kPicksWait) + ui.key_prompt);
  WaitKey(ui);
  return Next::kRestart;
}

// The user's pick for `team`, from the position menu on.
Next UserPick(Pickshop& ps, int team) {
  Ui& ui = ps.ui;
  ShowPrompt(ui, kPositionPrompt);
  PointerList menu = PointerList::Of(PositionBoxLines(ps.draft, team),
                                     {kYourBoxTop, kBoxLeft, kBoxWidth, kPositionCount});
  menu.end_keys = kPositionKeys;
  const MenuResult end = PointerSelect(ui, menu);
  if (end.escaped()) return QuitQuestion(ps);
  if (end.end == PointerOutcome::kEndKey) {
    if (end.end_key == '+') return ComputerPicksOn(ps);
    return TakeBackLastPick(ps) ? Next::kTakenBack : Next::kRestart;
  }
  if (end.end == PointerOutcome::kFunctionKey) {
    for (const DraftKey& row : kDraftKeys) {
      if (row.key == end.function_key && row.command) return row.command(ps, team);
    }
    return Next::kRestart;  // the switches take effect in the key bar
  }
  const int position = end.marked;
  if (position == 0) return Next::kRestart;
  if (PositionFull(ps.draft, team, position)) {
    ui.m.Beep();
    ShowPrompt(ui, kFilledPosition);
    WaitKey(ui);
    return Next::kRestart;
  }
  return PickFromPosition(ps, position);
}

// One turn of a draft with a team at the keyboard. Returns a hand-over when
// the draft ends in it.
std::optional<HandOverRequest> PlayTurn(Pickshop& ps, const PickPlace& place) {
  bool overridden = false;
  for (;;) {
    ShowDraftKeyBar(ps);
    const bool computer = ps.draft.header.IsComputerTeam(place.team) && !overridden;
    // While the computer picks, the user's box shows the user's own team.
    DrawDraftScreen(ps, computer ? 1 : place.team, place.round);
    if (computer) {
      const ComputerTurn turn = ComputerPick(ps);
      if (turn.stop.end != DrafterEnd::kNone) return EndByDrafter(ps, turn.stop);
      if (!turn.overridden) return std::nullopt;
      // The drafter's aid was turned down: the user picks for the computer.
      overridden = true;
      DrawPositionBox(ps, kYourBoxTop, place.team);
    }
    switch (UserPick(ps, place.team)) {
      case Next::kPicked:
      case Next::kTakenBack: return std::nullopt;
      case Next::kQuit: return BackToHomebase(ps);
      case Next::kRestart: break;
    }
  }
}

}  // namespace

void ShowDraftKeyBar(Pickshop& ps) {
  Ui& ui = ps.ui;
  for (const DraftKey& row : kDraftKeys) {
    if (row.flip && ui.pressed_keys.Has(row.key)) row.flip(ps);
  }
  ui.pressed_keys.Clear();
  PromptAt(ui, 25, DraftKeyBarText());
  ps.picks_on_shown = false;
  ui.message_row = 24;
}

void DrawPositionBox(Pickshop& ps, int top, int team) {
  DrawBox(ScreenOf(ps), top, kBoxLeft, kBoxWidth, kPositionCount, ps.ui.colours[1]);
  const std::vector<std::string> lines = PositionBoxLines(ps.draft, team);
  for (int p = 1; p <= kPositionCount; ++p) {
    ScreenOf(ps).PutText(top + p - 1, kBoxLeft, " " + lines[At(p - 1)], kNormal);
  }
}

void WritePick(Pickshop& ps, int entry) {
  ps.ui.m.files.AppendLine(ps.draft_file, PickLineOf(ps.draft, entry));
  RecordPick(ps.draft, entry);
}

HandOverRequest RunDraft(Pickshop& ps) {
  Ui& ui = ps.ui;
  DraftState& draft = ps.draft;
  // Every pick goes to the draft file: no review may be written over it.
  ui.output.own_files = {ps.draft_file};
  ui.m.screen.Clear();
  ui.message_row = 24;
  const bool keyboard = !AllComputerDraft(draft.header);
  if (!keyboard) {
    ShowPrompt(ui, "The computer is now drafting" + NumberText(draft.header.teams) +
                       " teams. Please don't disturb!");
  }
  ps.display.real_team_codes = true;

  int round_shown = 0;
  while (!DraftComplete(draft)) {
    const PickPlace place = NextPick(draft);
    if (place.round != round_shown) {
      round_shown = place.round;
      PrintRound(ps, round_shown);
      if (!keyboard) ui.m.Present();
    }
    if (keyboard) {
      if (auto end = PlayTurn(ps, place)) return *end;
      continue;
    }
    PrintAt(ui, 1, 2, OwnerName(place.team).substr(0, kTeamNameRoom));
    DrawPositionBox(ps, kYourBoxTop, place.team);
    const ComputerTurn turn = ComputerPick(ps);
    if (turn.stop.end != DrafterEnd::kNone) return EndByDrafter(ps, turn.stop);
  }

  // The computer's last pick may have left its picking-on line, which no
  // longer applies.
  if (ps.picks_on_shown) ClearScreenRow(ui, 25);
  ShowPrompt(ui, "Round" + NumberText(draft.header.planned_rounds) +
                     " - The draft is complete - hit a key to continue");
  WaitKey(ui);
  PrintoutMenu(ui, draft, ps.display, ps.user_team_name, draft.header.planned_rounds);
  return BackToHomebase(ps);
}

}  // namespace zolp
