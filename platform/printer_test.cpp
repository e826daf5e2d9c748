#include "platform/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/stop_signal.h"
#include "platform/test_machine.h"
#include "platform/test_process.h"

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

  /// A shell script in the test directory, for a printer command; returns
  /// its path.
  std::string Script(const std::string& name, const std::string& body) const {
    const fs::path path = dir_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }

  /// The pid a script wrote to the file `name` as it started.
  pid_t PidIn(const std::string& name) const {
    for (int i = 0; i < 500 && Get(dir_ / name).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return static_cast<pid_t>(std::atoi(Get(dir_ / name).c_str()));
  }

  /// Sends a report of 6,225 bytes line by line and ends the job: the
  /// results of the Sends that failed, then of EndJob.
  static std::vector<int> PrintReport(Printer& printer) {
    std::vector<int> results;
    for (int line = 0; line < 75; ++line) {
      if (int rc = printer.Send(std::string(81, 'r') + "\r\n")) results.push_back(rc);
    }
    results.push_back(printer.EndJob());
    return results;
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

TEST_F(PrinterTest, JobCountsOnlyWhenTheCommandTookAllOfItAndSucceeded) {
  struct Case {
    const char* name;
    std::string command;
    std::string fault;  // FaultText afterwards; empty when printed
  };
  const std::string cannot = "zolp-no-such-printer-command";
  const std::string status = Script("status.sh", "cat >/dev/null; exit 3");
  const std::string killed = Script("killed.sh", "cat >/dev/null; kill -KILL $$");
  const std::vector<Case> cases = {
      {"takes it all", "cat", ""},
      {"reads 10 of 6,225 bytes and exits 0", "head -c 10",
       "The printer command head stopped before it had taken the whole printout"},
      {"reads nothing and exits 0", "true",
       "The printer command true stopped before it had taken the whole printout"},
      {"takes it all and exits 3", status,
       "The printer command " + status + " ended with status 3"},
      {"takes it all and is killed", killed,
       "The printer command " + killed + " was ended by signal 9 (Killed)"},
      {"cannot start", cannot,
       "The printer command " + cannot + " could not be started (No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto printer = Make(c.command);
    const std::vector<int> results = PrintReport(*printer);
    if (c.fault.empty()) {
      EXPECT_EQ(results, std::vector<int>{0});
    } else {
      // One fault for the job, at a Send or at its end; a Send that failed
      // is reported by that Send alone.
      EXPECT_EQ(results.front(), dos::kDeviceFault);
      EXPECT_EQ(results.back(), results.size() == 1 ? dos::kDeviceFault : 0);
    }
    EXPECT_EQ(printer->FaultText(), c.fault);
  }
}

TEST_F(PrinterTest, AFailedJobStartsNothingMoreUntilItEnds) {
  // Starts, takes nothing and ends: the first Send of a big job fails.
  fs::path starts = dir_ / "starts";
  auto printer = Make(Script("once.sh", "echo started >> " + starts.string()));
  EXPECT_EQ(printer->Send(kLargeJob), dos::kDeviceFault);
  for (int line = 0; line < 5; ++line) EXPECT_EQ(printer->Send("LINE\r\n"), dos::kDeviceFault);
  EXPECT_EQ(Get(starts), "started\n");
  EXPECT_EQ(printer->EndJob(), 0);  // the fault was reported already
  // The next job starts the command again, and fails again (at the Send
  // when the command has ended by then).
  const int sent = printer->Send("LINE\r\n");
  const int ended = printer->EndJob();
  EXPECT_EQ(sent == 0 ? ended : sent, dos::kDeviceFault);
  EXPECT_EQ(Get(starts), "started\nstarted\n");
}

TEST_F(PrinterTest, WaitHookCanCancelTheJob) {
  struct Case {
    const char* name;
    bool at_end;  // the command waits at the end of the job, not for bytes
    bool throws;  // the hook throws instead of saying stop
  };
  const Case cases[] = {
      {"while the pipe is full", false, false},
      {"while the command ends", true, false},
      {"by an exception from the hook", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_ / "pid");
    auto printer =
        Make(Script("stuck.sh", "echo $$ > " + (dir_ / "pid").string() + "; exec sleep 30"));
    int asked = 0;
    printer->SetWaitHook([&] {
      if (++asked < 3) return true;
      if (c.throws) throw StopSignal{SIGTERM};
      return false;
    });
    auto start = Clock::now();
    int rc = 0;
    bool thrown = false;
    try {
      rc = c.at_end ? (printer->Send("LINE\r\n"), printer->EndJob()) : printer->Send(kLargeJob);
    } catch (const StopSignal& stop) {
      thrown = stop.signal == SIGTERM;
    }
    const double seconds = SecondsSince(start);
    EXPECT_EQ(asked, 3);
    EXPECT_GE(seconds, 0.1);  // asked about every 50 ms
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(thrown, c.throws);
    EXPECT_EQ(rc, c.throws ? 0 : kPrinterCancelled);
    EXPECT_TRUE(testing::ProcessEnded(PidIn("pid"), std::chrono::seconds(2)));
    if (!c.throws) {
      EXPECT_EQ(printer->FaultText(), "Printing was cancelled; the printer command " +
                                          (dir_ / "stuck.sh").string() + " was stopped");
    }
    if (!c.at_end && !c.throws) {
      EXPECT_EQ(printer->Send("LINE\r\n"), kPrinterCancelled);  // at once, not asking again
      EXPECT_EQ(asked, 3);
      EXPECT_EQ(printer->EndJob(), 0);
    }
  }
}

TEST_F(PrinterTest, StopSignalWhileWaitingKillsTheCommand) {
  const std::string script =
      Script("stuck.sh", "echo $$ > " + (dir_ / "pid").string() + "; exec sleep 30");
  const int status = testing::RunInChild([&] {
    InstallStopSignalHandlers(nullptr);
    auto printer = Make(script);
    // The signal arrives while the printer waits for the command.
    printer->SetWaitHook([] { return ::raise(SIGTERM) == 0; });
    try {
      printer->Send(kLargeJob);
      return 1;
    } catch (const StopSignal& stop) {
      if (stop.signal != SIGTERM) return 2;
    }
    if (!testing::ProcessEnded(PidIn("pid"), std::chrono::seconds(2))) return 3;
    // A printer asked to print while a stop signal is pending starts nothing.
    auto other = Make("cat");
    try {
      other->Send("LINE\r\n");
      return 4;
    } catch (const StopSignal&) {
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(PrinterTest, DroppedJobsAreNotPrinted) {
  // Prints only at the end of its input, as a spooler does.
  const std::string spooler =
      Script("spool.sh", "cat > " + (dir_ / "part").string() + " && mv " +
                             (dir_ / "part").string() + " " + (dir_ / "printed").string());
  {
    auto printer = Make(spooler);
    EXPECT_EQ(printer->Send("HALF A REPORT\r\n"), 0);
    printer->CancelJob();
    EXPECT_EQ(printer->EndJob(), 0);  // nothing left to end
  }
  {
    auto printer = Make(spooler);
    EXPECT_EQ(printer->Send("HALF A REPORT\r\n"), 0);
  }
  EXPECT_FALSE(fs::exists(dir_ / "printed"));
  auto printer = Make(spooler);
  EXPECT_EQ(printer->Send("A WHOLE REPORT\r\n"), 0);
  EXPECT_EQ(printer->EndJob(), 0);
  EXPECT_EQ(Get(dir_ / "printed"), "A WHOLE REPORT\r\n");
}

TEST_F(PrinterTest, FileTargetFaultsNameTheFile) {
  const fs::path path = dir_ / "no" / "such" / "dir";
  auto printer = Make("file:" + path.string());
  EXPECT_EQ(printer->Send("x"), dos::kDeviceFault);
  EXPECT_EQ(printer->FaultText(), "The printer file " + path.string() +
                                      " could not be opened (No such file or directory)");
}

}  // namespace
}  // namespace zolp
