// The harness itself: a draft that never reaches its stop fails within its
// time limit, one that goes round in circles fails at once, and a test
// process that is killed leaves no tmux server behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/draft_driver.h"
#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

TmuxSession::Options Options(const WorkDir& work, std::vector<std::string> command) {
  TmuxSession::Options options;
  options.command = std::move(command);
  options.work = &work;
  return options;
}

// Shell functions for a stand-in program: `show ROW TEXT` clears the screen
// and writes the text on the row, `key` reads one byte of a key press into
// k, in hexadecimal ("20" for Space); the program ends, as the suite's
// programs do, when its terminal is gone.
const std::string kScreens =
    "stty raw -echo; "
    "show() { printf '\\033[H\\033[2J\\033[%d;1H%s' \"$1\" \"$2\"; }; "
    "key() { k=$(dd bs=1 count=1 2>/dev/null | od -An -tx1 | tr -d ' \\n'); "
    "[ -n \"$k\" ] || exit 0; }; ";

TEST(Harness, ADraftThatNeverReachesItsStopFailsFast) {
  struct Case {
    const char* name;
    std::string program;
    std::chrono::milliseconds time_limit;
    std::string failure;
  };
  const std::vector<Case> cases = {
      // The menu, the name, a notice, and the menu again: what a draft file
      // that cannot be continued does.
      {"round in circles",
       kScreens + "while :; do "
                  "  show 24 'Pick the League by moving the pointer'; "
                  "  until key; [ $k = 20 ]; do :; done; "
                  "  show 24 'Enter a filename for this draft'; "
                  "  until key; [ $k = 0d ]; do :; done; "
                  "  show 24 'Hit any key to continue'; key; "
                  "done",
       kPlayTimeout, "the draft came back to \"league\" before \"complete\""},
      // A new screen every time, the end never.
      {"endless computer picks",
       kScreens + "n=1; while :; do "
                  "  show 24 \"The computer picks number $n\"; "
                  "  printf '\\033[25;1HHit a key to acknowledge'; key; n=$((n + 1)); "
                  "done",
       std::chrono::milliseconds(1000), "no \"complete\" within 1000 ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkDir work;
    TmuxSession session(Options(work, {"/bin/sh", "-c", c.program}));
    DraftDriver driver(session);
    driver.time_limit = c.time_limit;
    const auto start = Clock::now();
    try {
      driver.PlayUntil({"complete"});
      ADD_FAILURE() << "the driver came back without its stop";
    } catch (const HarnessError& e) {
      EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
    }
    EXPECT_LT(Clock::now() - start, c.time_limit + kWaitTimeout);
  }
}

// Whether the process has ended (a zombie has).
bool Gone(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::stringstream stat;
  stat << in.rdbuf();
  const std::string text = stat.str();
  const std::size_t paren = text.rfind(')');
  return !in || paren == std::string::npos || text.compare(paren, 3, ") Z") == 0;
}

TEST(Harness, ATestProcessKilledLeavesNoTmuxServerBehind) {
  WorkDir work;
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  // The test process stands in for one that ctest kills at its timeout:
  // no destructor of its runs. Its program, like the suite's, ends when its
  // terminal goes.
  const pid_t test = fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    close(report[0]);
    try {
      TmuxSession session(Options(work, {"cat"}));
      const std::string pids = session.Display("#{pid} #{pane_pid} #{socket_path}") + "\n";
      if (write(report[1], pids.data(), pids.size()) != static_cast<ssize_t>(pids.size())) {
        _exit(1);
      }
      for (;;) pause();
    } catch (...) {
      _exit(1);
    }
  }
  close(report[1]);
  std::string pids;
  pollfd ready{report[0], POLLIN, 0};
  const auto deadline = Clock::now() + kWaitTimeout;
  while (pids.find('\n') == std::string::npos && Clock::now() < deadline &&
         poll(&ready, 1, 100) >= 0) {
    char buf[64];
    const ssize_t n = read(report[0], buf, sizeof buf);
    if (n == 0) break;
    if (n > 0) pids.append(buf, static_cast<std::size_t>(n));
  }
  close(report[0]);
  kill(test, SIGKILL);
  waitpid(test, nullptr, 0);
  std::istringstream in(pids);
  std::string server, pane, socket;
  ASSERT_TRUE(in >> server >> pane >> socket) << "the session did not start: \"" << pids << "\"";

  const auto cleared = [&] { return Gone(server) && Gone(pane) && !fs::exists(socket); };
  while (!cleared() && Clock::now() < deadline + kWaitTimeout) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(Gone(server)) << "the tmux server " << server << " outlived its test";
  EXPECT_TRUE(Gone(pane)) << "the pane's shell " << pane << " outlived its test";
  EXPECT_FALSE(fs::exists(socket)) << "the tmux server's socket " << socket << " was left behind";
  if (!Gone(server)) kill(std::stoi(server), SIGTERM);
  fs::remove(socket);
}

}  // namespace
}  // namespace zolp::e2e
