// Every path that writes, killed in the middle: each run goes on in a child
// process on its own copy of the test machine. The parent kills the child
// with SIGKILL after a random delay within the time a whole run takes, or
// the file size limit kills it in the middle of the write that crosses a
// random size. Afterwards every file is the old one or the new one (a file
// of records record by record), and the next run of the same path works
// and leaves no temporary behind. Delays and sizes come from a fixed seed,
// printed, so that a failure can be had again (ZOLP_KILL_SEED sets another).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "tests/crash/write_paths.h"

namespace zolp::crash {
namespace {

using Clock = std::chrono::steady_clock;
using testing::TestMachine;

constexpr unsigned kSeed = 19900501;
constexpr int kKillsPerPath = 40;
constexpr int kCutsPerPath = 20;

unsigned Seed() {
  const char* given = std::getenv("ZOLP_KILL_SEED");
  return given != nullptr && *given != '\0'
             ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
             : kSeed;
}

/// Runs the path in a child process and kills the child with SIGKILL
/// `delay` after it was started, unless it has ended by then. Returns true
/// when the kill ended it, and the time the child ran.
bool RunKilled(const WritePath& path, TestMachine& t, Clock::duration delay, Clock::duration* ran) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    try {
      RunPath(path, t);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  // A busy wait: a sleep would round the delay up to the scheduler's tick.
  int status = 0;
  pid_t ended = 0;
  while (ended == 0 && Clock::now() - start < delay) ended = ::waitpid(pid, &status, WNOHANG);
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (ran != nullptr) *ran = Clock::now() - start;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// What the kills of one path left behind.
struct Outcomes {
  int killed = 0, all_old = 0, between = 0, all_new = 0, pieces = 0;

  std::string Text() const {
    return std::to_string(killed) + " ended by the kill: " + std::to_string(all_old) +
           " with every file old, " + std::to_string(between) + " between, " +
           std::to_string(all_new) + " with every file new; " + std::to_string(pieces) +
           " left a temporary";
  }
};

/// Checks the files a killed run left, then runs the path again to its end
/// on them: this process still holds the keys the child used.
void CheckAfterKill(const WritePath& path, const Expected& expected, TestMachine& t,
                    Outcomes& outcomes) {
  const FileCount files = CheckFiles(path, expected, t, /*temporaries_allowed=*/true);
  const int watched = static_cast<int>(path.watched.size());
  ++(files.old_files == watched   ? outcomes.all_old
     : files.new_files == watched ? outcomes.all_new
                                  : outcomes.between);
  outcomes.pieces += !Temporaries(t).empty();

  if (path.next_run_differs) {
    EXPECT_EQ(NextStartProblem(t), std::nullopt);
    return;
  }
  RunResult again = RunPath(path, t);
  ASSERT_TRUE(again.end.has_value());
  EXPECT_EQ(again.end->program, "");
  EXPECT_EQ(again.end->exit_status, 0);
  EXPECT_EQ(Differences(FilesOf(t), expected.files_after), std::vector<std::string>{});
  EXPECT_EQ(Temporaries(t), std::vector<std::string>{});
}

class KillTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  const WritePath& path() const { return WritePaths()[GetParam()]; }
  unsigned seed() const { return Seed() + static_cast<unsigned>(GetParam()); }
};

TEST_P(KillTest, KilledAtRandomMomentsEveryFileIsOldOrNewAndTheNextRunWorks) {
  const Expected expected = ExpectedContents(path());

  // How long a whole run takes in a child that nobody kills (the median of
  // a few, so that one slow run does not send most kills past the end).
  std::vector<Clock::duration> runs;
  for (int i = 0; i < 5; ++i) {
    TestMachine t;
    path().prepare(t);
    Clock::duration ran{};
    ASSERT_FALSE(RunKilled(path(), t, std::chrono::seconds(20), &ran));
    runs.push_back(ran);
  }
  std::sort(runs.begin(), runs.end());
  const auto window_us = std::chrono::duration_cast<std::chrono::microseconds>(runs[2]).count();
  std::mt19937 random(seed());
  std::uniform_int_distribution<long> delay_us(0, window_us);

  Outcomes outcomes;
  for (int kill = 1; kill <= kKillsPerPath; ++kill) {
    const long delay = delay_us(random);
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay) + " us, seed " +
                 std::to_string(seed()));
    TestMachine t;
    path().prepare(t);
    outcomes.killed += RunKilled(path(), t, std::chrono::microseconds(delay), nullptr);
    CheckAfterKill(path(), expected, t, outcomes);
  }
  // The delays lie within the time a whole run takes, so most kills land
  // while the run goes on (from half to all of them, on a busy machine as
  // on an idle one); a kill after the end tests nothing.
  EXPECT_GE(outcomes.killed, kKillsPerPath / 4) << "too few kills landed: " << outcomes.Text();
  std::cout << path().name << ": seed " << seed() << ", " << kKillsPerPath << " SIGKILLs within "
            << window_us << " us, " << outcomes.Text() << "\n";
}

using CutTest = KillTest;

// A kill by the clock seldom falls inside a write. The file size limit
// kills the run in the middle of the write that crosses it: every such kill
// cuts a replacement short. (A record rewritten in place is left out: the
// limit would cut its one write in two, which no kill can do.)
TEST_P(CutTest, CutOffMidWriteEveryFileIsOldOrNewAndTheNextRunWorks) {
  const Expected expected = ExpectedContents(path());
  std::size_t largest = 0;
  for (const std::optional<std::string>& after : expected.after) {
    largest = std::max(largest, after ? after->size() : 0);
  }
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> limit_bytes(1, largest - 1);

  Outcomes outcomes;
  for (int kill = 1; kill <= kCutsPerPath; ++kill) {
    const std::size_t limit = limit_bytes(random);
    SCOPED_TRACE("cut " + std::to_string(kill) + " at " + std::to_string(limit) + " bytes, seed " +
                 std::to_string(seed()));
    TestMachine t;
    path().prepare(t);
    const pid_t killed = testing::KilledMidWrite(limit, [&] {
      try {
        RunPath(path(), t);
      } catch (...) {
      }
    });
    EXPECT_NE(killed, -1) << "no write crossed the limit";
    outcomes.killed += killed != -1;
    CheckAfterKill(path(), expected, t, outcomes);
  }
  EXPECT_EQ(outcomes.pieces, kCutsPerPath) << "every cut falls inside a replacement";
  std::cout << path().name << ": seed " << seed() << ", " << kCutsPerPath
            << " cuts by the file size limit below " << largest << " bytes, " << outcomes.Text()
            << "\n";
}

std::string PathName(const ::testing::TestParamInfo<std::size_t>& info) {
  return WritePaths()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Paths, KillTest, ::testing::Range<std::size_t>(0, WritePaths().size()),
                         PathName);

/// The paths that write only whole files (by replacement), not records or
/// lines added one at a time.
std::vector<std::size_t> ReplacingPaths() {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < WritePaths().size(); ++i) {
    const std::vector<Watched>& watched = WritePaths()[i].watched;
    if (std::none_of(watched.begin(), watched.end(),
                     [](const Watched& w) { return w.record_length > 0 || w.draft_lines; })) {
      indices.push_back(i);
    }
  }
  return indices;
}

INSTANTIATE_TEST_SUITE_P(Paths, CutTest, ::testing::ValuesIn(ReplacingPaths()), PathName);

}  // namespace
}  // namespace zolp::crash
