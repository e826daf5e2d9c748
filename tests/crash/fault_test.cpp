// Every file operation of every path that writes fails in turn, as a full
// disk, a write-protected disk and a media error: the user is told in plain
// words, each file is the old one or the new one, nothing half-written or
// temporary is left, and the suite goes back to HOMEBASE (the submission
// diskette ends the suite with its own report instead).
#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>

#include "common/error_handler.h"
#include "tests/crash/write_paths.h"

namespace zolp::crash {
namespace {

using testing::TestMachine;

struct Fault {
  int err;
  const char* name;
};
constexpr Fault kFaults[] = {{ENOSPC, "ENOSPC"}, {EACCES, "EACCES"}, {EIO, "EIO"}};

bool ScreenHas(const TestMachine& t, int row, const std::string& text) {
  return testing::RowOf(t.m.screen.image(), row).find(text) != std::string::npos;
}

class WritePathTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  const WritePath& path() const { return WritePaths()[GetParam()]; }
};

TEST_P(WritePathTest, WithoutAFaultEveryWatchedFileChanges) {
  TestMachine t;
  path().prepare(t);
  std::vector<std::optional<std::string>> before;
  for (const Watched& w : path().watched) before.push_back(ContentOf(t, w));
  RunResult result = RunPath(path(), t);
  ASSERT_TRUE(result.end.has_value());
  EXPECT_EQ(result.end->program, "");
  EXPECT_EQ(result.end->exit_status, 0);
  EXPECT_EQ(t.term.pending(), 0u) << "keys left over";
  EXPECT_TRUE(result.menu_on_return);
  EXPECT_TRUE(result.setup_kept);
  for (std::size_t i = 0; i < path().watched.size(); ++i) {
    SCOPED_TRACE(path().watched[i].path);
    std::optional<std::string> now = ContentOf(t, path().watched[i]);
    ASSERT_TRUE(now.has_value());
    EXPECT_NE(now, before[i]);
  }
  EXPECT_TRUE(Temporaries(t).empty());
}

TEST_P(WritePathTest, EachFileOperationFailsInTurn) {
  const WritePath& p = path();
  const Expected expected = ExpectedContents(p);
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    const int number = DosErrorFromErrno(fault.err);
    const std::string notice = ErrorText(number, 0);
    std::vector<std::string> wrong_notices{" at line "};
    for (const Fault& other : kFaults) {
      if (other.err != fault.err) {
        wrong_notices.push_back(ErrorText(DosErrorFromErrno(other.err), 0));
      }
    }
    int told = 0, reported = 0, probed = 0, absorbed = 0;
    RunResult result;
    const int walked = testing::FailEachOperation(
        fault.err, p.prepare,
        [&](TestMachine& t) {
          result = RunResult{};  // what stays when the run breaks off
          result = RunPath(p, t);
        },
        [&](TestMachine& t, int n) {
          SCOPED_TRACE("operation " + std::to_string(n));
          const FileCount files = CheckFiles(p, expected, t, /*temporaries_allowed=*/false);
          const bool all_new = files.new_files == static_cast<int>(p.watched.size());
          for (const std::string& wrong : wrong_notices) {
            EXPECT_FALSE(t.term.Seen(20, wrong)) << wrong;
            EXPECT_FALSE(ScreenHas(t, 9, wrong)) << wrong;
          }

          const bool handler = t.term.Seen(20, notice);
          const bool report = p.ends_suite_on_failure && ScreenHas(t, 9, notice);
          bool probe = false;
          for (const auto& [row, text] : p.probe_notices) probe = probe || t.term.Seen(row, text);
          if (handler) {
            ++told;
            // Back at HOMEBASE, whose main menu is there, and on to the
            // farewell and a normal end.
            ASSERT_TRUE(result.end.has_value());
            EXPECT_GE(result.homebase_returns, 1);
            EXPECT_TRUE(result.menu_on_return);
            EXPECT_TRUE(result.setup_kept);
            EXPECT_EQ(result.end->program, "");
            EXPECT_EQ(result.end->exit_status, 0);
            EXPECT_TRUE(ScreenHas(t, 24, "SO LONG FOR NOW"));
            EXPECT_TRUE(t.m.screen.cursor_visible());
          } else if (report) {
            ++reported;
            ASSERT_TRUE(result.end.has_value());
            EXPECT_EQ(result.homebase_returns, 0);
            EXPECT_EQ(result.end->program, "");
            EXPECT_EQ(result.end->exit_status, 1);
            EXPECT_TRUE(
                ScreenHas(t, 5, "The submission diskette is not ready - ZOLP has stopped."));
            EXPECT_TRUE(t.m.screen.cursor_visible());
          } else if (probe) {
            // A quiet probe took the file for a missing one, and said so.
            ++probed;
          } else {
            // Nobody was told: then nothing may have been lost either.
            ++absorbed;
            EXPECT_TRUE(all_new) << "a change was lost without a word";
            ASSERT_TRUE(result.end.has_value());
            EXPECT_EQ(result.end->program, "");
            EXPECT_EQ(result.end->exit_status, 0);
          }
        });
    EXPECT_GT(told + reported, 0) << "no failure was ever told";
    std::cout << p.name << " " << fault.name << ": " << walked << " operations failed in turn, "
              << told << " told by the error handler, " << reported << " by the diskette's report, "
              << probed << " by a probe's notice, " << absorbed << " without harm\n";
  }
}

std::string PathName(const ::testing::TestParamInfo<std::size_t>& info) {
  return WritePaths()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Paths, WritePathTest,
                         ::testing::Range<std::size_t>(0, WritePaths().size()), PathName);

}  // namespace
}  // namespace zolp::crash
