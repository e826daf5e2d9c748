/*
 * Checks how stop signals are recorded, thrown or turned into an immediate end, and how the table
 * of files to remove behaves. Signals are raised in forked children, because the handler, the
 * pending signal and the tables belong to a whole process. The file table cases run in the test
 * process itself, so they must leave its slots free for one another.
 */
#include "platform/stop_signal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/test_machine.h"
#include "platform/test_process.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

TEST(StopSignalTest, FirstSignalIsOnlyRecordedAndThrownAtTheWait) {
  // The numbers returned tell which step failed, and 99 means that an exception escaped.
  const int status = testing::RunInChild([] {
    InstallStopSignalHandlers(nullptr);
    StopSignalGuard guard;
    // Blocked until the wait, so it cannot slip in between the look and the wait.
    ::raise(SIGTERM);
    if (PendingStopSignal() != 0) return 1;
    try {
      // With no descriptors to watch, only the signal can end this wait early. ppoll unblocks
      // SIGTERM, the handler records it, and the check after the wait throws.
      guard.Poll(nullptr, 0, 10'000);
      return 2;
    } catch (const StopSignal& stop) {
      if (stop.signal != SIGTERM) return 3;
    }
    // Still pending for every later look, and the process lives on.
    try {
      // Throwing does not clear the recorded signal, so this throws again without any wait.
      ThrowIfStopSignal();
      return 4;
    } catch (const StopSignal& stop) {
      return stop.signal == SIGTERM ? 0 : 5;
    }
  });
  EXPECT_EQ(status, 0);
}

TEST(StopSignalTest, ImmediateEndKillsRegisteredChildrenAndRemovesRegisteredFiles) {
  // One way of raising signals and its outcome; at_once also tells whether the file and the
  // printer should be gone.
  struct Case {
    const char* name;
    std::function<void()> signals;
    int status;  // of the stopped process
    bool at_once;
  };
  const Case cases[] = {
      {"one signal is only recorded", [] { ::raise(SIGTERM); }, 0, false},
      {"a second signal ends at once",
       [] {
         ::raise(SIGTERM);
         ::raise(SIGHUP);
       },
       128 + SIGHUP, true},
      {"a signal while set to end at once",
       [] {
         // With this set the handler skips recording, so even the first signal takes the immediate
         // end.
         SetStopEndsAtOnce(true);
         ::raise(SIGINT);
       },
       128 + SIGINT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir temp;
    const fs::path parked = temp.path() / "tmqSCR.TMP";
    temp.Put("tmqSCR.TMP", "screen");
    // Forked here and not inside the stopped child, so that this process is its parent and can
    // collect its status below.
    const pid_t printer = ::fork();  // stands for a printer command
    if (printer == 0) {
      ::sleep(30);
      ::_exit(0);
    }
    const int status = testing::RunInChild([&] {
      InstallStopSignalHandlers(nullptr);
      // Registered after the fork, so the slots are filled only in the child's copy of the tables.
      RegisterRemoveOnStop(parked.c_str());
      RegisterKillOnStop(printer);
      c.signals();
      return 0;
    });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(fs::exists(parked), !c.at_once);
    // A recorded signal leaves the printer running; ending it here saves waiting out its sleep.
    if (!c.at_once) ::kill(printer, SIGTERM);
    int printer_status = 0;
    ASSERT_EQ(::waitpid(printer, &printer_status, 0), printer);
    // SIGKILL (137) shows that the immediate end killed the printer, SIGTERM (143) that it lived
    // until the line above.
    EXPECT_EQ(testing::ExitStatusOf(printer_status), c.at_once ? 128 + SIGKILL : 128 + SIGTERM);
  }
}

TEST(RemoveOnStopTest, FilesAreRemovedOnlyWhileRegistered) {
  testing::TempDir temp;
  const auto path = [&](const char* name) { return (temp.path() / name).string(); };
  for (const char* name : {"left.tmp", "thrown.tmp", "kept.tmp", "forgotten.tmp"}) {
    temp.Put(name, "x");
  }

  { RemoveOnStop looked_after(path("left.tmp")); }
  try {
    // The destructor runs during unwinding, when one more exception is in flight than at
    // construction, and so unlinks the file.
    RemoveOnStop looked_after(path("thrown.tmp"));
    throw std::runtime_error("help failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(temp.Has("left.tmp"));     // its owner decides
  EXPECT_FALSE(temp.Has("thrown.tmp"));  // its owner never got to

  RegisterRemoveOnStop(path("kept.tmp").c_str());
  UnregisterRemoveOnStop(RegisterRemoveOnStop(path("forgotten.tmp").c_str()));
  RemoveRegisteredFiles();
  EXPECT_FALSE(temp.Has("kept.tmp"));
  EXPECT_TRUE(temp.Has("forgotten.tmp"));
  RemoveRegisteredFiles();  // nothing is left registered
  EXPECT_TRUE(temp.Has("forgotten.tmp"));
}

TEST(RemoveOnStopTest, TableHasRoomForAFewFilesOfAnyLength) {
  std::vector<int> handles;
  // Fills the table until it refuses. The files need not exist, as registering only copies the
  // path.
  for (int i = 0;; ++i) {
    const int handle = RegisterRemoveOnStop(("/tmp/zolp-never-made-" + std::to_string(i)).c_str());
    if (handle < 0) break;
    handles.push_back(handle);
  }
  EXPECT_GE(handles.size(), 4u);
  UnregisterRemoveOnStop(handles.back());
  // The slot just released is the only free one, so the same handle must come back.
  EXPECT_EQ(RegisterRemoveOnStop("/tmp/zolp-never-made"), handles.back());
  // Empties the table first, so the refusals below come from the path's length and not from a full
  // table.
  for (int handle : handles) UnregisterRemoveOnStop(handle);
  EXPECT_EQ(RegisterRemoveOnStop(std::string(5000, 'a').c_str()), -1);
  EXPECT_EQ(RegisterRemoveOnStop(""), -1);
  UnregisterRemoveOnStop(-1);  // harmless
}

}  // namespace
}  // namespace zolp
