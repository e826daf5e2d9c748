// The terminal as the user gets it back from every program of the suite:
// after a stop signal or a closed window on any screen, after a window that
// shrank under a screen and grew again, and on terminal types and a locale
// without colours, an alternate screen or line-drawing characters.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kHomebase = ZOLP_HOMEBASE_BINARY;

// What the shell prints once the program has ended (no line feed, so that
// it takes no further row).
const std::string kShellMark = "SHELL-AFTER-THE-PROGRAM";

fs::path ProgramPath(std::string_view name) {
  return kHomebase.parent_path() / name;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

std::vector<std::string> WithoutTrailingEmptyRows(std::vector<std::string> rows) {
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

// --- The screens ---------------------------------------------------------------

// One screen of one program, and the way there from the program's start.
struct ScreenCase {
  const char* name;
  const char* program;  // beside homebase
  std::vector<std::string> args;
  std::function<void(TmuxSession&)> reach;
};

void ReachMainMenu(TmuxSession& session) {
  session.WaitUntil("HOMEBASE's main menu", [](const Capture& c) {
    return c.Contains("DRAFTING MENU") && c.Contains("Current setup filename is: SAMPLE") &&
           c.Contains("Space bar to select");
  });
}

const std::vector<ScreenCase>& Screens() {
  static const std::vector<ScreenCase> screens = {
      {"HOMEBASE, the setup name half typed",
       "homebase",
       {},
       [](TmuxSession& s) {
         s.WaitForRow(25, Centred("Enter the setup filename of this draft."));
         s.Type("my");
         s.WaitForRow(12, std::string(34, ' ') + "║MY      ║");
       }},
      {"HOMEBASE, the main menu", "homebase", {"SAMPLE.CRL"}, ReachMainMenu},
      {"HOMEBASE, help over the main menu",
       "homebase",
       {"SAMPLE.CRL"},
       [](TmuxSession& s) {
         ReachMainMenu(s);
         s.Press("F1");
         s.WaitForRow(24, Centred("Hit any key to continue"));
       }},
      {"POOLFIX, handed over from HOMEBASE",
       "homebase",
       {"SAMPLE.CRL"},
       [](TmuxSession& s) {
         ReachMainMenu(s);
         s.Press("Down");
         s.WaitForText("►CHANGE player data");
         s.Press("Space");
         s.WaitForRow(24,
                      Centred("Select POSITION by moving the arrow and pressing the space bar"));
       }},
      {"TALLYMAN, the league menu",
       "tallyman",
       {"SAMPLE.CRL"},
       [](TmuxSession& s) { s.WaitForText("Pick the League by moving the pointer"); }},
      {"PICKSHOP, the league menu",
       "pickshop",
       {"SAMPLE.CRL"},
       [](TmuxSession& s) { s.WaitForText("Pick the League by moving the pointer"); }},
  };
  return screens;
}

// Every program of the table is built with the tests: one that is missing
// fails its rows rather than leave them out unseen.
bool NotBuilt(const ScreenCase& screen) {
  if (fs::exists(ProgramPath(screen.program))) return false;
  ADD_FAILURE() << screen.name << ": " << ProgramPath(screen.program) << " is not built";
  return true;
}

// The session, with the shell noting the terminal's modes before the
// program starts and after it has ended, and then printing kShellMark.
struct ShellRun {
  std::unique_ptr<TmuxSession> session;
  fs::path modes_before;
  fs::path modes_after;
};

ShellRun Start(const WorkDir& work, const ScreenCase& screen, std::vector<std::string> env = {}) {
  ShellRun run;
  run.modes_before = work.dir().parent_path() / "stty-before";
  run.modes_after = work.dir().parent_path() / "stty-after";
  TmuxSession::Options options;
  options.command = {ProgramPath(screen.program).string()};
  options.command.insert(options.command.end(), screen.args.begin(), screen.args.end());
  options.work = &work;
  options.extra_env = std::move(env);
  options.before = "stty -a >\"" + run.modes_before.string() + "\"";
  // The shell then waits, reading the terminal, until the test ends it: tmux
  // shows no cursor in a pane whose program has ended.
  options.after = "stty -a >\"" + run.modes_after.string() + "\"; printf " + kShellMark +
                  "; exec cat >/dev/null";
  run.session = std::make_unique<TmuxSession>(options);
  return run;
}

// The pane once the shell has printed its mark after the program (the
// program's end is known before tmux has necessarily shown all it wrote).
Capture WaitForShellMark(TmuxSession& session) {
  const auto deadline = Clock::now() + kWaitTimeout;
  for (;;) {
    Capture pane = session.ScreenAndHistory();
    if (pane.Contains(kShellMark)) return pane;
    if (Clock::now() >= deadline) {
      ADD_FAILURE() << "the shell printed nothing after the program:\n" << pane.Show();
      return pane;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The words of `stty -a`, e.g. "echo" or "-echo".
std::set<std::string> ModeWords(const std::string& stty) {
  std::set<std::string> words;
  std::string word;
  for (char c : stty + " ") {
    if (std::isspace(static_cast<unsigned char>(c)) || c == ';') {
      if (!word.empty()) words.insert(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// Whether the row of the attributed screen that holds `text` shows it in
// the terminal's plain colours and attributes: any SGR sequence on the row
// may only switch attributes off.
bool ShownPlain(const std::string& attributed, const std::string& text) {
  std::istringstream in(attributed);
  for (std::string row; std::getline(in, row);) {
    if (row.find(text) == std::string::npos) continue;
    const std::set<std::string> resets = {"",   "0",  "22", "23", "24", "25",
                                          "27", "28", "29", "39", "49"};
    std::string plain;
    for (std::size_t i = 0; i < row.size();) {
      if (row[i] != '\x1b') {
        plain += row[i++];
        continue;
      }
      const std::size_t end = row.find('m', i);
      if (row.compare(i, 2, "\x1b[") != 0 || end == std::string::npos) return false;
      std::istringstream params(row.substr(i + 2, end - i - 2));
      for (std::string p; std::getline(params, p, ';');) {
        if (!resets.contains(p)) return false;
      }
      i = end + 1;
    }
    return TrimRight(plain) == text;
  }
  return false;
}

// The shell has the terminal back as it left it: the same modes (cooked:
// echo, canonical input, signal keys), the cursor shown, the cursor keys and
// keypad in their normal mode, and what it prints in plain attributes.
void ExpectTerminalGivenBack(ShellRun& run, bool on_alternate_screen) {
  TmuxSession& session = *run.session;
  WaitForShellMark(session);
  const std::string before = ReadText(run.modes_before);
  const std::set<std::string> words = ModeWords(before);
  for (const char* mode : {"echo", "icanon", "isig", "icrnl", "opost"}) {
    EXPECT_TRUE(words.contains(mode)) << "the shell's terminal was not in " << mode << ":\n"
                                      << before;
  }
  EXPECT_EQ(ReadText(run.modes_after), before) << "the terminal modes were not given back";
  EXPECT_EQ(session.Display("cursor #{cursor_flag}, cursor keys #{keypad_cursor_flag}, keypad "
                            "#{keypad_flag}, alternate screen #{alternate_on}"),
            std::string("cursor 1, cursor keys 0, keypad 0, alternate screen ") +
                (on_alternate_screen ? "1" : "0"));
  EXPECT_TRUE(ShownPlain(session.AttributedScreen(), kShellMark))
      << "the shell prints in attributes left on:\n"
      << session.AttributedScreen();
}

// --- Stop signals and a closed window ------------------------------------------

// Waits until the process is stopped (by SIGSTOP).
void WaitUntilStopped(pid_t pid) {
  const auto deadline = Clock::now() + kWaitTimeout;
  for (;;) {
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t paren = stat.rfind(')');
    if (paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'T') return;
    if (Clock::now() >= deadline) throw HarnessError("the program did not stop");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(Terminal, IsGivenBackAfterAStopSignalOrAClosedWindowOnEveryScreen) {
  enum class End {
    kAsNormal,      // the last screen printed on the shell's screen
    kAtOnce,        // the last screen left where it is
    kTerminalGone,  // nothing left to give back
  };
  struct Stop {
    const char* name;
    std::function<void(TmuxSession&)> act;
    int status;
    End end;
  };
  const std::vector<Stop> stops = {
      {"SIGINT", [](TmuxSession& s) { s.Signal(SIGINT); }, 128 + SIGINT, End::kAsNormal},
      {"SIGTERM", [](TmuxSession& s) { s.Signal(SIGTERM); }, 128 + SIGTERM, End::kAsNormal},
      {"SIGHUP", [](TmuxSession& s) { s.Signal(SIGHUP); }, 128 + SIGHUP, End::kAsNormal},
      // Every other signal that would end the program without a core dump
      // ends it the same way.
      {"SIGUSR1", [](TmuxSession& s) { s.Signal(SIGUSR1); }, 128 + SIGUSR1, End::kAsNormal},
      {"SIGUSR2", [](TmuxSession& s) { s.Signal(SIGUSR2); }, 128 + SIGUSR2, End::kAsNormal},
      {"SIGALRM", [](TmuxSession& s) { s.Signal(SIGALRM); }, 128 + SIGALRM, End::kAsNormal},
      {"SIGVTALRM", [](TmuxSession& s) { s.Signal(SIGVTALRM); }, 128 + SIGVTALRM, End::kAsNormal},
      {"SIGPROF", [](TmuxSession& s) { s.Signal(SIGPROF); }, 128 + SIGPROF, End::kAsNormal},
      {"SIGRTMIN", [](TmuxSession& s) { s.Signal(SIGRTMIN); }, 128 + SIGRTMIN, End::kAsNormal},
      // Stopped and continued as a job-control shell does it (SIGTSTP, then
      // SIGCONT at fg): the program goes on with its screen whole, and
      // ends at the next stop signal. The shell in the pane has no job
      // control, so the system may let the program run on at SIGTSTP;
      // either way the screen must be as it was once SIGCONT has come.
      {"SIGTSTP and SIGCONT, then SIGTERM",
       [](TmuxSession& s) {
         const std::string before = s.StableSnapshot();
         const pid_t pid = s.ProgramPid();
         s.Signal(SIGTSTP);
         // SIGCONT would throw away a SIGTSTP not yet taken: wait for that.
         const auto tstp_pending = [pid] {
           const std::string status = ReadText("/proc/" + std::to_string(pid) + "/status");
           for (const std::string field : {"\nSigPnd:", "\nShdPnd:"}) {
             const std::size_t at = status.find(field);
             if (at != std::string::npos &&
                 ((std::stoull(status.substr(at + field.size()), nullptr, 16) >> (SIGTSTP - 1)) &
                  1) != 0) {
               return true;
             }
           }
           return false;
         };
         for (const auto deadline = Clock::now() + kWaitTimeout; tstp_pending();) {
           if (Clock::now() >= deadline) throw HarnessError("SIGTSTP was never taken");
           std::this_thread::sleep_for(std::chrono::milliseconds(5));
         }
         s.Signal(SIGCONT);
         s.WaitForSnapshot(before);
         EXPECT_EQ(s.StableSnapshot(), before);
         s.Signal(SIGTERM);
       },
       128 + SIGTERM, End::kAsNormal},
      {"the window closed", [](TmuxSession& s) { s.CloseTerminal(); }, 1, End::kTerminalGone},
      // Both arrive together while the program is held: the first is noted,
      // the second, still pending, ends the process at once.
      {"a second stop signal before the first is acted on",
       [](TmuxSession& s) {
         s.Signal(SIGSTOP);
         WaitUntilStopped(s.ProgramPid());
         s.Signal(SIGINT);
         s.Signal(SIGTERM);
         s.Signal(SIGCONT);
       },
       128 + SIGTERM, End::kAtOnce},
  };
  for (const ScreenCase& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    if (NotBuilt(screen)) continue;
    for (const Stop& stop : stops) {
      SCOPED_TRACE(stop.name);
      WorkDir work;
      const std::set<std::string> files = FileNames(work.dir());
      ShellRun run = Start(work, screen);
      screen.reach(*run.session);
      run.session->StableSnapshot();
      const Capture shown = run.session->Screen();

      stop.act(*run.session);
      EXPECT_EQ(run.session->WaitForExit(), stop.status);
      EXPECT_EQ(FileNames(work.dir()), files) << "files made or left behind";
      if (stop.end == End::kTerminalGone) continue;

      ExpectTerminalGivenBack(run, stop.end == End::kAtOnce);
      // The last screen stays readable. After a normal end it is printed
      // on the shell's screen; at once, it stays on the program's screen,
      // moved up by the line feed that gives the shell a fresh row.
      std::vector<std::string> expected = shown.rows;
      expected.resize(25);
      if (stop.end == End::kAtOnce) {
        expected.erase(expected.begin());
      } else {
        expected = WithoutTrailingEmptyRows(expected);
      }
      expected.push_back(kShellMark);
      EXPECT_EQ(Joined(WithoutTrailingEmptyRows(run.session->ScreenAndHistory().rows)),
                Joined(expected));
    }
  }
}

// --- A window too small ----------------------------------------------------------

std::string SizeNotice(int width, int height) {
  return "This program needs a terminal of at least 80 columns and 25 rows; this one has " +
         std::to_string(width) + " x " + std::to_string(height) +
         ". Make the window larger, or press Esc to leave.";
}

// The screen's text as one line, its rows joined by blanks.
std::string Flowed(const Capture& screen) {
  std::string out;
  for (const std::string& row : screen.rows) {
    if (row.empty()) continue;
    if (!out.empty()) out += ' ';
    out += row;
  }
  return out;
}

TEST(Terminal, AWindowTooSmallGetsTheNoticeAndTheScreenBackWhenItGrows) {
  struct Size {
    int width;
    int height;
  };
  // Each shrinks the window in one or more steps and then gives it back its
  // 80 x 25.
  const std::vector<std::vector<Size>> shrinks = {
      {{79, 25}},
      {{80, 24}},
      {{40, 10}, {79, 24}},
  };
  for (const ScreenCase& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    if (NotBuilt(screen)) continue;
    WorkDir work;
    ShellRun run = Start(work, screen);
    TmuxSession& session = *run.session;
    screen.reach(session);
    const std::string before = session.StableSnapshot();
    const Capture shown = session.Screen();

    for (const auto& steps : shrinks) {
      for (const Size& size : steps) {
        const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height);
        SCOPED_TRACE(what);
        session.Resize(size.width, size.height);
        session.WaitUntil("the notice that " + what + " is too small", [&](const Capture& c) {
          return Flowed(c) == SizeNotice(size.width, size.height);
        });
      }
      session.Resize(80, 25);
      session.WaitForSnapshot(before);
    }
    // A larger window shows the same screen in its top left corner.
    session.Resize(100, 30);
    session.WaitUntil("the screen in a 100 x 30 window", [&](const Capture& c) {
      return Joined(WithoutTrailingEmptyRows(c.rows)) ==
             Joined(WithoutTrailingEmptyRows(shown.rows));
    });
    session.Resize(80, 25);
    session.WaitForSnapshot(before);
  }
}

// --- Other terminal types and the C locale -------------------------------------

struct BoxGlyphs {
  std::string top_left, across, top_right, down, bottom_left, bottom_right, pointer;
};
const BoxGlyphs kLineDrawing{"╔", "═", "╗", "║", "╚", "╝", "►"};
const BoxGlyphs kAsciiFallback{"+", "=", "+", "|", "+", "+", ">"};

const std::vector<std::string> kMenuItems = {
    "ENTER a setup file",  "CHANGE player data",
    "DRAFT fantasy teams", "PREPARE a diskette for submission",
    "GENERATE reports",    "PRINT reports that were filed",
    "System utilities",
};

// HOMEBASE's main menu for SAMPLE, the pointer on item `pointer`.
std::vector<std::pair<int, std::string>> MainMenuRows(const BoxGlyphs& g, int pointer) {
  const std::string margin(21, ' ');
  std::string across;
  for (int i = 0; i < 34; ++i) across += g.across;
  std::vector<std::pair<int, std::string>> rows = {
      {3, std::string(32, ' ') + "DRAFTING MENU"},
      {5, margin + g.top_left + across + g.top_right},
  };
  for (int i = 1; i <= 7; ++i) {
    std::string item = kMenuItems[static_cast<std::size_t>(i - 1)];
    item.resize(33, ' ');
    rows.emplace_back(5 + i, margin + g.down + (i == pointer ? g.pointer : " ") + item + g.down);
  }
  rows.emplace_back(13, margin + g.bottom_left + across + g.bottom_right);
  rows.emplace_back(20, Centred("Current setup filename is: SAMPLE"));
  rows.emplace_back(25, Centred("Use F1 for help : (Esc)ape to exit : Space bar to select"));
  return rows;
}

TEST(Terminal, OtherTerminalTypesAndTheCLocaleDrawAUsableMainMenu) {
  struct Case {
    const char* name;
    std::vector<std::string> env;
    const BoxGlyphs& glyphs;
  };
  const std::vector<Case> cases = {
      // Eight colours, no alternate screen.
      {"TERM=linux", {"TERM=linux"}, kLineDrawing},
      // No colours, no alternate screen, padding in its control strings.
      {"TERM=vt100", {"TERM=vt100"}, kLineDrawing},
      // No character set beyond ASCII.
      {"LANG=C", {"LANG=C", "LC_ALL="}, kAsciiFallback},
      {"TERM=vt100 and LANG=C", {"TERM=vt100", "LANG=C", "LC_ALL="}, kAsciiFallback},
  };
  const ScreenCase menu{"HOMEBASE", "homebase", {"SAMPLE.CRL"}, nullptr};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkDir work;
    ShellRun run = Start(work, menu, c.env);
    TmuxSession& session = *run.session;
    session.WaitForRows(MainMenuRows(c.glyphs, 1));
    session.Press("Down");
    Capture screen = session.WaitForRows(MainMenuRows(c.glyphs, 2));
    if (&c.glyphs == &kAsciiFallback) {
      for (const std::string& row : screen.rows) {
        EXPECT_TRUE(std::all_of(row.begin(), row.end(),
                                [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
            << "not ASCII: " << row;
      }
    }

    session.PressEscape();
    EXPECT_EQ(session.WaitForExit(), 0);
    const Capture pane = WaitForShellMark(session);
    const int farewell = pane.Find("SO LONG FOR NOW");
    EXPECT_EQ(pane.Column(farewell, "SO LONG FOR NOW"), 32) << pane.Show();
    EXPECT_EQ(pane.Row(farewell - 1),
              Centred("    COPY SAMPLE.* d:   (where d is the destination drive)"))
        << pane.Show();
    ExpectTerminalGivenBack(run, false);
  }
}

TEST(Terminal, KeysTheTerminalDescriptionDoesNotKnowAreIgnored) {
  // Under TERM=xterm the Home key that tmux sends is not xterm's; the
  // others are sequences no terminal description has. Each must leave the
  // menu as it is, with nothing of it read as Escape or as letters.
  struct Case {
    const char* name;
    std::function<void(TmuxSession&)> press;
  };
  const std::vector<Case> cases = {
      {"Home", [](TmuxSession& s) { s.Press("Home"); }},
      {"ESC [ 99 ~", [](TmuxSession& s) { s.Type("\x1b[99~"); }},
      {"ESC [ 1 ; 3 z", [](TmuxSession& s) { s.Type("\x1b[1;3z"); }},
      {"ESC O z", [](TmuxSession& s) { s.Type("\x1bOz"); }},
  };
  const ScreenCase menu{"HOMEBASE", "homebase", {"SAMPLE.CRL"}, nullptr};
  WorkDir work;
  ShellRun run = Start(work, menu, {"TERM=xterm"});
  TmuxSession& session = *run.session;
  session.WaitForRows(MainMenuRows(kLineDrawing, 1));
  int pointer = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press(session);
    session.Press("Down");
    session.WaitForRows(MainMenuRows(kLineDrawing, ++pointer));
    EXPECT_FALSE(session.Ended());
  }
  session.PressEscape();
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace zolp::e2e
