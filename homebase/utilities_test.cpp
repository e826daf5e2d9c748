#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "common/colours.h"
#include "homebase/modules.h"
#include "platform/cp437.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;

using testing::RowOf;

const Key kDown = key::Ext(key::kDown);
const Key kUp = key::Ext(key::kUp);
const Key kDelete = key::Ext(key::kDelete);
const Key kEsc = key::Char('\x1b');
const Key kSpace = key::Char(' ');
const Key kTab = key::Char('\t');

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// n cells of a screen the user saw, from row r, column c.
std::string Cells(const ScreenImage& image, int r, int c, int n) {
  Screen s;
  s.Restore(image);
  return Cp437ToUtf8(s.RowBytes(r).substr(c - 1, n));
}

struct UtilitiesTest : ::testing::Test {
  testing::TestMachine t;
  Homebase hb{t.m};

  UtilitiesTest() {
    hb.shared_setup_file_name = "MYPOOL.CRL";
    hb.setup_name = "MYPOOL";
    t.dir.Put("MYPOOL.CRL", CrLf(std::vector<std::string>(14, "x")));
  }
  std::optional<HandOverRequest> Run() {
    std::optional<HandOverRequest> end = RunSystemUtilities(hb);
    EXPECT_EQ(t.term.pending(), 0u) << "keys left over";
    return end;
  }
  // Moves the pointer to utility n and selects it.
  void Choose(int n) {
    for (int i = 1; i < n; ++i) t.term.Press(kDown);
    t.term.Press(kSpace);
  }
  const ScreenImage& AtKey(std::size_t n) const { return t.term.ScreenAtKey(n); }
  const ScreenImage& AtLastKey() const { return AtKey(t.term.keys_read() - 1); }
};

TEST_F(UtilitiesTest, TheMenuAsDrawnAndEscapeBackToTheMainMenu) {
  hb.ui.colours[3] = 12;
  t.term.Press(kEsc);
  EXPECT_FALSE(Run().has_value());
  const ScreenImage& menu = AtKey(0);
  EXPECT_EQ(RowOf(menu, 3), std::string(26, ' ') + "**** SYSTEM UTILITIES ****");
  std::string rule;
  for (int i = 0; i < 31; ++i) rule += "═";
  EXPECT_EQ(RowOf(menu, 5), std::string(22, ' ') + "╔" + rule + "╗");
  EXPECT_EQ(RowOf(menu, 6),
            std::string(22, ' ') + "║►List file directory" + std::string(11, ' ') + "║");
  EXPECT_EQ(RowOf(menu, 9), std::string(22, ' ') + "║ Box outline color modification║");
  EXPECT_EQ(RowOf(menu, 10), std::string(22, ' ') + "╚" + rule + "╝");
  EXPECT_EQ(menu.cells[(5 - 1) * 80 + 22].attr, MakeAttr(12, 0));  // the 3rd Working Boxes
  EXPECT_EQ(RowOf(menu, 20), std::string(23, ' ') + "Current setup filename is: MYPOOL");
  EXPECT_EQ(RowOf(menu, 25),
            std::string(11, ' ') + "Use F1 for help : (Esc)ape to exit : Space bar to select");
}

TEST_F(UtilitiesTest, EnterWithoutASelectionKeepsThePointerWhereItWas) {
  t.term.Press({kDown, kDown, key::Char('\r'), kEsc});
  Run();
  Screen s;
  s.Restore(AtKey(3));
  EXPECT_EQ(s.At(8, 24).ch, 16);
}

TEST_F(UtilitiesTest, DirectoryListing) {
  struct Case {
    const char* name;
    const char* keys;  // after the choice of the utility
    std::vector<std::pair<int, std::string>> seen;
    const char* not_seen;
  } cases[] = {
      {"A lists all files",
       "Ak",
       {{1, "MYPOOL  .CRL    NOTES   .TXT    OTHER   .CRL"}, {3, "Press any key to continue ...."}},
       "Which files"},
      {"Enter lists all files too", "\rk", {{1, "NOTES   .TXT"}}, "Which files"},
      {"S asks for a pattern",
       "S*.crl\rk",
       {{21, "Which files - use DOS conventions (A:*.* / *.CTL / etc.) *.crl"},
        {1, "MYPOOL  .CRL    OTHER   .CRL"},
        {21, "Hit any key to continue"}},
       "NOTES"},
      {"Q at the pattern question lists nothing",
       "sQ\rk",
       {{20, "All files or a specific subset (A/S) ? s"}, {21, "Hit any key to continue"}},
       "MYPOOL  .CRL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine fresh;  // Seen looks at every screen of a run
    fresh.dir.Put("MYPOOL.CRL", CrLf({"x"}));
    fresh.dir.Put("OTHER.CRL", CrLf({"x"}));
    fresh.dir.Put("NOTES.TXT", CrLf({"x"}));
    Homebase run(fresh.m);
    fresh.term.Press(kSpace);
    fresh.term.Type(c.keys);
    fresh.term.Press(kEsc);
    RunSystemUtilities(run);
    EXPECT_EQ(fresh.term.pending(), 0u);
    for (const auto& [row, text] : c.seen) {
      EXPECT_TRUE(fresh.term.Seen(row, text)) << row << ": " << text;
    }
    for (int row = 1; row <= 25; ++row) EXPECT_FALSE(fresh.term.Seen(row, c.not_seen)) << row;
  }
}

TEST_F(UtilitiesTest, TheViewerShowsTwentyTwoLinesAPage) {
  t.dir.Put("REPORT.TXT", CrLf(Numbered(23)));
  Choose(2);
  t.term.Type("report.txt\r");
  t.term.Idle(21);     // the keyboard is looked at after each line
  t.term.Type("a");    // the page stop after line 22
  t.term.Idle(2);      // after the stop, and after line 23
  t.term.Type("b");    // the end of the file
  t.term.Press(kEsc);  // the utilities menu
  Run();
  EXPECT_TRUE(t.term.Seen(20, "What file do you want to examine? report.txt"));
  const ScreenImage& first = AtKey(t.term.keys_read() - 3);
  EXPECT_EQ(RowOf(first, 2), "line 1");
  EXPECT_EQ(RowOf(first, 23), "line 22");
  EXPECT_EQ(RowOf(first, 24), std::string(27, ' ') + "Hit any key to continue");
  const ScreenImage& end = AtKey(t.term.keys_read() - 2);
  EXPECT_EQ(RowOf(end, 23), "line 23");
  EXPECT_EQ(RowOf(end, 24), std::string(27, ' ') + "Hit any key to continue");
}

TEST_F(UtilitiesTest, TheViewerHeadingAndItsWaysOfEnding) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::function<void(VirtualTerminal&)> keys;  // from the first line on
    std::vector<std::pair<int, std::string>> seen;
  } cases[] = {
      {"a file of exactly one page ends without another prompt",
       Numbered(22),
       [](VirtualTerminal& k) {
         k.Idle(21);
         k.Type("a");
         k.Idle(1);
       },
       {}},
      {"a form feed is a page stop",
       {"one", "\f", "two"},
       [](VirtualTerminal& k) {
         k.Idle(1);
         k.Type("a");  // End of Page
         k.Idle(1);
         k.Type("b");
       },
       {{24, "End of Page - Hit any key to continue"}, {5, "two"}}},
      {"Escape at a page stop ends at once",
       Numbered(30),
       [](VirtualTerminal& k) {
         k.Idle(21);
         k.Press(kEsc);
       },
       {}},
      {"Escape while the lines run stops them",
       Numbered(30),
       [](VirtualTerminal& k) {
         k.Idle(2);
         k.Press(kEsc);
         k.Type("b");
       },
       // The notice goes on the message row and scrolls the lines up.
       {{5, "line 3"}, {23, "Printing halted per operator request"}}},
      {"the space bar pauses",
       Numbered(3),
       [](VirtualTerminal& k) {
         k.Press(kSpace);
         k.Type("p");  // ends the pause
         k.Idle(3);
         k.Type("b");
       },
       {{24, "Printing halted per operator request - press a key to continue"}, {6, "line 3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine fresh;
    fresh.dir.Put("REPORT.TXT", CrLf(c.lines));
    Homebase run(fresh.m);
    fresh.term.Press({kDown, kSpace});
    fresh.term.Type("REPORT.TXT\r");
    c.keys(fresh.term);
    fresh.term.Press(kEsc);
    RunSystemUtilities(run);
    EXPECT_EQ(fresh.term.pending(), 0u);
    for (const auto& [row, text] : c.seen) {
      EXPECT_TRUE(fresh.term.Seen(row, text)) << row << ": " << text;
    }
  }
  // The heading on its own: the name in bright white from column 10.
  t.dir.Put("REPORT.TXT", CrLf({"only"}));
  Choose(2);
  t.term.Type("REPORT.TXT\r");
  t.term.Idle(1);
  t.term.Type("b");
  t.term.Press(kEsc);
  Run();
  const ScreenImage& view = AtKey(t.term.keys_read() - 2);
  EXPECT_EQ(RowOf(view, 1), "Press the 'ESC' key to abort or space bar to pause");
  EXPECT_EQ(RowOf(view, 2), std::string(9, ' ') + "REPORT.TXT");
  EXPECT_EQ(view.cells[(2 - 1) * 80 + 9].attr, kBright);
  EXPECT_EQ(RowOf(view, 3), "");
  EXPECT_EQ(RowOf(view, 4), "only");
}

TEST_F(UtilitiesTest, ChangeSetupFilename) {
  t.dir.Put("OTHER.CRL", CrLf(std::vector<std::string>(14, "y")));
  hb.name_entered = true;
  Choose(3);
  t.term.Type("OTHER\r");
  t.term.Press(kEsc);
  EXPECT_FALSE(Run().has_value());
  EXPECT_EQ(hb.shared_setup_file_name, "OTHER.CRL");
  EXPECT_EQ(RowOf(AtLastKey(), 20), std::string(23, ' ') + "Current setup filename is: OTHER");
}

TEST_F(UtilitiesTest, EscapeAtTheSetupPromptBeforeAnyNameWasTakenEndsTheSuite) {
  // As after a hand-over back to HOMEBASE: a setup file, but no name typed.
  Choose(3);
  t.term.Press(kEsc);
  std::optional<HandOverRequest> end = Run();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->program, "");
  EXPECT_EQ(t.Text(24), std::string(31, ' ') + "SO LONG FOR NOW");
}

TEST_F(UtilitiesTest, TheColourChooserScreen) {
  t.dir.Put("COLORS.QPM", "01081214070707Y\r\n");
  Choose(4);
  t.term.Press(kEsc);  // at the first question
  t.term.Press(kEsc);  // the utilities menu
  Run();
  const ScreenImage& chooser = AtKey(4);
  // Fifteen samples: 1-8 above, 9-15 below, each named in a box of its colour.
  EXPECT_EQ(Cells(chooser, 1, 1, 20), "╔═══════╗ ╔═══════╗ ");
  EXPECT_EQ(Cells(chooser, 2, 1, 20), "║  Blue ║ ║ Green ║ ");
  EXPECT_EQ(Cells(chooser, 3, 1, 9), "╚═══════╝");
  EXPECT_EQ(Cells(chooser, 4, 1, 8), "     1  ");
  EXPECT_EQ(chooser.cells[(1 - 1) * 80].attr, MakeAttr(1, 0));
  EXPECT_EQ(Cells(chooser, 2, 71, 9), "║  Gray ║");
  EXPECT_EQ(chooser.cells[(1 - 1) * 80 + 70].attr, MakeAttr(8, 0));  // Gray, upper row
  EXPECT_EQ(Cells(chooser, 10, 61, 9), "║ White ║");
  EXPECT_EQ(chooser.cells[(9 - 1) * 80 + 60].attr, MakeAttr(15, 0));
  EXPECT_EQ(Cells(chooser, 12, 64, 4), "  15");
  EXPECT_EQ(
      RowOf(chooser, 6),
      std::string(7, ' ') + "Above are low intensity colors. Below are high intensity colors.");
  EXPECT_EQ(
      RowOf(chooser, 14),
      std::string(7, ' ') + "Choose a color for the box outlines for 1st Working boxes (1-15)");
  EXPECT_EQ(RowOf(chooser, 16),
            std::string(17, ' ') + "1st Working Boxes -   Blue  -   low intensity");
  EXPECT_EQ(RowOf(chooser, 18),
            std::string(17, ' ') + "2nd Working Boxes -   Gray  -  high intensity");
  EXPECT_EQ(RowOf(chooser, 20),
            std::string(17, ' ') + "3rd Working Boxes -   Red   -  high intensity");
  EXPECT_EQ(RowOf(chooser, 22),
            std::string(17, ' ') + "4th Working Boxes -  Yellow -  high intensity");
  EXPECT_EQ(
      RowOf(chooser, 25),
      std::string(7, ' ') + "Enter the number of the color, tab to next, or press Esc to exit");
  // Escape at once still writes the file, with its "Y".
  EXPECT_EQ(t.dir.Get("COLORS.QPM"), "01081214070707Y\r\n");
}

TEST_F(UtilitiesTest, ColourAnswers) {
  struct Case {
    const char* name;
    std::string before;  // COLORS.QPM; empty: none
    std::function<void(VirtualTerminal&)> keys;
    std::string after;
  } cases[] = {
      {"Enter takes a colour, Tab keeps one", "05050505030303Y\r\n",
       [](VirtualTerminal& k) {
         k.Type("9\r");
         k.Press(kTab);
         k.Type("12\r");
         k.Type("14\r");
       },
       "09051214030303Y\r\n"},
      {"a value out of range stays in the field until it is put right", "05050505030303\r\n",
       [](VirtualTerminal& k) {
         k.Press(kTab);
         k.Type("20\r");  // refused
         k.Type("5\r");   // over the 2: 50, refused
         k.Type("1");     // 10 ...
         k.Press(kDelete);
         k.Type("\r");  // ... and the 0 deleted: 1
         k.Press(kEsc);
       },
       "05010505030303Y\r\n"},
      {"Up goes back a question, and from the first one it ends", "",
       [](VirtualTerminal& k) {
         k.Press(kTab);
         k.Press(kUp);  // back to the first question
         k.Type("3\r");
         k.Press({kUp, kUp});  // from the second to the first, and out
       },
       "03070707070707Y\r\n"},
      {"Down moves on like Tab, and the last question ends it", "",
       [](VirtualTerminal& k) {
         k.Press({kDown, kDown, kDown});
         k.Type("11\r");
       },
       "07070711070707Y\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine fresh;
    if (!c.before.empty()) fresh.dir.Put("COLORS.QPM", c.before);
    Homebase run(fresh.m);
    run.ui.colours = ColourTable{0, 7, 7, 7, 7, 7, 7, 7};
    fresh.term.Press({kDown, kDown, kDown, kSpace});
    c.keys(fresh.term);
    fresh.term.Press(kEsc);
    RunSystemUtilities(run);
    EXPECT_EQ(fresh.term.pending(), 0u);
    EXPECT_EQ(fresh.dir.Get("COLORS.QPM"), c.after);
  }
}

TEST_F(UtilitiesTest, NewColoursShowTheNextTimeABoxIsDrawn) {
  // Through the main menu: System utilities, the colour chooser, then back.
  t.term.Press({kDown, kDown, kDown, kDown, kDown, kDown, kSpace});
  Choose(4);
  t.term.Type("9\r11\r13\r");
  t.term.Press(kEsc);       // at the fourth question
  Choose(3);                // the setup-name field, boxed in the new 3rd colour
  t.term.Type("MYPOOL\r");  // 7 keys
  t.term.Press(kEsc);       // the utilities menu, drawn in the new 3rd colour
  t.term.Press(kEsc);       // the main menu, drawn in the new 2nd colour
  HandOverRequest next = RunHomebase(t.m, "MYPOOL.CRL");
  EXPECT_EQ(next.program, "");
  EXPECT_EQ(t.term.pending(), 0u);
  const std::size_t keys = t.term.keys_read();
  EXPECT_EQ(AtKey(keys - 9).cells[(11 - 1) * 80 + 34].attr, MakeAttr(13, 0));
  EXPECT_EQ(AtKey(keys - 2).cells[(5 - 1) * 80 + 22].attr, MakeAttr(13, 0));
  EXPECT_EQ(AtKey(keys - 1).cells[(5 - 1) * 80 + 21].attr, MakeAttr(11, 0));
  EXPECT_EQ(t.dir.Get("COLORS.QPM"), "09111307070707Y\r\n");
}

// A save of the colours killed in the middle (here by the file size limit)
// leaves the old file whole and a piece beside it, which the next save takes
// away.
TEST_F(UtilitiesTest, AColourSaveKilledMidwayKeepsTheOldFile) {
  t.dir.Put("COLORS.QPM", "01081214070707Y\r\n");
  Choose(4);
  t.term.Type("9\r");
  t.term.Press(kEsc);  // at the next question: saved
  t.term.Press(kEsc);  // the utilities menu
  ASSERT_NE(testing::KilledMidWrite(4, [&] { RunSystemUtilities(hb); }), -1)
      << "the save was not cut short";
  EXPECT_EQ(t.dir.Get("COLORS.QPM"), "01081214070707Y\r\n");
  auto pieces = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.dir.path())) {
      n += ReplacementTemporaryWriter(e.path().filename().string()).has_value();
    }
    return n;
  };
  EXPECT_EQ(pieces(), 1);

  Run();  // the same keys, in this process
  EXPECT_EQ(t.dir.Get("COLORS.QPM"), "09081214070707Y\r\n");
  EXPECT_EQ(pieces(), 0);
}

}  // namespace
}  // namespace zolp
