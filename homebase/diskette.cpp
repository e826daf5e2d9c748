// The submission diskette (menu item 4): checks that a draft is a finished
// contest draft and copies the contest entry to the drive the user names:
// SERIALNU.MBR, the setup file, the season's player data base and the
// draft file, in that order, every line ended by CR LF.
// Only the draft file's header is read here, to tell a finished contest
// draft; the pick lines are checked to be pick lines (draft_file.h), counted
// and copied.
#include <cctype>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/error_handler.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "gamedata/draft_file.h"
#include "gamedata/player_record.h"
#include "gamedata/setup_record.h"
#include "gamedata/team_file.h"
#include "homebase/modules.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr const char* kSerialFile = "SERIALNU.MBR";
constexpr std::size_t kProgressStep = 25;

// Contest drafts are drafts of both leagues.
std::string ContestExtension(const Season& season) {
  return season.DraftExtension(LeagueChoice::kBoth);
}

bool IsLetter(Key k) {
  return !k.extended() && ((k.ch >= 'A' && k.ch <= 'Z') || (k.ch >= 'a' && k.ch <= 'z'));
}

/// How far the submission got, for the report when a failure ends the suite.
struct Progress {
  bool drafts_probed = false;  ///< from here on a failure ends the suite
  std::string file;            ///< the file being read or copied
  std::string drive;           ///< the drive letter, once chosen
  std::vector<std::string> copied;
};

// The draft's lines as every draft reader takes them (a CR alone ends a line
// too), so that the one counted is the one copied, with CR LF line ends.
std::vector<std::string> DraftLines(FileSystem& files, const std::string& name) {
  std::vector<std::string> lines;
  ForEachDraftLine(files, name, [&lines](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

// Why the draft's lines after the header are not all pick lines, for the
// notice on row 18; empty when they are.
std::string PickLinesProblem(const std::vector<std::string>& lines, const std::string& draft) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string line = "line" + NumberText(static_cast<long>(i + 1));
    switch (FaultOfPickLine(lines[i])) {
      case PickLineFault::kEmpty: return draft + " is damaged: " + line + " is empty - try again";
      case PickLineFault::kNoEntryNumber:
        return draft + " is damaged: " + line + " holds no player number - try again";
      case PickLineFault::kRunsOn:
        return draft + " is damaged: " + line + " runs on past column 31 - try again";
      case PickLineFault::kNone: break;
    }
  }
  return {};
}

// Steps up to a finished contest draft. Returns the draft file name, or
// nothing when the user went back to the menu.
std::optional<std::string> ChooseDraft(Ui& ui, const Season& season, Progress& progress) {
  Screen& s = ui.m.screen;
  bool fresh = true;
  for (;;) {
    if (fresh) s.Clear();
    fresh = false;
    PromptAt(ui, 24, "Enter a filename for this particular draft (no spaces or punctuation!)");
    s.Locate(1, 1);
    if (PrintListing(ui, "*" + ContestExtension(season)) != Listing::kListed) {
      // No draft file to list: the user may look for other files until a
      // pattern lists something or the answer is empty or Q.
      AskAndList(ui, /*after_no_match=*/true);
      ClearScreenRow(ui, 22);
      MessageAt(ui, 22, "No draft exists for this league and setup file - " + ui.key_prompt);
      if (IsEscape(WaitKey(ui))) return std::nullopt;
      fresh = true;
      continue;
    }
    MessageAt(ui, 22, "Available drafts are shown up at the top - do not enter the extension");

    std::string buffer(8, ' ');
    if (EditBoxedField(ui, {.row = 12, .column = 36}, 7, buffer).escaped()) return std::nullopt;
    auto [text, length] = TrimField(buffer);
    if (length == 0) {
      fresh = true;
      continue;
    }

    // DOS names are capitals: the draft reaches the diskette as JUNE and the
    // contest extension in capitals whatever case it was typed in.
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string draft = upper + ContestExtension(season);
    progress.drafts_probed = true;
    progress.file = draft;
    // A drive or directory in the name would not make a name on the diskette.
    bool plain = text.find_first_of(":\\/") == std::string::npos;
    if (!plain || !ProbeFile(ui, draft, /*quiet=*/true)) {
      ClearScreenRow(ui, 18);
      MessageAt(ui, 18, "No draft named " + draft + " exists on this diskette - please try again");
      continue;
    }
    std::vector<std::string> lines = DraftLines(ui.m.files, draft);
    if (lines.empty() || !ParseDraftHeader(lines[0]).IsContest()) {
      PromptAt(ui, 22, "This draft was not a CONTEST Mode draft - " + ui.key_prompt);
      WaitKey(ui);
      fresh = true;
      continue;
    }
    if (const std::string problem = PickLinesProblem(lines, draft); !problem.empty()) {
      ClearScreenRow(ui, 18);
      MessageAt(ui, 18, problem);
      continue;
    }
    const std::size_t picks = lines.size() - 1;
    if (picks != static_cast<std::size_t>(kContestPicks)) {
      ClearScreenRow(ui, 18);
      MessageAt(
          ui, 18,
          draft + " was incomplete with" + NumberText(kContestRounds) + " rounds - try again");
      continue;
    }
    ClearScreenRow(ui, 18);
    MessageAt(ui, 18,
              "A file with this name exists with" + NumberText(static_cast<long>(picks / 2)) +
                  " rounds drafted.");
    MessageAt(ui, 20, "Please wait while I read in the data");
    return draft;
  }
}

// The drive question. Returns the letter as typed, or 0 when the user left.
char AskDrive(Ui& ui) {
  Screen& s = ui.m.screen;
  const std::string question =
      "Enter the desination drive for your submission diskette (1 letter!) ";
  bool refused = false;
  for (;;) {
    s.Clear();
    const int end = MessageAt(ui, 2, question) + static_cast<int>(question.size());
    if (refused) {
      PromptAt(ui, 12, "I don't understand that drive - try again - hit Escape to get out");
    }
    s.Locate(2, end);
    s.ShowCursor(true);
    Key k = WaitKey(ui);
    refused = false;
    if (IsEscape(k)) {
      s.Clear();
      PromptAt(ui, 24, "You pressed the Escape key. Want to exit this module (Y/N) ");
      Key answer = WaitKey(ui);
      if (answer.ch == 'Y' || answer.ch == 'y') return 0;
      continue;
    }
    if (!IsLetter(k)) {
      refused = true;
      continue;
    }
    const std::string drive(1, static_cast<char>(k.ch));
    ClearScreenRow(ui, 12);  // a notice about an earlier key is answered now
    PrintAt(ui, 2, end, drive + ":");
    MessageAt(ui, 4,
              "Please make sure that your submission disk is in drive " + drive + " and ready.");
    MessageAt(ui, 6,
              "If there are errors with the diskette or drive (disk full, door open, etc.),");
    MessageAt(ui, 7, "then simply correct the error and start over (typing ZOLP, if necessary).");
    PromptAt(ui, 24, ui.key_prompt);
    WaitKey(ui);
    return static_cast<char>(k.ch);
  }
}

// Copies one file of the entry line by line. Each target is written under a
// temporary name and renamed into place once it is whole, so a failure never
// leaves a cut-off file on the diskette.
void CopyToDrive(Ui& ui, const std::string& name, const std::string& drive, bool is_draft) {
  Screen& s = ui.m.screen;
  s.Print("Copying " + name + " to drive " + drive + " - ");
  ui.m.Present();  // a big file takes a while: show what is going on
  std::vector<std::string> lines =
      is_draft ? DraftLines(ui.m.files, name) : ui.m.files.ReadLines(name);
  std::string content;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    content += lines[i];
    content += "\r\n";
    if ((i + 1) % kProgressStep == 0) {
      s.Print(NumberText(static_cast<long>(i + 1)) + " ");
      ui.m.Present();
    }
  }
  ui.m.files.WriteAll(drive + ":" + name, content);
  s.NewLine();
  s.PrintLine(name + " copied to drive " + drive);
  ui.m.Present();
}

void ShowClosingScreen(Ui& ui, const Season& season) {
  ui.m.screen.Clear();
  MessageAt(ui, 5, "Submission diskette is now ready for sending to Quimbo League Sports");
  MessageAt(ui, 7, "Please put the submission diskette in a diskette mailer together with");
  MessageAt(ui, 8, "your $15 check for the update service and a printout of your draft.");
  MessageAt(ui, 9, "(The printout is for verification in case the disk cannot be read.)");
  MessageAt(ui, 10, "Contest entries are due at Quimbo League Sports on " + season.DeadlineText());
  MessageAt(ui, 12, "GOOD LUCK!");
  PromptAt(ui, 24, "Hit a key to return to the main menu");
  WaitKey(ui);
}

void Submit(Homebase& hb, Progress& progress) {
  Ui& ui = hb.ui;
  // Only the diskette needs the season, so the folder is looked at here:
  // HOMEBASE's way back to its menu after another program reads nothing
  // that could fail.
  hb.season = SeasonOfFolder(ui.m.files);
  std::optional<std::string> draft = ChooseDraft(ui, hb.season, progress);
  if (!draft) return;
  const std::string player_base = hb.season.PlayerBaseName();
  if (!ProbeFile(ui, player_base, /*quiet=*/true)) {
    PromptAt(ui, 24, "Master file not in this directory - " + ui.key_prompt);
    WaitKey(ui);
    return;
  }
  const char letter = AskDrive(ui);
  if (letter == 0) return;
  progress.drive = std::string(1, letter);

  ui.m.screen.Clear();
  for (const std::string& name :
       {std::string(kSerialFile), hb.setup_name + kSetupExtension, player_base, *draft}) {
    progress.file = name;
    if (!ProbeFile(ui, name, /*quiet=*/true)) {
      PromptAt(ui, 24, name + " could not be copied - " + ui.key_prompt);
      WaitKey(ui);
      return;
    }
    CopyToDrive(ui, name, progress.drive, name == *draft);
    progress.copied.push_back(name);
  }
  ShowClosingScreen(ui, hb.season);
}

// A failure while the entry was read or copied ends the suite. The last
// screen says what happened; it stays in sight after the suite has ended.
HandOverRequest ReportFailure(Homebase& hb, const DosError& error, const Progress& progress) {
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  s.Clear();
  s.SetAttr(kNormal);
  MessageAt(ui, 5, "The submission diskette is not ready - ZOLP has stopped.");
  if (progress.drive.empty()) {
    MessageAt(ui, 7, "The draft " + progress.file + " could not be read:");
  } else {
    MessageAt(ui, 7, progress.file + " could not be copied to drive " + progress.drive + ":");
  }
  MessageAt(ui, 9, ErrorText(error.number, error.where));
  if (!error.hint.empty()) MessageAt(ui, 10, error.hint);
  if (!progress.drive.empty()) {
    std::string copied;
    for (const std::string& name : progress.copied) copied += " " + name;
    MessageAt(ui, 11,
              copied.empty() ? "Nothing was copied to drive " + progress.drive + "."
                             : "Copied to drive " + progress.drive + ":" + copied);
  }
  MessageAt(ui, 13, "Correct the error and start over by typing ZOLP.");
  s.Locate(15, 1);
  s.ShowCursor(true);
  return HandOverRequest{"", hb.shared_setup_file_name, /*exit_status=*/1};
}

}  // namespace

std::optional<HandOverRequest> RunSubmissionDiskette(Homebase& hb) {
  Ui& ui = hb.ui;
  ui.prompt_row = 24;
  Progress progress;
  try {
    Submit(hb, progress);
  } catch (const DosError& e) {
    ui.prompt_row = 25;
    if (!progress.drafts_probed) throw;  // the general error handler's
    return ReportFailure(hb, e, progress);
  }
  ui.prompt_row = 25;
  ui.m.screen.Clear();
  return std::nullopt;
}

}  // namespace zolp
