#include "platform/program_main.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/stop_signal.h"
#include "platform/test_machine.h"
#include "platform/test_process.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

/// A program stopped in the middle of its work: the help viewer's parked
/// screen on disk, half a report sent to a printer that prints only at the
/// end of its input (as a spooler does), and a screen on the terminal.
class StoppedProgramTest : public ::testing::Test {
 protected:
  StoppedProgramTest() {
    temp_.Put("tmqSCR.TMP", "parked screen");
    const fs::path spooler = dir_ / "spool.sh";
    std::ofstream(spooler) << "#!/bin/sh\necho $$ > " << (dir_ / "pid").string() << "\ncat > "
                           << (dir_ / "part").string() << " && mv " << (dir_ / "part").string()
                           << " " << (dir_ / "printed").string() << "\n";
    fs::permissions(spooler, fs::perms::owner_all);
    env_ = {"TERM=xterm", "ZOLP_PRINTER=" + spooler.string()};
  }

  /// Runs a program that sets all of that up and then goes on with `rest`.
  testing::PtyChild Start(std::function<void(Machine&)> rest) {
    const std::string parked = (dir_ / "tmqSCR.TMP").string();
    const std::string mark = (dir_ / "unwound").string();
    const fs::path pid = dir_ / "pid";
    return testing::PtyChild(
        [=] {
          return testing::RunTestProgram([=](Machine& m, const std::string&) {
            testing::UnwindMark unwinding(mark);
            RemoveOnStop looked_after(parked);
            m.printer.Send("HALF A REPORT\r\n");
            while (!fs::exists(pid)) m.sleep(5);  // the command runs
            m.screen.PutText(3, 1, "LAST-SCREEN", kNormal);
            m.Present();
            rest(m);
            return HandOverRequest{};
          });
        },
        {.env = env_});
  }

  /// Whether the printer command has printed, once it has ended.
  bool Printed() {
    std::string pid;
    std::ifstream(dir_ / "pid") >> pid;
    if (pid.empty()) {
      ADD_FAILURE() << "the printer command was never started";
      return false;
    }
    EXPECT_TRUE(testing::ProcessEnded(std::stoi(pid), std::chrono::seconds(10)));
    return temp_.Has("printed");
  }

  testing::TempDir temp_;
  const fs::path& dir_ = temp_.path();
  std::vector<std::string> env_;
};

TEST_F(StoppedProgramTest, StopSignalEndsTheRunAsANormalEndDoes) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    temp_.Put("tmqSCR.TMP", "parked screen");
    auto child = Start([](Machine& m) { m.GetKey(); });
    ASSERT_TRUE(child.WaitForOutput("LAST-SCREEN")) << child.output();
    child.Signal(sig);
    EXPECT_EQ(child.Wait(), 128 + sig);
    EXPECT_EQ(child.errors(), "");
    // Off the alternate screen, with the last screen printed after it.
    const std::string& out = child.output();
    const std::size_t left = out.rfind("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos) << "the alternate screen was not left";
    EXPECT_NE(out.find("\r\n\r\nLAST-SCREEN\r\n", left), std::string::npos) << out.substr(left);
    EXPECT_TRUE(temp_.Has("unwound")) << "the program's stack was not unwound";
    EXPECT_FALSE(temp_.Has("tmqSCR.TMP"));
    EXPECT_FALSE(Printed());
    fs::remove(dir_ / "unwound");
    fs::remove(dir_ / "pid");
  }
}

TEST_F(StoppedProgramTest, SecondStopSignalEndsABusyProgramAtOnce) {
  // Busy: it reads no keys, so the first signal only waits to be noticed.
  auto child = Start([](Machine& m) {
    for (;;) m.sleep(10);
  });
  ASSERT_TRUE(child.WaitForOutput("LAST-SCREEN")) << child.output();
  child.Signal(SIGHUP);
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Wait(), 128 + SIGTERM);
  EXPECT_FALSE(temp_.Has("unwound"));  // no time for that
  EXPECT_FALSE(temp_.Has("tmqSCR.TMP"));
  EXPECT_FALSE(Printed());
}

// Under a limit of file sizes (ulimit -f) a write that would pass it is a full
// disk for the program to tell about, not a signal that ends it at once with
// the terminal left raw.
TEST(ProgramMainTest, AWritePastTheFileSizeLimitIsADiskFull) {
  testing::TempDir temp;
  const std::string draft = "02  S01\r\n";
  temp.Put("JUNE.90B", draft);
  testing::PtyChild child(
      [&] {
        if (::chdir(temp.path().c_str()) != 0) return 98;
        return testing::RunTestProgram([&](Machine& m, const std::string&) {
          const rlimit full{draft.size(), draft.size()};
          ::setrlimit(RLIMIT_FSIZE, &full);
          try {
            m.files.AppendLine("JUNE.90B", "0101 1");
          } catch (const DosError& e) {
            return HandOverRequest{"", "", e.number};
          }
          return HandOverRequest{};
        });
      },
      {});
  EXPECT_EQ(child.Wait(), dos::kDiskFull);
  EXPECT_EQ(temp.Get("JUNE.90B"), draft);
  EXPECT_EQ(child.errors(), "");
}

// Started (at a hand-over) in a folder that was removed meanwhile: one plain
// line, status 1, and the terminal is not taken.
// Started by ./zolp, the program that ends the suite names the folder of the
// user's files once the terminal is back; started otherwise, it says nothing.
TEST(ProgramMainTest, TheEndOfTheSuiteNamesTheFolderWhenZolpStartedIt) {
  testing::TempDir temp;
  for (const bool from_zolp : {true, false}) {
    SCOPED_TRACE(from_zolp ? "from ./zolp" : "by hand");
    testing::PtyChild child(
        [&] {
          if (::chdir(temp.path().c_str()) != 0) return 98;
          if (from_zolp)
            ::setenv("ZOLP_TELL_FOLDER", "1", 1);
          else
            ::unsetenv("ZOLP_TELL_FOLDER");
          return testing::RunTestProgram([](Machine& m, const std::string&) {
            m.screen.PutText(1, 1, "DRAWN", kNormal);
            m.GetKey();
            return HandOverRequest{};
          });
        },
        {});
    ASSERT_TRUE(child.WaitForOutput("DRAWN")) << child.output();
    child.Type("x");
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(child.errors(), from_zolp ? "zolp: your files (setups, drafts, reports) are in " +
                                              fs::canonical(temp.path()).string() + "\n"
                                        : "");
  }
}

TEST(ProgramMainTest, AFolderRemovedBeforeTheStartIsToldInOneLine) {
  testing::TempDir temp;
  const fs::path pool = temp.path() / "pool";
  fs::create_directories(pool);
  testing::PtyChild child(
      [&] {
        if (::chdir(pool.c_str()) != 0 || ::rmdir(pool.c_str()) != 0) return 98;
        return testing::RunTestProgram([](Machine& m, const std::string&) {
          m.screen.PutText(1, 1, "DRAWN", kNormal);
          m.GetKey();
          return HandOverRequest{};
        });
      },
      {});
  EXPECT_EQ(child.Wait(), 1);
  EXPECT_EQ(child.errors(),
            "zolptest: the folder of the suite's files, " + pool.string() +
                ", has been removed.\n"
                "Nothing can be read or saved there: put it back, or start again with ./zolp.\n");
  EXPECT_EQ(child.output(), "");
}

}  // namespace
}  // namespace zolp
