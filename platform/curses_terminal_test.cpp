#include "platform/curses_terminal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <termios.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/test_machine.h"
#include "platform/test_process.h"

// For the library's own key codes and colour numbers.
#define NCURSES_WIDECHAR 1
// Has to stand before the include of curses.h. Without it that header defines macros with names
// such as move, clear and erase, which would rewrite C++ functions of the same name in the code
// that follows.
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace zolp {
namespace {

// Turns a result into text, so that a mismatch prints readably and a missing key compares like any
// other value. The prefix keeps the two kinds of key apart: Up has scan code 72 and the letter H
// is character 72, and they must not pass for each other.
std::string Describe(const std::optional<Key>& k) {
  if (!k) return "nothing";
  if (k->extended()) return "scan " + std::to_string(k->scan);
  return "char " + std::to_string(k->ch);
}

TEST(TranslateKeyTest, MapsTerminalKeysOntoTheSuitesKeys) {
  struct Case {
    const char* name;
    int wch;
    bool is_key_code;
    std::optional<Key> want;
  };
  // The flag decides how the number is read, since curses key codes and characters are separate
  // sets. Function keys run in sequence from scan code 59, so F10 is 59 + 9 = 68, and the run
  // stops there: F11 must give nothing, not 69. Characters beyond ASCII must come back as a code
  // page byte, or be dropped when there is none.
  const std::vector<Case> cases = {
      {"letter", 'a', false, key::Char('a')},
      {"space", ' ', false, key::Char(' ')},
      {"tilde", '~', false, key::Char('~')},
      {"line feed is Enter", '\n', false, key::Char(13)},
      {"carriage return is Enter", '\r', false, key::Char(13)},
      {"keypad Enter", KEY_ENTER, true, key::Char(13)},
      {"Ctrl+H is Backspace", 8, false, key::Char(8)},
      {"DEL is Backspace", 127, false, key::Char(8)},
      {"Backspace key code", KEY_BACKSPACE, true, key::Char(8)},
      {"Tab", 9, false, key::Char(9)},
      {"Escape", 27, false, key::Char(27)},
      {"other control characters pass", 1, false, key::Char(1)},
      {"form feed passes", 12, false, key::Char(12)},
      {"NUL is dropped, it would look extended", 0, false, std::nullopt},
      {"F1", KEY_F(1), true, key::Ext(59)},
      {"F2", KEY_F(2), true, key::Ext(60)},
      {"F10", KEY_F(10), true, key::Ext(68)},
      {"F11 has no use", KEY_F(11), true, std::nullopt},
      {"shifted F1 has no use", KEY_F(13), true, std::nullopt},
      {"Up", KEY_UP, true, key::Ext(72)},
      {"Down", KEY_DOWN, true, key::Ext(80)},
      {"Left", KEY_LEFT, true, key::Ext(75)},
      {"Right", KEY_RIGHT, true, key::Ext(77)},
      {"PgUp", KEY_PPAGE, true, key::Ext(73)},
      {"PgDn", KEY_NPAGE, true, key::Ext(81)},
      {"Home", KEY_HOME, true, key::Ext(71)},
      {"End", KEY_END, true, key::Ext(79)},
      {"Insert", KEY_IC, true, key::Ext(82)},
      {"Delete", KEY_DC, true, key::Ext(83)},
      {"keypad upper left is Home", KEY_A1, true, key::Ext(71)},
      {"keypad lower right is PgDn", KEY_C3, true, key::Ext(81)},
      {"Shift+Tab is the PC's extended 15", KEY_BTAB, true, key::Ext(15)},
      {"resize is not a key", KEY_RESIZE, true, std::nullopt},
      {"mouse is not a key", KEY_MOUSE, true, std::nullopt},
      {"e acute becomes its code page byte", 0x00E9, false, key::Char('\x82')},
      {"pointer glyph becomes 16", 0x25BA, false, key::Char('\x10')},
      {"no-break space becomes 255", 0x00A0, false, key::Char('\xFF')},
      {"euro sign has no code page byte", 0x20AC, false, std::nullopt},
      {"C1 control has no code page byte", 0x85, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Key> got = TranslateKey(c.wch, c.is_key_code);
    EXPECT_EQ(Describe(got), Describe(c.want));
  }
}

TEST(StyleForAttrTest, MapsEachDosColourOntoCursesColours) {
  struct Case {
    const char* name;
    int dos;
    int base;  // the curses colour of the base form
  };
  // Blue and red trade places between the two numberings: DOS 1 is curses 4 and DOS 4 is curses 1,
  // and likewise cyan and brown swap 3 and 6. Black, green, magenta and light grey keep their
  // numbers, so those rows alone would not notice a missing conversion.
  const std::vector<Case> cases = {
      {"black", 0, COLOR_BLACK},
      {"blue", 1, COLOR_BLUE},
      {"green", 2, COLOR_GREEN},
      {"cyan", 3, COLOR_CYAN},
      {"red", 4, COLOR_RED},
      {"magenta", 5, COLOR_MAGENTA},
      {"brown", 6, COLOR_YELLOW},
      {"light grey", 7, COLOR_WHITE},
      {"dark grey", 8, COLOR_BLACK},
      {"light blue", 9, COLOR_BLUE},
      {"light green", 10, COLOR_GREEN},
      {"light cyan", 11, COLOR_CYAN},
      {"light red", 12, COLOR_RED},
      {"light magenta", 13, COLOR_MAGENTA},
      {"yellow", 14, COLOR_YELLOW},
      {"white", 15, COLOR_WHITE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Light blue, for example, is DOS 9 with curses base 4: sixteen colours expect 4 + 8 = 12
    // without bold, eight colours expect 4 with bold.
    const bool bright = c.dos >= 8;
    // As a foreground on black.
    EXPECT_EQ(StyleForAttr(MakeAttr(c.dos, 0), ColourDepth::kSixteen),
              (CellStyle{c.base + (bright ? 8 : 0), COLOR_BLACK, false, false}));
    EXPECT_EQ(StyleForAttr(MakeAttr(c.dos, 0), ColourDepth::kEight),
              (CellStyle{c.base, COLOR_BLACK, bright, false}));
    // As a background (0-7 only) under light grey.
    if (!bright) {
      // A background never gets the bright offset, so both depths must give the same number. Only
      // the background is compared here, as foreground 7 has its own row in the table.
      for (ColourDepth depth : {ColourDepth::kEight, ColourDepth::kSixteen}) {
        EXPECT_EQ(StyleForAttr(MakeAttr(7, c.dos), depth).bg, c.base);
      }
    }
  }
}

TEST(StyleForAttrTest, WithoutColoursKeepsNormalReverseAndBright) {
  struct Case {
    const char* name;
    std::uint8_t attr;
    bool bold;
    bool reverse;
  };
  // Bold follows from a foreground of 8 or more, reverse from a background other than 0, and
  // neither excludes the other: 14 on 1 sets both. Colour 3 on 0 sets neither and so looks like
  // normal text.
  const std::vector<Case> cases = {
      {"normal 7 on 0", kNormal, false, false},
      {"reverse 0 on 7", kReverse, false, true},
      {"bright 15 on 0", kBright, true, false},
      {"a box colour 12 on 0", MakeAttr(12, 0), true, false},
      {"dark grey counts as bright", MakeAttr(8, 0), true, false},
      {"a dark colour 3 on 0", MakeAttr(3, 0), false, false},
      {"bright on a background", MakeAttr(14, 1), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StyleForAttr(c.attr, ColourDepth::kNone), (CellStyle{-1, -1, c.bold, c.reverse}));
  }
}

TEST(ScreenTextTest, TrimsRowsAndDropsTrailingEmptyRows) {
  Screen screen;
  screen.PutText(1, 3, "\xC9\xCD\xCD\xBB", MakeAttr(9, 0));     // double box top
  screen.PutText(3, 3, "\x10 DRAFT  \xFF", kNormal);            // pointer, trailing no-break space
  // The length is passed because a string built from the literal alone would stop at the NUL; 8 is
  // the seven characters of the text plus that NUL.
  screen.PutText(5, 32, std::string("SO LONG\0", 8), kNormal);  // trailing NUL
  // Reverse blanks are visible on the console, but the text form goes by characters, so this row
  // counts as empty and the output ends with row 5.
  screen.PutText(25, 1, std::string(79, ' '), kReverse);        // cleared prompt row

  // Column 3 gives two leading blanks and column 32 gives 31. Rows 2 and 4 are empty but lie above
  // the last row with text, so they remain as bare line ends.
  EXPECT_EQ(ScreenText(screen.image(), true),
            "  \u2554\u2550\u2550\u2557\n"
            "\n"
            "  \u25BA DRAFT\n"
            "\n" +
                std::string(31, ' ') + "SO LONG\n");
  EXPECT_EQ(ScreenText(screen.image(), false),
            "  +==+\n\n  > DRAFT\n\n" + std::string(31, ' ') + "SO LONG\n");
}

TEST(ScreenTextTest, BlankScreenGivesNoText) {
  Screen screen;
  EXPECT_EQ(ScreenText(screen.image(), true), "");
}

// The real terminal, on a pseudo-terminal of a child process.

TEST(CursesTerminalTest, TerminalTypesThatCannotDrawScreensAreRefused) {
  struct Case {
    const char* name;
    const char* term;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no cursor addressing", "dumb",
       "zolptest: the terminal type \"dumb\" (TERM) cannot place the cursor, and the suite draws "
       "whole screens; set TERM to the type of your terminal, e.g. xterm\n"},
      {"unknown type", "zolp-no-such-terminal",
       "zolptest: cannot use the terminal type \"zolp-no-such-terminal\" (TERM); set TERM to the "
       "type of your terminal, e.g. xterm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::PtyChild child(
        [] {
          return testing::RunTestProgram([](Machine& m, const std::string&) {
            m.screen.PutText(1, 1, "DRAWN", kNormal);
            return HandOverRequest{};
          });
        },
        {.env = {std::string("TERM=") + c.term}});
    // A refused terminal type ends with status 2, apart from the status 1 of a terminal that is
    // lost or given up later.
    EXPECT_EQ(child.Wait(), 2);
    EXPECT_EQ(child.errors(), c.message);
    EXPECT_EQ(child.output().find("DRAWN"), std::string::npos);
  }
}

TEST(CursesTerminalTest, TerminalThatCannotGoOnEndsTheProgramsOwnWay) {
  struct Case {
    const char* name;
    int rows;
    const char* shown;  // waited for before the user acts
    bool close;         // closes the window, or else presses Escape
    std::string message;
  };
  const std::vector<Case> cases = {
      {"window closed", 25, "WAITING", true, "zolptest: the terminal was closed\n"},
      {"Escape at the notice that it is too small", 20, "Make the window larger", false,
       "zolptest: left at your request: the terminal is 80 x 20, smaller than 80 x 25.\n"
       "Everything is saved as you go; start again in a larger window.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir temp;
    // The child has its own memory, so a file has to carry the evidence back to the parent that
    // its stack was unwound.
    const std::string mark = (temp.path() / "unwound").string();
    testing::PtyChild child(
        [&] {
          return testing::RunTestProgram([&](Machine& m, const std::string&) {
            testing::UnwindMark unwinding(mark);
            m.screen.PutText(1, 1, "WAITING", kNormal);
            // Holds the program in a wait for input, with the mark above still alive on the stack,
            // so that the exception which ends the wait has to pass through it.
            m.GetKey();
            return HandOverRequest{};
          });
        },
        {.rows = c.rows});
    // Acting before this text appears could hit the child while it is still starting. The
    // assertion ends the test, since the later checks would mean nothing.
    ASSERT_TRUE(child.WaitForOutput(c.shown)) << child.output();
    if (c.close) {
      child.CloseTerminal();
    } else {
      // The byte is sent alone: more bytes arriving with it could make it the start of an unknown
      // key's sequence instead of an Escape.
      child.Type("\x1b");
    }
    EXPECT_EQ(child.Wait(), 1);
    EXPECT_EQ(child.errors(), c.message);
    EXPECT_TRUE(temp.Has("unwound")) << "the program's stack was not unwound";
  }
}

// Every signal whose default would end a program, sent while it waits for a
// key: the terminal is given back in its modes (echo, whole lines) and the
// status is 128 + the signal. Those that do not dump core end the run as a
// normal end does, with the last screen printed on the shell's screen.
TEST(CursesTerminalTest, EverySignalThatWouldEndTheProgramGivesTheTerminalBack) {
  const std::set<int> not_ending = {SIGCHLD, SIGCONT, SIGURG,  SIGWINCH, SIGSTOP,
                                    SIGTSTP, SIGTTIN, SIGTTOU, SIGKILL};
  // Ignored for the whole run: a broken printer pipe and a file past the
  // limit of file sizes are errors of the operations that meet them.
  const std::set<int> ignored = {SIGPIPE, SIGXFSZ};
  const std::set<int> dumps_core = {SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                    SIGFPE,  SIGSEGV, SIGXCPU, SIGSYS};
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's handler, which had these before the terminal's, takes
  // them once the terminal is given back, and ends the process its own way.
  const std::set<int> sanitizer_ends = {SIGSEGV, SIGBUS, SIGFPE};
#else
  const std::set<int> sanitizer_ends;
#endif
  std::vector<int> signals;
  for (int sig = 1; sig < SIGRTMIN; ++sig) {
    // 32 and 33 belong to the C library's threads.
    if (sig < 32 && !not_ending.contains(sig)) signals.push_back(sig);
  }
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
  for (int sig : signals) {
    SCOPED_TRACE(std::to_string(sig) + " " + strsignal(sig));
    testing::PtyChild child(
        [] {
          const rlimit no_core{0, 0};
          ::setrlimit(RLIMIT_CORE, &no_core);
          return testing::RunTestProgram([](Machine& m, const std::string&) {
            m.screen.PutText(3, 1, "WAITING", kNormal);
            const Key k = m.GetKey();
            return HandOverRequest{"", "", k.ch == 'q' ? 0 : 3};
          });
        },
        {.watch_modes = true});
    ASSERT_TRUE(child.WaitForOutput("WAITING")) << child.output();
    child.Signal(sig);
    if (ignored.contains(sig)) {
      child.Type("q");
      EXPECT_EQ(child.Wait(), 0) << "the program goes on";
    } else if (sanitizer_ends.contains(sig)) {
      EXPECT_NE(child.Wait(), 0);
    } else {
      EXPECT_EQ(child.Wait(), 128 + sig);
    }
    const termios modes = child.Modes();
    EXPECT_TRUE(modes.c_lflag & ECHO) << "no echo";
    EXPECT_TRUE(modes.c_lflag & ICANON) << "no whole lines";
    EXPECT_TRUE(modes.c_lflag & ISIG) << "no signal keys";
    if (!dumps_core.contains(sig)) {
      const std::string& out = child.output();
      const std::size_t left = out.rfind("\x1b[?1049l");
      ASSERT_NE(left, std::string::npos) << "the alternate screen was not left";
      EXPECT_NE(out.find("WAITING", left), std::string::npos) << "no last screen";
    }
  }
}

TEST(CursesTerminalTest, OnlyTheCharacterTypeOfTheLocaleCounts) {
  // A category the suite has no use for, set to a locale that is not
  // there, leaves the screen drawn in UTF-8 as the character type says.
  testing::PtyChild child(
      [] {
        return testing::RunTestProgram([](Machine& m, const std::string&) {
          m.screen.PutText(1, 1, "\xCD\xCD LINE", kNormal);
          m.GetKey();
          return HandOverRequest{};
        });
      },
      {.env = {"TERM=xterm", "LC_ALL=", "LANG=C.UTF-8", "LC_CTYPE=C.UTF-8", "LC_TIME=zz_ZZ.UTF-8",
               "LC_NUMERIC=zz_ZZ.UTF-8"}});
  ASSERT_TRUE(child.WaitForOutput("LINE")) << child.output();
  EXPECT_NE(child.output().find("\u2550\u2550 LINE"), std::string::npos) << child.output();
  child.Type("x");
  EXPECT_EQ(child.Wait(), 0);
}

TEST(CursesTerminalTest, AnEndAtOnceWritesOnlyControlCodesOnEveryTerminalType) {
  // The signal handler writes the terminal's own strings; some carry
  // delays (vt100's "$<5>") that only tputs knows how to take.
  for (const char* term : {"xterm", "vt100", "linux"}) {
    SCOPED_TRACE(term);
    testing::PtyChild child(
        [] {
          return testing::RunTestProgram([](Machine& m, const std::string&) {
            m.screen.PutText(1, 1, "BUSY", kNormal);
            m.Present();
            // Reads no keys, so a first stop signal waits to be noticed and
            // a second one ends the process from its handler.
            for (;;) m.sleep(10);
            // Never reached, but it gives the lambda its return type, which would otherwise be
            // void.
            return HandOverRequest{};
          });
        },
        {.env = {std::string("TERM=") + term}});
    ASSERT_TRUE(child.WaitForOutput("BUSY")) << child.output();
    // The signals differ so that the status tells which one ended the process: 128 + 15 = 143 for
    // SIGTERM, where SIGHUP would give 129. Two of the same kind could also merge into one while
    // pending.
    child.Signal(SIGHUP);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 128 + SIGTERM);
    const std::string& out = child.output();
    // Leaves out what was written while the terminal was being set up. The text is known to be
    // there, because the wait above succeeded.
    const std::string tail = out.substr(out.find("BUSY"));
    EXPECT_EQ(tail.find("$<"), std::string::npos) << "a delay written as text: " << tail;
    EXPECT_TRUE(tail.ends_with("\r\n")) << tail;
  }
}

}  // namespace
}  // namespace zolp
