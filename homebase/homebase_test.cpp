/*
 * Plays sessions of HOMEBASE on a test machine with a folder of its own and a scripted terminal. A
 * test first puts setup files in the folder and queues keys, then calls the program, which runs to
 * its end in one go and takes the keys in order. What is checked afterwards is the returned
 * hand-over, the files in the folder, the last screen, the texts seen at some time during the run,
 * and the screen as it stood when a given key was asked for, counted from 0. Files and keys must
 * therefore be in place before the run starts. Tables of cases mostly build a new machine per
 * case, so that texts seen in one case cannot satisfy the next.
 */
#include "homebase/homebase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "platform/cp437.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;

// The arrows are extended keys, the others plain characters. Press and Type feed the same queue,
// so a blank or \r inside a typed string works like kSpace or kEnter.
const Key kDown = key::Ext(key::kDown);
const Key kUp = key::Ext(key::kUp);
const Key kEsc = key::Char('\x1b');
const Key kSpace = key::Char(' ');
const Key kEnter = key::Char('\r');
const Key kTab = key::Char('\t');

// GoogleTest builds a new fixture for each test, so the folder, the key queue and the record of
// screens start afresh.
struct HomebaseTest : ::testing::Test {
  testing::TestMachine t;
  // Plays one run to its end. The default empty name brings up the setup prompt first, while a
  // good name such as MYPOOL.CRL leads straight to the menu. Keys still pending mean that the
  // program ended earlier than the script supposed; the check is an EXPECT, so the hand-over is
  // still returned for the test's own checks.
  HandOverRequest Run(const std::string& setup = "") {
    HandOverRequest next = RunHomebase(t.m, setup);
    EXPECT_EQ(t.term.pending(), 0u) << "keys left over";
    return next;
  }
  bool Shown(int row, const std::string& text) const {
    return t.term.Row(row).find(text) != std::string::npos;
  }
  // The name is given with its extension, and the lines without line ends, which CrLf supplies.
  void PutSetup(const std::string& name, const std::vector<std::string>& lines) {
    t.dir.Put(name, CrLf(lines));
  }
  std::vector<std::string> Form() const {
    return {"BASEBALL",
            "Tigers",
            "Dale Wyman",
            "12 Main St",
            "",
            "Springfield",
            "IL",
            "",
            "62701",
            "(217) 555-0100",
            "first comment",
            "",
            "",
            ""};
  }
};

// No name has been entered yet, so Escape ends the suite instead of going back to a menu.
TEST_F(HomebaseTest, EscapeAtTheFirstSetupPromptSaysFarewell) {
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "");
  // Drops the three blanks of indent before comparing.
  EXPECT_EQ(t.Text(22).substr(3),
            "Don't forget to back up your data! If all data is in this directory, use");
  // With no setup chosen, nothing stands before the dot in the COPY pattern; compare MYPOOL.* in
  // the next test.
  EXPECT_NE(t.Text(23).find("    COPY .* d:   (where d is the destination drive)"),
            std::string::npos);
  EXPECT_EQ(t.Text(24), std::string(31, ' ') + "SO LONG FOR NOW");
  EXPECT_EQ(t.Text(25), "");
}

TEST_F(HomebaseTest, NewSetupThenEntryFormWritesFourteenLines) {
  t.term.Type("mypool\r");  // typed in lower case, kept in capitals
  t.term.Type("N");         // a New setup
  t.term.Press(kSpace);     // ENTER a setup file
  for (const char* value : {"Tigers", "Dale Wyman", "12 Main St", "", "Springfield", "il", "",
                            "62701", "(217) 555-0100", "first comment", "", "", ""}) {
    t.term.Type(value);
    t.term.Press(kEnter);
  }
  // The form has returned to the main menu by now, so this Escape is the farewell.
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  EXPECT_EQ(t.dir.Get("MYPOOL.CRL"), CrLf(Form()));
  EXPECT_NE(t.Text(23).find("    COPY MYPOOL.* d:"), std::string::npos);
}

// A refused name beeps and leaves the prompt open for the next one, hence two beeps for the two
// bad names. OTHER exists, so it is taken without the New or Try again question, and the one
// Escape left is the farewell.
TEST_F(HomebaseTest, ThePromptListsSetupFilesAndRefusesNamesWithSignsOrBlanks) {
  PutSetup("OTHER.CRL", Form());
  t.term.Type("MY.POOL\r");
  t.term.Type("MY POOL\r");
  t.term.Type("OTHER\r");
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.setup_file_name, "OTHER.CRL");
  // The list pads the name to 8 columns, so three blanks stand between OTHER and its extension.
  EXPECT_TRUE(t.term.Seen(1, "OTHER   .CRL"));
  EXPECT_TRUE(t.term.Seen(4, "The above files are available setup files"));
  EXPECT_TRUE(t.term.Seen(25, "Enter the setup filename of this draft."));
  EXPECT_TRUE(t.term.Seen(
      25, "Use letters or numbers - don't include .CRL - no leading or middle spaces!"));
  EXPECT_TRUE(t.term.Seen(19, "The setup filename may be any name up to 8 characters long."));
  EXPECT_EQ(t.term.beeps(), 2);
  EXPECT_TRUE(t.term.Seen(20, "Current setup filename is: OTHER"));
}

// No setup file has been accepted before in this run, so Enter alone falls back on SAMPLE. A later
// test shows that the last accepted name comes first once there is one.
TEST_F(HomebaseTest, EnterOnAnEmptyNameChoosesTheSampleFiles) {
  PutSetup("SAMPLE.CRL", Form());
  t.term.Press({kEnter, kSpace});                       // the name, a key after the rules
  // Three steps down from item 1 reach item 4. The first blank chooses it, the second answers the
  // notice of refusal.
  t.term.Press({kDown, kDown, kDown, kSpace, kSpace});  // PREPARE a diskette: refused
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.setup_file_name, "SAMPLE.CRL");
  EXPECT_TRUE(
      t.term.Seen(1, "You have chosen the SAMPLE files supplied with GRENNICK FANTASY DRAFT."));
  EXPECT_TRUE(t.term.Seen(
      18, " For Example - Harbisch (100/158/125/3/.291) = 100+158+125+3+291= 677 points"));
  EXPECT_TRUE(t.term.Seen(22, "You may not use the sample file to create a submission diskette"));
  EXPECT_TRUE(t.term.Seen(24, "hit a key to return to the menu"));
}

// Pins the menu cell by cell. Item n stands on row 5 + n, between the frame rows 5 and 13, with
// the pointer in column 23.
TEST_F(HomebaseTest, TheMenuAsDrawn) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press(kEsc);
  Run("MYPOOL.CRL");
  // The screen at key 0 is the menu as it waited for its first key. The screen after the run would
  // be the farewell.
  const ScreenImage& menu = t.term.ScreenAtKey(0);
  auto row = [&](int r) { return testing::RowOf(menu, r); };
  // Built in a loop because the line character takes several bytes in UTF-8, so the
  // count-and-character constructor of std::string cannot repeat it. The inner width is 34: the
  // pointer column and the longest item, PREPARE, with its 33 characters.
  std::string rule;
  for (int i = 0; i < 34; ++i) rule += "═";
  EXPECT_EQ(row(5), std::string(21, ' ') + "╔" + rule + "╗");
  EXPECT_EQ(row(13), std::string(21, ' ') + "╚" + rule + "╝");
  EXPECT_EQ(row(6), std::string(21, ' ') + "║►ENTER a setup file" + std::string(15, ' ') + "║");
  EXPECT_EQ(row(9), std::string(21, ' ') + "║ PREPARE a diskette for submission║");
  EXPECT_EQ(row(12), std::string(21, ' ') + "║ System utilities" + std::string(17, ' ') + "║");
  EXPECT_EQ(row(20), std::string(23, ' ') + "Current setup filename is: MYPOOL");
  EXPECT_EQ(row(25),
            std::string(11, ' ') + "Use F1 for help : (Esc)ape to exit : Space bar to select");
  // Cells count from 0 in rows of 80, so index 11 of row 25 is column 12, the first letter after
  // the 11 blanks. The cell before it must stay normal: the reverse bar begins with the text.
  EXPECT_EQ(menu.cells[(25 - 1) * 80 + 11].attr, kReverse);
  EXPECT_EQ(menu.cells[(25 - 1) * 80 + 10].attr, kNormal);
}

// The keys are numbered 0 to 4: two Downs, the refused Enter, the blank that answers the notice,
// and the farewell Escape.
TEST_F(HomebaseTest, EnterWithoutASelectionBeepsAndKeepsThePointer) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press({kDown, kDown, kEnter, kSpace, kEsc});
  Run("MYPOOL.CRL");
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_TRUE(
      t.term.Seen(25, "Please use the space bar to make a selection - Hit any key to continue"));
  // Redrawn with the pointer on the third item.
  Screen s;
  // Key 4 is the Escape, so this is the menu after the notice was answered. Item 3 is on row 8,
  // and code 16 is the pointer ► in code page 437.
  s.Restore(t.term.ScreenAtKey(4));
  EXPECT_EQ(s.At(8, 23).ch, 16);
}

// The number of Downs is counted from item 1, so 4 of them reach item 5, GENERATE.
TEST_F(HomebaseTest, ItemsHandOverWithTheSetupFileName) {
  PutSetup("MYPOOL.CRL", Form());
  struct Case {
    const char* name;
    int downs;
    const char* program;
  } cases[] = {{"CHANGE player data", 1, "POOLFIX"},
               {"DRAFT fantasy teams", 2, "PICKSHOP"},
               {"GENERATE reports", 4, "TALLYMAN"}};
  // These cases share one machine. That works because a run must use up its own keys, which Run
  // checks, and because the checks read the returned value and the last screen, not texts seen
  // earlier.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.downs; ++i) t.term.Press(kDown);
    t.term.Press(kSpace);
    HandOverRequest next = Run("MYPOOL.CRL");
    EXPECT_EQ(next.program, c.program);
    EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
    EXPECT_EQ(t.Text(22), std::string(16, ' ') + "Loading your selection, one moment please ....");
  }
}

TEST_F(HomebaseTest, TypingPJumpsBetweenThePItems) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Type("pppp");
  t.term.Press({kSpace});
  // Both P items are HOMEBASE's own; the second one is the print queue,
  // left with Escape at its file question.
  t.term.Press({kEsc, kEsc});
  Run("MYPOOL.CRL");
  // From item 1 to 4, 6, round to 4 again and to 6, where the space bar chose.
  const int rows[] = {6, 9, 11, 9, 11};
  // The screen for key n is taken before that key acts. Key 0 therefore still shows the pointer on
  // item 1 (row 6), and key 4, the blank, shows where the fourth p left it.
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE("key " + std::to_string(n));
    Screen s;
    s.Restore(t.term.ScreenAtKey(n));
    EXPECT_EQ(s.At(rows[n], 23).ch, 16);
  }
}

// The file in the folder is the same in the three cases; only the spelling of the name handed over
// differs, and it alone decides the refusal.
TEST_F(HomebaseTest, OnlyTheSampleSetupInCapitalsOrSmallLettersIsRefusedADiskette) {
  struct Case {
    const char* name;
    const char* setup;  // as handed over to HOMEBASE
    bool refused;
  } cases[] = {
      {"capitals", "SAMPLE.CRL", true},
      {"small letters", "sample.crl", true},
      {"mixed case", "Sample.crl", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seen looks back over the whole run, so a shared machine would still report the notice of an
    // earlier case.
    testing::TestMachine run;
    run.dir.Put("SAMPLE.CRL", CrLf(Form()));
    run.term.Type("p ");  // PREPARE a diskette for submission
    // Refused: a key back to the menu. Let in: no draft to list, so Enter at
    // the pattern question and Escape at the notice.
    if (c.refused) {
      run.term.Press(kSpace);
    } else {
      run.term.Press({kEnter, kEsc});
    }
    run.term.Press(kEsc);  // farewell
    EXPECT_EQ(RunHomebase(run.m, c.setup).program, "");
    EXPECT_EQ(run.term.pending(), 0u);
    // The notice and the filename question are checked as opposites, so a run that showed neither
    // or both would fail.
    EXPECT_EQ(run.term.Seen(22, "You may not use the sample file to create a submission diskette"),
              c.refused);
    EXPECT_EQ(
        run.term.Seen(24, "Enter a filename for this particular draft (no spaces or punctuation!)"),
        !c.refused);
  }
}

// A name taken for a New setup has no file until the form is saved. Choosing a module then leads
// to the setup prompt, and an existing name given there goes straight on to the module, without a
// second choice at the menu.
TEST_F(HomebaseTest, ModulesWaitForASavedSetupFile) {
  t.term.Type("NEWPOOL\rN");             // a new setup, not saved yet
  t.term.Press({kDown, kDown, kSpace});  // DRAFT fantasy teams
  t.term.Type("OTHER\r");                // an existing setup instead
  HandOverRequest next;
  // Comes after the typing but before Run, which is early enough: the keys are only queued until
  // then.
  PutSetup("OTHER.CRL", Form());
  next = Run();
  EXPECT_EQ(next.program, "PICKSHOP");
  EXPECT_EQ(next.setup_file_name, "OTHER.CRL");
  EXPECT_TRUE(
      t.term.Seen(7, "You may not enter this module until you have completed setup of this draft"));
  EXPECT_TRUE(
      t.term.Seen(8, "and entered the correct name for a file that is currently accessible."));
}

// Escape at a prompt reached from a module goes back to the menu. The second try proves that this
// did not clear the mark for a missing setup: if it had, DRAFT would hand over to PICKSHOP and
// leave keys unused. The unsaved name is still handed on at the end.
TEST_F(HomebaseTest, BackingOutOfTheSetupPromptKeepsAnUnsavedSetupMissing) {
  t.term.Type("NEWPOOL\rN");
  t.term.Press({kDown, kDown, kSpace, kEsc});  // DRAFT, then Escape at the prompt
  t.term.Press({kDown, kDown, kSpace, kEsc});  // again: still refused
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "");
  EXPECT_EQ(next.setup_file_name, "NEWPOOL.CRL");
}

// Neither a name dropped with Try again nor a refused one may replace the current setup.
TEST_F(HomebaseTest, ANameGivenUpDoesNotBecomeTheSetupName) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press({key::Char('S'), key::Char('S'), kSpace});  // System utilities
  t.term.Press({kDown, kDown, kSpace});                    // Change setup filename
  t.term.Type("XYZ\rt");                                   // a new name, then Try again
  t.term.Type("A.B\r");                                    // refused
  t.term.Press({kEsc, kEsc, kEsc});                        // back out of all of it
  HandOverRequest next = Run("MYPOOL.CRL");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  // Checked apart from the hand-over name, because Homebase keeps the name with and without its
  // extension in two fields.
  EXPECT_NE(t.Text(23).find("COPY MYPOOL.* d:"), std::string::npos);
}

// The keys of a case lead up to the main menu, where the loop adds the farewell. Both cases must
// end with MYPOOL as the setup, by different ways through the prompt.
TEST_F(HomebaseTest, TheSetupPromptOnceANameWasTaken) {
  struct Case {
    const char* name;
    std::function<void(VirtualTerminal&)> keys;  // up to the main menu
    int row;
    const char* seen;
    const char* not_seen;  // on any row, if given
  } cases[] = {
      {"Escape while no setup is current asks for a name",
       [](VirtualTerminal& k) {
         // Even a refused name changes what Escape does: the prompt insists on a name here, where
         // Escape as the very first key would end the suite.
         k.Type("A.B\r");  // refused, but a name was entered
         k.Press(kEsc);
         k.Type("MYPOOL\r");
       },
       15, "You must enter something as a name - any 1 to 8 characters will do.", nullptr},
      {"Enter on an empty name takes the last name again, not SAMPLE",
       [](VirtualTerminal& k) {
         k.Type("MYPOOL\rs ");                     // System utilities
         k.Press({kDown, kDown, kSpace, kEnter});  // Change setup filename: Enter
         k.Press(kEsc);
       },
       20, "Current setup filename is: MYPOOL", "You have chosen the SAMPLE files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine run;
    run.dir.Put("MYPOOL.CRL", CrLf(Form()));
    c.keys(run.term);
    run.term.Press(kEsc);  // farewell at the main menu
    HandOverRequest next = RunHomebase(run.m, "");
    EXPECT_EQ(run.term.pending(), 0u);
    EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
    EXPECT_TRUE(run.term.Seen(c.row, c.seen));
    // Looks through the 25 rows, since the unwanted text would be wrong anywhere. A case without
    // such a text skips the loop.
    for (int row = 1; c.not_seen != nullptr && row <= 25; ++row) {
      EXPECT_FALSE(run.term.Seen(row, c.not_seen)) << row;
    }
  }
}

// The form counts a file of length 0 as no file and opens blank. A file that has bytes but cannot
// be read is reported instead, as the test with the short file shows.
TEST_F(HomebaseTest, AnEmptySetupFileCountsAsNone) {
  t.dir.Put("EMPTY.CRL", "");
  t.term.Type("EMPTY\rN");  // not there: a New setup
  t.term.Press(kSpace);     // ENTER a setup file: a new form, not an error
  // One Tab for each of the 13 fields; the last one completes and saves the form.
  for (int i = 0; i < 13; ++i) t.term.Press(kTab);
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "");
  EXPECT_EQ(next.setup_file_name, "EMPTY.CRL");
  EXPECT_TRUE(t.term.Seen(12, "You have entered a name which currently does not exist."));
  EXPECT_TRUE(t.term.Seen(3, "Enter the name of your fantasy team: ░░░░░░░░░░"));
  EXPECT_EQ(t.dir.Get("EMPTY.CRL"),
            CrLf({"BASEBALL", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

// The small t is accepted like a capital T. REAL exists, so its name is taken without the question
// coming up again.
TEST_F(HomebaseTest, TryAgainAtTheNewSetupQuestion) {
  PutSetup("REAL.CRL", Form());
  t.term.Type("TYPO\rtREAL\r");
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.setup_file_name, "REAL.CRL");
  EXPECT_TRUE(t.term.Seen(14, "Do you want to use this for a New setup or Try again (N/T)? "));
  EXPECT_TRUE(t.term.Seen(12, "You have entered a name which currently does not exist."));
}

// Tab moves on without storing what the field shows, so the fill characters stay on the screen and
// the file gets empty lines.
TEST_F(HomebaseTest, TabThroughANewFormSavesEmptyLines) {
  t.term.Type("BLANK\rN");
  t.term.Press(kSpace);
  for (int i = 0; i < 13; ++i) t.term.Press(kTab);
  t.term.Press(kEsc);
  Run();
  EXPECT_EQ(t.dir.Get("BLANK.CRL"),
            CrLf({"BASEBALL", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(t.term.Seen(
      24, "10 characters maximum - for instance Tigers or Padres or Luggage or Champions"));
  EXPECT_TRUE(t.term.Seen(3, "Enter the name of your fantasy team: ░░░░░░░░░░"));
}

TEST_F(HomebaseTest, AFieldLeftStaysAsTyped) {
  t.term.Type("FILL\rN");
  t.term.Press(kSpace);     // keys 0-6
  t.term.Type("Tigers\r");  // keys 7-13: kept
  t.term.Type("Jo");        // keys 14-15,
  t.term.Press(kTab);       // key 16: dropped, but left in sight as typed
  for (int i = 0; i < 11; ++i) t.term.Press(kTab);
  t.term.Press(kEsc);
  Run();
  // The owner's field is 30 wide, so 28 fill characters follow the two letters of Jo. The team
  // field is 10 wide and keeps 4 after Tigers.
  std::string fill;
  for (int i = 0; i < 28; ++i) fill += "░";
  // Key 17 is the first one asked for in field 3, so both earlier fields are seen as they were
  // left.
  const ScreenImage& at_field_3 = t.term.ScreenAtKey(17);
  EXPECT_EQ(testing::RowsOf(at_field_3, 3, 4),
            "Enter the name of your fantasy team: Tigers░░░░\n"
            "Enter your name (i.e. Dale Wyman): Jo" +
                fill + "\n");
  // Jo stood on the screen but is not in the file: Enter stores a field's text, Tab does not.
  EXPECT_EQ(t.dir.Get("FILL.CRL"),
            CrLf({"BASEBALL", "Tigers", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

// On an existing form, Enter on a field of blanks keeps the stored value, so blanks do not erase a
// line. On a new form the same key stores the empty text.
TEST_F(HomebaseTest, ResavingKeepsValuesWhereEnterWasPressedOnAnEmptyField) {
  std::vector<std::string> lines = Form();
  lines[0] = "OTHERTEM";  // the team file's base name is written back unchanged
  PutSetup("MYPOOL.CRL", lines);
  t.term.Press(kSpace);
  t.term.Type("          \r");  // blanks over the team name: kept
  t.term.Type("Jo Doe");        // a new owner typed over the old one,
  // Typing replaces letter by letter: Jo Doe covers 6 of the 10 letters of Dale Wyman, and the 4
  // left over have to be deleted.
  for (int i = 0; i < 4; ++i) t.term.Press(key::Ext(key::kDelete));  // the rest deleted
  t.term.Press(kEnter);
  t.term.Press(kEsc);  // leave the form
  t.term.Type("R");    // return to menu, saving
  t.term.Press(kEsc);
  Run("MYPOOL.CRL");
  lines[2] = "Jo Doe";
  EXPECT_EQ(t.dir.Get("MYPOOL.CRL"), CrLf(lines));
  EXPECT_TRUE(t.term.Seen(25, "Press ESCape when everything is as you want it"));
  EXPECT_TRUE(t.term.Seen(24, "Return to menu (saving) or ESCape w/o saving (R/Esc)"));
  EXPECT_TRUE(t.term.Seen(3, "Enter the name of your fantasy team: Tigers"));
}

// Calls the form directly, so no menu is drawn over the notice and the last screen still shows it.
TEST_F(HomebaseTest, TheSavingNoticeStandsOnTheRowOfTheLastQuestion) {
  // A new form ends on the help row, an existing one on its key prompt row;
  // after the return question the notice follows that question on row 24.
  const std::vector<Key> kTabs(13, kTab);
  struct Case {
    const char* name;
    bool existing;
    std::vector<Key> keys;
    int row;
  } cases[] = {
      {"new form completed", false, kTabs, 24},
      {"existing form completed", true, kTabs, 25},
      {"existing form left and saved", true, {kEsc, key::Char('R')}, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine run;
    if (c.existing) run.dir.Put("MYPOOL.CRL", CrLf(Form()));
    for (Key k : c.keys) run.term.Press(k);
    Homebase hb(run.m);
    // Given without the extension, which the form adds itself.
    hb.setup_name = "MYPOOL";
    RunEntryForm(hb);
    EXPECT_EQ(run.Text(c.row), std::string(18, ' ') + "Writing information to control file [.CRL]");
    // The notice must not stand on the other of the two rows as well.
    EXPECT_EQ(run.Text(c.row == 24 ? 25 : 24).find("Writing"), std::string::npos);
    EXPECT_TRUE(run.dir.Has("MYPOOL.CRL"));
  }
}

// Enter has already stored Lions in the form's values, but they reach the file only when the form
// saves. The first Escape leaves the form, the second answers the question without saving, the
// third is the farewell.
TEST_F(HomebaseTest, EscapeWithoutSavingLeavesTheFileAlone) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press(kSpace);
  t.term.Type("Lions\r");
  t.term.Press({kEsc, kEsc, kEsc});
  Run("MYPOOL.CRL");
  EXPECT_EQ(t.dir.Get("MYPOOL.CRL"), CrLf(Form()));
}

// Down works like Enter: it stores the field and moves on. Up moves back without storing and stops
// at field 1.
TEST_F(HomebaseTest, UpAndDownMoveBetweenFieldsOfTheForm) {
  t.term.Type("UPDOWN\rN");
  t.term.Press(kSpace);
  t.term.Type("Tigers\r");       // field 1
  t.term.Press({kUp});           // back to field 1, value kept on screen
  t.term.Press({kDown, kDown});  // on to field 3
  t.term.Type("Addr\r");
  // Enter after Addr has moved on to field 4, so the three Ups arrive at fields 3, 2 and 1.
  t.term.Press({kUp, kUp, kUp});  // field 3 -> 2 -> 1 -> 1
  t.term.Type("Lions");           // over "Tigers": the last letter is deleted
  t.term.Press({key::Ext(key::kDelete), kEnter});
  // Enter on Lions leads to field 2, and 12 Tabs carry the form from there past field 13.
  for (int i = 0; i < 12; ++i) t.term.Press(kTab);
  t.term.Press(kEsc);
  Run();
  std::vector<std::string> lines(14, "");
  lines[0] = "BASEBALL";
  lines[1] = "Lions";
  lines[3] = "Addr";
  EXPECT_EQ(t.dir.Get("UPDOWN.CRL"), CrLf(lines));
}

// On a new form the name is forgotten as soon as Escape is pressed, before the question is
// answered. M then returns without writing, so neither a name nor a file is left.
TEST_F(HomebaseTest, AbandoningANewFormForgetsTheName) {
  t.term.Type("NEWPOOL\rN");
  t.term.Press({kSpace, kEsc});
  t.term.Type("M");
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.setup_file_name, "");
  EXPECT_FALSE(t.dir.Has("NEWPOOL.CRL"));
  EXPECT_TRUE(t.term.Seen(24, "You haven't finished! - (M)ain menu or (T)ry again"));
}

// Two lines are too few for a record, but the file is not empty, so it is not taken for a new
// form. The run ends with a hand-over to HOMEBASE under the same setup name, and the file keeps
// its two lines.
TEST_F(HomebaseTest, ASetupFileOfFewerThanFourteenLinesGoesToTheErrorHandler) {
  PutSetup("SHORT.CRL", {"BASEBALL", "Tigers"});
  t.term.Press(kSpace);  // ENTER a setup file
  t.term.Press(kSpace);  // the key after the notice
  HandOverRequest next = Run("SHORT.CRL");
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(next.setup_file_name, "SHORT.CRL");
  EXPECT_TRUE(t.term.Seen(21, "Press any key to return to the main menu"));
  EXPECT_EQ(t.dir.Get("SHORT.CRL"), CrLf({"BASEBALL", "Tigers"}));
}

// The three functions prepare a machine, run the program on it, and check the result after
// operation n was made to fail with ENOSPC.
TEST_F(HomebaseTest, AFullDiskWhileSavingKeepsTheOldFileWhole) {
  // Whichever file operation of an edit and save fails, the setup file is
  // the old one or the new one, and a failure ends in the disk-full notice.
  const std::string old_form = CrLf(Form());
  std::vector<std::string> edited = Form();
  // Lions has 5 letters and Tigers 6, so the last s of the old name stays behind.
  edited[1] = "Lionss";  // typed over "Tigers"
  const std::string new_form = CrLf(edited);
  int notices = 0;
  testing::FailEachOperation(
      ENOSPC,
      [&](testing::TestMachine& run) {
        run.dir.Put("MYPOOL.CRL", old_form);
        run.term.Press(kSpace);
        run.term.Type("Lions\r");
        for (int i = 0; i < 12; ++i) run.term.Press(kTab);
        run.term.Press(kEsc);  // the form is as wanted: save
        run.term.Press(kEsc);  // farewell at the menu, or the key after the notice
      },
      [&](testing::TestMachine& run) { RunHomebase(run.m, "MYPOOL.CRL"); },
      [&](testing::TestMachine& run, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        const std::string now = run.dir.Get("MYPOOL.CRL");
        // Anything else, such as a file cut short or an empty one, would mean that the save had
        // damaged the only copy.
        EXPECT_TRUE(now == old_form || now == new_form) << now;
        if (run.term.Seen(20, "Your disk is full, put in a different disk or erase some files")) {
          ++notices;
          // Stricter than the check above: once the user is told that the disk is full, the edit
          // must not have replaced the file.
          EXPECT_EQ(now, old_form);
        }
      });
  // Without this the test would also pass if no failure were ever reported.
  EXPECT_GE(notices, 1);
}

// Unlike at the prompt, the extension is required here: MYPOOL alone is refused. Apart from .CRL,
// a good name has at most 8 characters and no path or blank.
TEST_F(HomebaseTest, ASetupNameFromTheCommandLineIsCheckedAsATypedOne) {
  struct Case {
    const char* name;
    const char* given;
    bool asked;  // the setup prompt comes up instead of the menu
  } cases[] = {
      {"a setup file", "MYPOOL.CRL", false},
      {"in lower case", "mypool.crl", false},
      {"a path", "/etc/passwd", true},
      {"a climb out of the folder", "../MYPOOL.CRL", true},
      {"another extension", "MYPOOL.TXT", true},
      {"nine letters", "MYPOOLABC.CRL", true},
      {"a blank inside", "MY POOL.CRL", true},
      {"no extension", "MYPOOL", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine run;
    run.dir.Put("MYPOOL.CRL", CrLf(Form()));
    // One Escape serves both outcomes, because it ends the suite from the menu as well as from a
    // first prompt.
    run.term.Press(kEsc);  // farewell at the menu, or at the first setup prompt
    HandOverRequest end = RunHomebase(run.m, c.given);
    EXPECT_EQ(run.term.Seen(25, "Enter the setup filename of this draft."), c.asked);
    // A good name is handed on as it was given, so mypool.crl stays in small letters, while a
    // refused one leaves no name behind.
    EXPECT_EQ(end.setup_file_name, c.asked ? "" : c.given);
  }
}

TEST_F(HomebaseTest, APipeAsTheColourFileIsAMissingFile) {
  // Opening a pipe for reading normally waits until someone writes to it, so a program that opened
  // it like a file could hang here. The ASSERT stops the test if the pipe cannot be made, since it
  // would then only try a file that is not there.
  ASSERT_EQ(::mkfifo((t.dir.path() / "COLORS.QPM").c_str(), 0644), 0);
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press(kEsc);
  EXPECT_EQ(Run("MYPOOL.CRL").program, "");
}

TEST_F(HomebaseTest, FarewellFromTheMenuNamesTheSetup) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press(kEsc);
  HandOverRequest next = Run("MYPOOL.CRL");
  EXPECT_EQ(next.program, "");
  EXPECT_EQ(t.Rows(22, 24),
            std::string(3, ' ') +
                "Don't forget to back up your data! If all data is in this directory, use\n" +
                std::string(11, ' ') +
                "    COPY MYPOOL.* d:   (where d is the destination drive)\n" +
                std::string(31, ' ') + "SO LONG FOR NOW\n");
}

// Follows the hand-overs from program to program until one names no program. The machine is
// shared, so the second run of HOMEBASE takes up the keys where the first one stopped and finds
// only the Escape.
TEST_F(HomebaseTest, AnotherProgramHandsBackToTheMenuWithTheSetupName) {
  PutSetup("MYPOOL.CRL", Form());
  t.term.Press(kDown);
  t.term.Press(kSpace);  // CHANGE player data
  t.term.Press(kEsc);    // farewell after the hand-back
  std::vector<std::string> trail;
  std::string seen_by_poolfix;
  testing::ProgramTable programs{{"HOMEBASE", RunHomebase},
                                 {"POOLFIX", [&](Machine&, const std::string& setup) {
                                    seen_by_poolfix = setup;
                                    return HandOverRequest{"HOMEBASE", setup};
                                  }}};
  HandOverRequest end = testing::FollowHandOvers(t.m, programs, {"HOMEBASE", "MYPOOL.CRL"}, &trail);
  EXPECT_EQ(trail, (std::vector<std::string>{"HOMEBASE", "POOLFIX", "HOMEBASE"}));
  EXPECT_EQ(seen_by_poolfix, "MYPOOL.CRL");
  EXPECT_EQ(end.program, "");
  EXPECT_EQ(end.setup_file_name, "MYPOOL.CRL");
}

// The blank answers the notice. The way back names HOMEBASE instead of the program that failed,
// but keeps its setup name, so the user returns to the same draft.
TEST_F(HomebaseTest, AMissingProgramIsReportedAndLeadsBackToHomebase) {
  t.term.Press(kSpace);
  HandOverRequest next = ReportStartFailure(t.m, {"POOLFIX", "MYPOOL.CRL"});
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  EXPECT_NE(t.term.Row(20).find(
                "The function you requested is not on this disk - check your installation"),
            std::string::npos);
}

}  // namespace
}  // namespace zolp
