// HOMEBASE run for real in a terminal: the walks a new user takes from the
// first start to the farewell screen, help, and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

// Drives the HOMEBASE binary with real key presses and checks the rows it draws, its exit status
// and the files it leaves behind. Small helpers build the expected rows, and the waiting helpers
// block until the screen matches them, so that the next key goes to a screen that is ready for it.
// The Homebase fixture owns the working directory that the program under test and the file checks
// share, and Start opens a tmux session on it. Tests of plain command-line behaviour use
// RunCommand instead and look at the captured output.
const std::string kHomebase = ZOLP_HOMEBASE_BINARY;

// The piece is a string, not a char, because box-drawing characters take several bytes in UTF-8;
// times therefore counts screen cells, not bytes. Zero or a negative count gives an empty string.
std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Pads on the right but never cuts: text longer than width comes back whole. The width is counted
// in bytes, so it equals screen cells just for ASCII text. Pad("MY", 8) is MY and six spaces.
std::string Pad(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(std::max(width, out.size()), ' ');
  return out;
}

// --- The screens --------------------------------------------------------------

const std::string kNamePrompt = "Enter the setup filename of this draft.";
const std::string kKeyPrompt = "Hit any key to continue";

// In menu order, since MenuBox numbers the items from 1 and looks them up with pointer - 1. The
// longest, the diskette item, has exactly 33 characters and fills its cell; a longer one would
// push the right border out of line in the expected rows.
const std::vector<std::string> kMenuItems = {
    "ENTER a setup file",  "CHANGE player data",
    "DRAFT fantasy teams", "PREPARE a diskette for submission",
    "GENERATE reports",    "PRINT reports that were filed",
    "System utilities",
};

// Rows 5-13 of the main menu: the box around the seven items, the pointer on
// item `pointer`.
std::vector<std::string> MenuBox(int pointer) {
  const std::string margin(21, ' ');
  std::vector<std::string> rows = {margin + "╔" + Repeat("═", 34) + "╗"};
  // One cell for the pointer and 33 for the item make up the 34 cells between the borders. The
  // rows without the pointer must hold a blank there, so a stale second arrow on the screen fails
  // the match.
  for (int i = 1; i <= 7; ++i) {
    rows.push_back(margin + "║" + (i == pointer ? "►" : " ") + Pad(kMenuItems[i - 1], 33) + "║");
  }
  rows.push_back(margin + "╚" + Repeat("═", 34) + "╝");
  return rows;
}

// Compares title, key line and box in one capture, and answers false instead of failing a test, so
// WaitForMenu can call it again and again while the menu is still being drawn.
bool MenuShown(const Capture& screen, int pointer) {
  if (screen.Row(3) != std::string(32, ' ') + "DRAFTING MENU") return false;
  if (screen.Row(25) != Centred("Use F1 for help : (Esc)ape to exit : Space bar to select")) {
    return false;
  }
  const auto box = MenuBox(pointer);
  // Nine rows: the top border on row 5, the items on rows 6 to 12 and the bottom border on row 13.
  for (int i = 0; i < 9; ++i) {
    if (screen.Row(5 + i) != box[i]) return false;
  }
  return true;
}

// The main menu with the pointer on item `pointer` and the setup name shown.
Capture WaitForMenu(TmuxSession& session, std::string_view setup_name, int pointer = 1) {
  // The name is tested in the same condition as the menu, so both have to be right in a single
  // capture. The name is passed without its extension.
  const std::string current = Centred("Current setup filename is: " + std::string(setup_name));
  return session.WaitUntil(
      "the main menu for " + std::string(setup_name) + ", pointer on item " +
          std::to_string(pointer),
      [&](const Capture& c) { return MenuShown(c, pointer) && c.Row(20) == current; });
}

// Row 12 of the setup-name prompt: the boxed 8-cell field.
std::string NameFieldRow(std::string_view typed) {
  // The closing border keeps the padding significant: a field with MY in it matches only if the
  // other six cells are blank. Waiting for MYPOOL therefore cannot succeed on a half-typed name.
  return std::string(34, ' ') + "║" + Pad(typed, 8) + "║";
}

// The setup-name prompt, its field holding `typed`. (The prompt row below
// it only appears together with a listing of setup files.)
Capture WaitForNamePrompt(TmuxSession& session, std::string_view typed = "") {
  const std::string frame = Repeat("═", 8);
  return session.WaitForRows({
      {11, std::string(34, ' ') + "╔" + frame + "╗"},
      {12, NameFieldRow(typed)},
      {13, std::string(34, ' ') + "╚" + frame + "╝"},
      {19, Centred("The setup filename may be any name up to 8 characters long.")},
      {20, Centred("This file contains data that is used to store data for a contest submission.")},
      {21, Centred("Use letters or numbers. Do not use spaces or include the extension (.CRL)")},
      {22, Centred("If you want to use the sample files, you may hit the ENTER key.")},
  });
}

// The farewell stays on the terminal after the program has ended; the shell
// may have moved it up, so rows are checked relative to the last one.
void ExpectFarewellAfterExit(TmuxSession& session, std::string_view copy_line) {
  // Waits for the exit first, so the rows checked below are those that remain once the program is
  // gone.
  EXPECT_EQ(session.WaitForExit(), 0);
  const Capture screen = session.WaitForText("SO LONG FOR NOW");
  // Find gives the row of the text. With the farewell on row 25, the copy line has to be on row 24
  // and the reminder on row 23.
  const int last = screen.Find("SO LONG FOR NOW");
  EXPECT_EQ(screen.Column(last, "SO LONG FOR NOW"), 32) << screen.Show();
  // Leading spaces in copy_line count as part of the text being centred, which is why the callers
  // pass four of them.
  EXPECT_EQ(screen.Row(last - 1), Centred(copy_line)) << screen.Show();
  EXPECT_EQ(screen.Row(last - 2),
            Centred("Don't forget to back up your data! If all data is in this directory, use"))
      << screen.Show();
}

// One line of the entry form. The label is kept without its colon, width is the number of cells
// the empty field shows, and help is the text expected on row 24 while the field is active.
struct FormField {
  std::string label;
  int width;
  std::string help;
  std::string typed;   // what the user types
  std::string stored;  // what the setup file must hold
};

// The order matters twice: entry k is expected on form row k + 3, and the stored values are
// expected in this order in the setup file. The entries cover skipped fields, which are stored as
// empty lines, and the state code, typed as or and stored as OR.
const std::vector<FormField> kForm = {
    {"Enter the name of your fantasy team", 10,
     "10 characters maximum - for instance Tigers or Padres or Luggage or Champions", "Luggage",
     "Luggage"},
    {"Enter your name (i.e. Dale Wyman)", 30,
     "This name will also appear on all reports - 30 characters maximum", "Pat Example",
     "Pat Example"},
    {"Enter your mailing address (line 1)", 40, "Enter the first line only - 40 characters",
     "12 Main Street", "12 Main Street"},
    {"Enter your mailing address (line 2)", 40,
     "Just hit ENTER if this line is not applicable - City is the next entry!", "", ""},
    {"Enter the city in your mailing address", 30, "You are allowed 30 characters for this city.",
     "Springfield", "Springfield"},
    {"Enter the 2 character state code", 2, "Use the first two letters for provinces in CANADA",
     "or", "OR"},
    {"Enter the country code (see below) USA = ENTER", 1,
     "Canada=1:Mex.=2:Europe=3:Asia=4:Cent Amer=5:S. Amer=6:Australia/NZ=7:Africa=8", "", ""},
    {"Enter the zip or postal code", 10, "There is a maximum of 10 characters", "97403", "97403"},
    {"Enter your phone number for 8-5 Pacific time", 20,
     "20 characters. We prefer this format (XXX) YYY-ZZZZ", "(541) 555-0100", "(541) 555-0100"},
    {"Comment line 1", 60,
     "You may use these lines to communicate any information to us that you want.",
     "Keeper league, twelve teams", "Keeper league, twelve teams"},
    {"Comment line 2", 60,
     "You may use these lines to communicate any information to us that you want.", "", ""},
    {"Comment line 3", 60,
     "You may use these lines to communicate any information to us that you want.", "Third comment",
     "Third comment"},
    {"Comment line 4", 60,
     "You may use these lines to communicate any information to us that you want.", "Last line",
     "Last line"},
};

class Homebase : public testing::Test {
 protected:
  // The session is given a pointer to work_, so it must not outlive the fixture; held in a local
  // of the test body, it is destroyed first. The default size is the 80 x 25 that the suite needs.
  std::unique_ptr<TmuxSession> Start(std::vector<std::string> args = {}, int width = 80,
                                     int height = 25) {
    TmuxSession::Options options;
    options.command = {kHomebase};
    options.command.insert(options.command.end(), args.begin(), args.end());
    options.work = &work_;
    options.width = width;
    options.height = height;
    return std::make_unique<TmuxSession>(options);
  }

  // GoogleTest builds a new fixture object for each test, so this member is constructed anew each
  // time.
  WorkDir work_;
};

// --- First start to farewell ---------------------------------------------------

TEST_F(Homebase, NewSetupFilledInThroughTheEntryFormIsSaved) {
  ASSERT_FALSE(work_.Find("SAMPLE.CRL").empty()) << "data/SAMPLE.CRL is not delivered";
  auto session = Start();
  Capture screen = WaitForNamePrompt(*session);
  // The delivered sample is listed as a setup file to choose from.
  screen = session->WaitForRow(25, Centred(kNamePrompt));
  // Find returns 0 when the text is absent, so a positive row means the sample is listed. The
  // caption must be on a later row than the sample, and a missing caption fails the same
  // comparison.
  const int listed = screen.Find("SAMPLE");
  EXPECT_GT(listed, 0) << screen.Show();
  EXPECT_GT(screen.Find("The above files are available setup files"), listed) << screen.Show();

  // Typed in lower case, the name shows and is kept in capitals.
  session->Type("mypool");
  WaitForNamePrompt(*session, "MYPOOL");
  session->Press("Enter");
  session->WaitForRows({
      {12, Centred("You have entered a name which currently does not exist.")},
      {14, Centred("Do you want to use this for a New setup or Try again (N/T)? ")},
  });
  // The lower-case letter has to be accepted for N. The menu then shows the new name before any
  // setup file has been written for it.
  session->Type("n");
  WaitForMenu(*session, "MYPOOL");

  // The pointer walks down and back up; the space bar takes item 1.
  session->Press("Down");
  session->Press("Down");
  WaitForMenu(*session, "MYPOOL", 3);
  session->Press("Up");
  session->Press("Up");
  // The space bar takes the item under the pointer, so the pointer must be seen on item 1 before
  // the key is sent.
  WaitForMenu(*session, "MYPOOL", 1);
  session->Press("Space");

  // A new form: the labels, nothing filled in yet.
  std::vector<std::pair<int, std::string>> form = {
      {1, Centred("Grennick Fantasy Draft Setup - MYPOOL")}};
  // Starts at the second field because the first is already active and shows its empty cells after
  // the label. The later rows hold just the label and colon until their turn comes; the second
  // field, k = 1, is on row 4.
  for (std::size_t k = 1; k < kForm.size(); ++k) {
    form.emplace_back(static_cast<int>(k) + 3, kForm[k].label + ":");
  }
  session->WaitForRows(form);
  for (std::size_t k = 0; k < kForm.size(); ++k) {
    const FormField& field = kForm[k];
    SCOPED_TRACE(field.label);
    const int row = static_cast<int>(k) + 3;
    // Seeing the empty cells together with the help text proves that this field is now active. The
    // help alone would not do, as the comment lines share one text.
    session->WaitForRows(
        {{row, field.label + ": " + Repeat("░", field.width)}, {24, Centred(field.help)}});
    if (!field.typed.empty()) {
      session->Type(field.typed);
      // Luggage in a field of 10 leaves 3 empty cells, and OR in a field of 2 leaves none. Waiting
      // for the stored form means the capitals must show while the user is still in the field.
      const int left = field.width - static_cast<int>(field.stored.size());
      session->WaitForRow(row, field.label + ": " + field.stored + Repeat("░", left));
    }
    session->Press("Enter");
  }

  WaitForMenu(*session, "MYPOOL");
  // The lookup is made in lower case, and the name found must be in capitals, so this checks how
  // the file is really spelt on disk.
  EXPECT_EQ(work_.Find("mypool.crl").filename(), "MYPOOL.CRL");
  // A BASEBALL line comes first, then one line per field. A skipped field still contributes its CR
  // LF; without it the later values would move up a line.
  std::string expected = "BASEBALL\r\n";
  for (const FormField& field : kForm) expected += field.stored + "\r\n";
  EXPECT_EQ(work_.Read("MYPOOL.CRL"), expected);

  session->PressEscape();
  ExpectFarewellAfterExit(*session, "    COPY MYPOOL.* d:   (where d is the destination drive)");
}

TEST_F(Homebase, EnterOnAnEmptyNameShowsTheSampleRulesThenTheMenu) {
  ASSERT_FALSE(work_.Find("SAMPLE.CRL").empty()) << "data/SAMPLE.CRL is not delivered";
  auto session = Start();
  WaitForNamePrompt(*session);
  session->Press("Enter");

  const std::vector<std::string> rules = {
      "You have chosen the SAMPLE files supplied with GRENNICK FANTASY DRAFT.",
      "",
      "The scoring rules used THIS YEAR (same as last year) in ZOLP are:",
      "",
      "   Pitchers - 10 points for each win",
      "               5 points for each save",
      "               1 point for each strikeout",
      "               1 point for each .01 ERA below 6.00 (3.55 ERA=245 points)(*)",
      "                 (*) minimum 54 innings or 20 appearances",
      "   For Example - Varno (20 Ws, 172 Ks, 3.10 ERA) = 200+172+290= 662 points",
      "",
      "   Hitters  -  1 point for each run scored",
      "               1 point for each hit",
      "               1 point for each run batted in",
      "               1 point for each stolen base",
      "               1 point for every .001 of average (*)",
      "                 (*) minimum 100 at bats",
      " For Example - Harbisch (100/158/125/3/.291) = 100+158+125+3+291= 677 points",
      "",
  };
  // The key prompt is on row 25 here, unlike the help screen, which has it on row 24. Entry i of
  // the rules is expected on row i + 1, and the empty strings demand blank rows.
  std::vector<std::pair<int, std::string>> screen = {{25, Centred(kKeyPrompt)}};
  for (std::size_t i = 0; i < rules.size(); ++i) {
    screen.emplace_back(static_cast<int>(i) + 1, rules[i]);
  }
  session->WaitForRows(screen);

  session->Press("Space");
  WaitForMenu(*session, "SAMPLE");
}

TEST_F(Homebase, EscapeAtTheFirstNamePromptSaysFarewell) {
  auto session = Start();
  WaitForNamePrompt(*session);
  session->PressEscape();
  // No name was chosen, so the copy line has nothing before the dot.
  ExpectFarewellAfterExit(*session, "    COPY .* d:   (where d is the destination drive)");
}

TEST_F(Homebase, StartedWithASetupFileNameGoesStraightToTheMenu) {
  // As after another program of the suite hands back to HOMEBASE.
  auto session = Start({"MYPOOL.CRL"});
  // No test step creates MYPOOL.CRL, so the name in the menu can only come from the argument, with
  // its extension removed.
  WaitForMenu(*session, "MYPOOL");
}

TEST_F(Homebase, AHandOverToAMissingProgramIsReportedAndLeadsBack) {
  TmuxSession::Options options;
  // Start would run kHomebase from its usual place, next to the other programs, so the options are
  // filled in by hand to run the path InstallAlone returns.
  options.command = {work_.InstallAlone(kHomebase).string(), "SAMPLE.CRL"};
  options.work = &work_;
  TmuxSession session(options);
  WaitForMenu(session, "SAMPLE");
  session.Press("Down");
  WaitForMenu(session, "SAMPLE", 2);
  session.Press("Space");  // CHANGE player data: POOLFIX is not there
  session.WaitForRows({
      {20, Centred("The function you requested is not on this disk - check your installation")},
      {21, Centred("Press any key to return to the main menu")},
  });
  session.Type("x");
  // The menu comes back with the pointer on item 1, not on item 2 where the failed choice was
  // made.
  WaitForMenu(session, "SAMPLE");
}

// --- Help ----------------------------------------------------------------------

// The last line of the help file that the help screen must show (a longer
// file scrolls, leaving its end on the screen).
std::string LastHelpLine(const WorkDir& work) {
  // Splitting at LF leaves the CR on each line, so it is removed before the tests below. Lines
  // that are blank, hold control or non-ASCII characters, or reach 80 columns are passed over,
  // because they could not be matched reliably as one screen row. The result is empty if no line
  // qualifies.
  std::istringstream in(work.Read("KVX.HLP"));
  std::string last;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = TrimRight(line);
    const bool plain =
        std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (!line.empty() && plain && line.size() < 80) last = line;
  }
  return last;
}

TEST_F(Homebase, F1AtTheMenuShowsTheHelpFileAndThenTheSameScreen) {
  ASSERT_FALSE(work_.Find("KVX.HLP").empty()) << "data/KVX.HLP is not delivered";
  const std::string last_help_line = LastHelpLine(work_);
  auto session = Start({"SAMPLE.CRL"});
  WaitForMenu(*session, "SAMPLE");
  session->Press("Down");
  WaitForMenu(*session, "SAMPLE", 2);
  const std::string before = session->StableSnapshot();

  session->Press("F1");
  // The help line must be above the prompt, and the explicit test against 0 is needed because a
  // missing line would also count as less than 24. The menu title must be gone, so a help text
  // drawn over parts of the menu does not pass.
  session->WaitUntil("the help file above the key prompt", [&](const Capture& c) {
    return c.Row(24) == Centred(kKeyPrompt) && c.Find(last_help_line) != 0 &&
           c.Find(last_help_line) < 24 && !c.Contains("DRAFTING MENU");
  });
  session->Type("x");
  session->WaitForSnapshot(before);
  // Checked only after the old screen is back, when the temporary file has done its work.
  EXPECT_TRUE(work_.Find("tmqSCR.TMP").empty()) << "the parked screen was left on disk";

  // The menu goes on where it was.
  session->Press("Down");
  WaitForMenu(*session, "SAMPLE", 3);
}

TEST_F(Homebase, F1WhileTypingTheNameComesBackToTheSameCell) {
  auto session = Start();
  WaitForNamePrompt(*session);
  session->Type("my");
  WaitForNamePrompt(*session, "MY");
  const std::string before = session->StableSnapshot();

  session->Press("F1");
  session->WaitForRow(24, Centred(kKeyPrompt));
  // This Enter must be used up by the help screen. If it also reached the name field, it would end
  // the entry with MY, and the prompt would not be there for the remaining letters.
  session->Press("Enter");
  session->WaitForSnapshot(before);

  // Typing on without moving the cursor gives MYPOOL only if the cursor returned to the cell after
  // MY.
  session->Type("pool");
  WaitForNamePrompt(*session, "MYPOOL");
}

// --- Terminal and command line -----------------------------------------------

TEST_F(Homebase, TooSmallATerminalIsToldUntilItGrows) {
  auto session = Start({}, 70, 20);
  // The prompt text must be absent as well, so a notice drawn over a running prompt does not
  // count. After the resize no key is sent: the program has to notice the new size by itself.
  session->WaitUntil("a notice naming the 80 x 25 the suite needs", [](const Capture& c) {
    return c.Contains("80") && c.Contains("25") && !c.Contains("The setup filename may be");
  });
  session->Resize(80, 25);
  WaitForNamePrompt(*session);
}

TEST_F(Homebase, HelpAndVersionPrintWithoutTheScreen) {
  struct Case {
    const char* name;
    std::string argument;
    std::string expected;
  };
  const Case cases[] = {
      {"help", "--help", "homebase"},
      {"version", "--version", ZOLP_EXPECTED_VERSION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run directly, without a tmux session. The expected text must be on standard output, while
    // the search for escape characters covers both streams.
    const CommandResult result =
        RunCommand({kHomebase, c.argument}, work_.dir(), work_.ProgramEnvironment());
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(result.out.find(c.expected), std::string::npos) << result.out;
    EXPECT_EQ((result.out + result.err).find('\x1b'), std::string::npos)
        << "terminal control codes in:\n"
        << result.out << result.err;
  }
}

// Takes a copy so that it can be lowered in place, which lets Terminal match too. The cast to
// unsigned char is needed because tolower is undefined for negative values other than EOF.
bool MentionsTerminal(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find("terminal") != std::string::npos;
}

TEST_F(Homebase, InputThatIsNotATerminalIsToldPlainly) {
  const CommandResult result = RunCommand({kHomebase}, work_.dir(), work_.ProgramEnvironment());
  EXPECT_NE(result.exit_status, 0);
  EXPECT_TRUE(MentionsTerminal(result.out + result.err)) << result.out << result.err;
  EXPECT_EQ((result.out + result.err).find('\x1b'), std::string::npos)
      << "terminal control codes in:\n"
      << result.out << result.err;
}

TEST_F(Homebase, OutputThatIsNotATerminalIsToldPlainly) {
  TmuxSession::Options options;
  // The argument after the script becomes $0, so the path needs no quoting inside the script. Only
  // standard output goes to the file; standard error stays on the terminal, where the message is
  // looked for. Because of exec the program replaces the shell, and the exit status is its own.
  options.command = {"sh", "-c", "exec \"$0\" >screen.out", kHomebase};
  options.work = &work_;
  TmuxSession session(options);
  EXPECT_NE(session.WaitForExit(), 0);
  EXPECT_TRUE(MentionsTerminal(session.Screen().Show())) << session.Screen().Show();
  EXPECT_EQ(work_.Read("screen.out").find('\x1b'), std::string::npos)
      << "terminal control codes written to a file";
}

}  // namespace
}  // namespace zolp::e2e
