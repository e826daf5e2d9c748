#include "platform/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/test_machine.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class PrinterTest : public ::testing::Test {
 protected:
  /// A printer for the ZOLP_PRINTER setting (none when nullopt).
  static std::unique_ptr<Printer> Make(std::optional<std::string> setting,
                                       PrinterTimeouts timeouts = {}) {
    EnvLookup env = [setting](const std::string& variable) -> std::optional<std::string> {
      if (variable == "ZOLP_PRINTER") return setting;
      return std::nullopt;
    };
    return MakeSystemPrinter(env, timeouts);
  }

  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  static double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  testing::TempDir temp_;
  const fs::path& dir_ = temp_.path();
};

const std::string kLargeJob(4 << 20, 'x');

TEST_F(PrinterTest, FileTargetAppendsEveryJob) {
  fs::path out = dir_ / "lpt1.txt";
  auto printer = Make("file:" + out.string());
  EXPECT_EQ(printer->EndJob(), 0);  // no job yet
  EXPECT_FALSE(fs::exists(out));    // nothing opened before the first bytes
  EXPECT_EQ(printer->Send("PAGE 1\r\n"), 0);
  EXPECT_EQ(printer->Send("\f"), 0);
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(printer->Send("PAGE 2\r\n"), 0);
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(Get(out), "PAGE 1\r\n\fPAGE 2\r\n");

  // A second printer adds to what is there.
  auto again = Make("file:" + out.string());
  EXPECT_EQ(again->Send("PAGE 3\r\n"), 0);
  again.reset();
  EXPECT_EQ(Get(out), "PAGE 1\r\n\fPAGE 2\r\nPAGE 3\r\n");
}

TEST_F(PrinterTest, FileTargetThatCannotBeOpenedIsAFault) {
  auto printer = Make("file:" + (dir_ / "no" / "such" / "dir").string());
  EXPECT_EQ(printer->Send("x"), dos::kDeviceFault);
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(Make("file:")->Send("x"), dos::kDeviceFault);
}

TEST_F(PrinterTest, CommandIsSplitAtBlanksAndFedOnItsInput) {
  fs::path out = dir_ / "spool.txt";
  auto printer = Make("  tee \t -a  " + out.string() + " ");
  EXPECT_EQ(printer->Send("LINE 1\r\n"), 0);
  EXPECT_EQ(printer->Send(kLargeJob), 0);
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(Get(out), "LINE 1\r\n" + kLargeJob);
  EXPECT_EQ(printer->Send("LINE 2\r\n"), 0);  // a new job of the same command
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(Get(out), "LINE 1\r\n" + kLargeJob + "LINE 2\r\n");
}

TEST_F(PrinterTest, CommandThatSucceeds) {
  auto printer = Make("cat");
  EXPECT_EQ(printer->Send("LINE\r\n"), 0);
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(printer->EndJob(), 0);
}

TEST_F(PrinterTest, FailingCommandsAreFaults) {
  struct Case {
    const char* name;
    const char* command;
  } cases[] = {
      {"exits non-zero", "false"},
      {"cannot start", "zolp-no-such-printer-command"},
      {"not a program", "/dev/null"},
      {"exits non-zero after reading", "cat /zolp/no/such/file -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto printer = Make(c.command);
    // The fault shows at the Send, or at the latest when the job ends.
    int sent = printer->Send("LINE\r\n");
    int ended = printer->EndJob();
    EXPECT_TRUE(sent == dos::kDeviceFault || ended == dos::kDeviceFault)
        << "Send " << sent << ", EndJob " << ended;
    EXPECT_TRUE(sent == 0 || sent == dos::kDeviceFault) << sent;
  }
  auto missing = Make("zolp-no-such-printer-command");
  EXPECT_EQ(missing->Send("x"), dos::kDeviceFault);
  EXPECT_EQ(missing->Send("x"), dos::kDeviceFault);  // tried again, still missing
}

// Without SIGPIPE ignored the test program itself would die here.
TEST_F(PrinterTest, CommandThatStopsReadingIsAFaultNotAHang) {
  auto printer = Make("head -c 1", {.write_ms = 20000, .exit_ms = 20000});
  auto start = Clock::now();
  EXPECT_EQ(printer->Send(kLargeJob), dos::kDeviceFault);
  EXPECT_EQ(printer->EndJob(), 0);  // the failed Send has ended the job
  EXPECT_LT(SecondsSince(start), 10.0);
  // The next job starts the command afresh.
  EXPECT_EQ(printer->Send("x"), 0);
  EXPECT_EQ(printer->EndJob(), 0);
}

TEST_F(PrinterTest, StuckCommandTimesOut) {
  PrinterTimeouts quick{.write_ms = 300, .exit_ms = 300};
  {
    // Never reads: the pipe fills and the Send gives up.
    auto printer = Make("sleep 30", quick);
    auto start = Clock::now();
    EXPECT_EQ(printer->Send(kLargeJob), dos::kDeviceTimeout);
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_EQ(printer->EndJob(), 0);
  }
  {
    // Takes the bytes but never ends: EndJob gives up and stops it.
    auto printer = Make("sleep 30", quick);
    EXPECT_EQ(printer->Send("LINE\r\n"), 0);
    auto start = Clock::now();
    EXPECT_EQ(printer->EndJob(), dos::kDeviceFault);
    EXPECT_LT(SecondsSince(start), 5.0);
  }
  {
    // Destroyed in the middle of a job: no wait beyond the limit.
    auto start = Clock::now();
    auto printer = Make("sleep 30", quick);
    EXPECT_EQ(printer->Send("LINE\r\n"), 0);
    printer.reset();
    EXPECT_LT(SecondsSince(start), 5.0);
  }
}

}  // namespace
}  // namespace zolp
