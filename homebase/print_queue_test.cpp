#include "homebase/print_queue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "homebase/modules.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;

const Key kEsc = key::Char('\x1b');
const Key kSpace = key::Char(' ');

const std::vector<std::string> kAlpha = {"Alpha", std::string(80, 'x'), std::string(81, 'y')};
const std::vector<std::string> kBeta = {"Beta", "\f", "Beta page 2"};
// What the printer gets for them: an 80-character line has no line end of
// its own, a longer one loses the rest, and every file ends with a form feed.
const std::string kAlphaPrinted = "Alpha\r\n" + std::string(80, 'x') + std::string(80, 'y') + "\f";
const std::string kBetaPrinted = "Beta\r\n\f\r\nBeta page 2\r\n\f";
const std::string kHalted = "     Printing halted early by operator, 'ESC' key pressed\r\n";

// A printer that can be told to fail, and to do something while it prints.
struct TestPrinter : testing::RecordingPrinter {
  int Send(std::string_view bytes) override {
    if (on_send) on_send();
    return RecordingPrinter::Send(bytes);
  }
  int EndJob() override {
    RecordingPrinter::EndJob();
    return fail_end ? 25 : 0;
  }
  std::function<void()> on_send;
  bool fail_end = false;
};

struct PrintQueueTest : ::testing::Test {
  testing::BasicTestMachine<VirtualTerminal, TestPrinter> t;
  TestPrinter& printer = t.printer;
  Machine& m = t.m;
  Homebase hb{m};

  PrintQueueTest() {
    t.dir.Put("ALPHA.PRN", CrLf(kAlpha));
    t.dir.Put("BETA.PRN", CrLf(kBeta));
  }
  void Run() {
    RunPrintQueue(hb);
    EXPECT_EQ(t.term.pending(), 0u) << "keys left over";
  }
  // Queues ALPHA.PRN and BETA.PRN and says the printer is ready.
  void QueueBoth() {
    t.term.Type("ALPHA.PRN\rY");
    t.term.Type("BETA.PRN\rN");
    t.term.Press(kSpace);
  }
  std::string Row(int n) const {
    std::string bytes = m.screen.RowBytes(n);
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    return bytes;
  }
};

TEST_F(PrintQueueTest, TwoFilesArePrintedInOrderAndDeletedOnRequest) {
  QueueBoth();
  t.term.Idle(3 + 3);  // the keyboard is looked at after each line
  t.term.Type("y");
  Run();
  EXPECT_EQ(printer.output, kAlphaPrinted + kBetaPrinted);
  EXPECT_EQ(printer.jobs, 2);  // one job per file
  EXPECT_FALSE(t.dir.Has("ALPHA.PRN"));
  EXPECT_FALSE(t.dir.Has("BETA.PRN"));
  EXPECT_TRUE(t.term.Seen(20, "What file do you want to print? "));
  EXPECT_TRUE(t.term.Seen(21, "  (Press Esc to back up, ENTER for directory)"));
  EXPECT_TRUE(t.term.Seen(21, "Add more files to queue (Y/N)? "));
  EXPECT_TRUE(
      t.term.Seen(21, "Press a key when printer is ready (power on, paper loaded and positioned)"));
  EXPECT_TRUE(t.term.Seen(21, "Want to delete this(these) file(s) (N/Y) "));
  // The delete question comes after both files are printed.
  Screen last;
  last.Restore(t.term.ScreenAtKey(t.term.keys_read() - 1));
  EXPECT_EQ(last.RowBytes(22), std::string(80, ' '));
}

TEST_F(PrintQueueTest, AnswersOtherThanYesKeepTheFiles) {
  t.term.Type("ALPHA.PRN\rn ");
  t.term.Idle(3);
  t.term.Press(kEsc);  // at the delete question
  Run();
  EXPECT_EQ(printer.output, kAlphaPrinted);
  EXPECT_TRUE(t.dir.Has("ALPHA.PRN"));
}

TEST_F(PrintQueueTest, ThePrinterNamedInTheEnvironmentGetsTheFiles) {
  const std::string out = (t.dir.path() / "printer.out").string();
  std::unique_ptr<Printer> lpt1 =
      MakeSystemPrinter([&](const std::string& k) -> std::optional<std::string> {
        if (k == "ZOLP_PRINTER") return "file:" + out;
        return std::nullopt;
      });
  Machine real{Screen{}, t.term, t.files, *lpt1, [] { return 0.0; }, [](int) {}};
  Homebase with_lpt1(real);
  QueueBoth();
  t.term.Idle(6);
  t.term.Type("N");
  RunPrintQueue(with_lpt1);
  std::ifstream in(out, std::ios::binary);
  std::stringstream printed;
  printed << in.rdbuf();
  EXPECT_EQ(printed.str(), kAlphaPrinted + kBetaPrinted);
}

TEST_F(PrintQueueTest, KeysWhilePrinting) {
  struct Case {
    const char* name;
    std::function<void(VirtualTerminal&)> keys;  // from the printer check on
    std::string printed;
  } cases[] = {
      {"Escape with two files queued and N: only the first is cut short",
       [](VirtualTerminal& k) {
         k.Press(kEsc);  // after the first line
         k.Type("N\r");
         k.Idle(3);
       },
       "Alpha\r\n" + kHalted + "\f" + kBetaPrinted},
      {"Escape with two files queued and any other answer: both stop",
       [](VirtualTerminal& k) {
         k.Press(kEsc);
         k.Type("\r");
       },
       "Alpha\r\n" + kHalted + "\f"},
      {"the space bar pauses until a key",
       [](VirtualTerminal& k) {
         k.Idle(1);
         k.Press(kSpace);
         k.Type("z");  // the key that ends the pause
         k.Idle(2 + 3);
       },
       kAlphaPrinted + kBetaPrinted},
      {"any other key skips the rest of the file",
       [](VirtualTerminal& k) {
         k.Type("q");
         k.Idle(3);
       },
       "Alpha\r\n\f" + kBetaPrinted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    printer.output.clear();
    QueueBoth();
    c.keys(t.term);
    t.term.Type("N");
    Run();
    EXPECT_EQ(printer.output, c.printed);
  }
  EXPECT_TRUE(t.term.Seen(24, "Printing halted per operator request - press a key to continue"));
  EXPECT_TRUE(t.term.Seen(24, "     Abort all the rest of the files (Y/N) "));
}

TEST_F(PrintQueueTest, EscapeAtTheMoreFilesQuestionPrintsNothing) {
  t.term.Type("ALPHA.PRN\r\x1b");
  Run();
  EXPECT_EQ(printer.output, "");
  EXPECT_TRUE(t.dir.Has("ALPHA.PRN"));
}

TEST_F(PrintQueueTest, EscapeWithOneFileQueuedDoesNotAskAboutTheRest) {
  t.term.Type("ALPHA.PRN\rN ");
  t.term.Press(kEsc);
  t.term.Type("N");
  Run();
  EXPECT_EQ(printer.output, "Alpha\r\n" + kHalted + "\f");
  EXPECT_FALSE(t.term.Seen(24, "Abort all the rest"));
  EXPECT_TRUE(t.term.Seen(23, "Printing halted per operator request"));
}

TEST_F(PrintQueueTest, APrinterFaultIsToldOnceAndTheFileIsNeitherPrintedNorOfferedForDeletion) {
  printer.fail_sends = 1;  // the first line
  t.term.Type("ALPHA.PRN\rN ");
  t.term.Type("k");  // the key after the notice; no delete question follows
  Run();
  EXPECT_EQ(printer.output, "");  // nothing more of a lost job, not even its form feed
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(
      t.term.Seen(22, "Hardware error detected! Is your printer ready?  Press any key when ready"));
  EXPECT_TRUE(t.term.Seen(23, "The printer did not take the printout"));
  EXPECT_FALSE(t.term.Seen(21, "Want to delete"));
  EXPECT_EQ(t.term.beeps(), 2);
  EXPECT_GT(t.slept_ms, 0);
  EXPECT_EQ(Row(22), "");  // the notice is gone once the user has seen it
  EXPECT_TRUE(t.dir.Has("ALPHA.PRN"));
}

TEST_F(PrintQueueTest, EscapeAtAFaultNoticeStopsTheFile) {
  printer.fail_sends = 1;  // the first line of ALPHA.PRN
  QueueBoth();
  t.term.Press(kEsc);  // at the notice
  t.term.Type("N\r");  // not the rest: BETA.PRN is printed
  t.term.Idle(3);
  t.term.Type("y");  // delete: BETA.PRN only, ALPHA.PRN was not printed
  Run();
  EXPECT_EQ(printer.output, kBetaPrinted);  // no halted line to a failing printer
  EXPECT_TRUE(t.term.Seen(24, "     Abort all the rest of the files (Y/N) N"));
  EXPECT_TRUE(t.dir.Has("ALPHA.PRN"));
  EXPECT_FALSE(t.dir.Has("BETA.PRN"));
}

TEST_F(PrintQueueTest, AFaultOnTheHaltedLineKeepsTheQuestionInItsPlace) {
  int sends = 0;
  printer.on_send = [&] {
    if (++sends == 2) printer.fail_sends = 1;  // the halted line
  };
  QueueBoth();
  t.term.Press(kEsc);  // after the first line
  t.term.Type("k");    // the key after the notice
  t.term.Type("Y\r");  // give up the rest
  t.term.Type("N");
  Run();
  EXPECT_EQ(printer.output, "Alpha\r\n");
  EXPECT_TRUE(t.term.Seen(24, "     Abort all the rest of the files (Y/N) Y"));
  EXPECT_FALSE(t.term.Seen(22, "Ab"));  // not after the fault notice
}

TEST_F(PrintQueueTest, AFaultAtTheEndOfTheJobIsAPrinterFaultToo) {
  printer.fail_end = true;
  t.term.Type("ALPHA.PRN\rN ");
  t.term.Idle(3);
  t.term.Type("k");  // the key after the notice; no delete question follows
  Run();
  EXPECT_EQ(printer.output, kAlphaPrinted);
  EXPECT_TRUE(t.term.Seen(22, "Hardware error detected!"));
  EXPECT_TRUE(t.dir.Has("ALPHA.PRN"));
}

TEST_F(PrintQueueTest, APrinterCommandThatCannotStartIsNamedOnceAndNothingIsDeleted) {
  std::unique_ptr<Printer> broken =
      MakeSystemPrinter([](const std::string& k) -> std::optional<std::string> {
        if (k == "ZOLP_PRINTER") return "/nonexistent/zolp-printer";
        return std::nullopt;
      });
  Machine real{Screen{}, t.term, t.files, *broken, [] { return 0.0; }, [](int) {}};
  Homebase with_broken(real);
  t.term.Type("BETA.PRN\rY");
  t.term.Type("ALPHA.PRN\rN ");
  t.term.Type("12");  // one key after the notice of each file
  RunPrintQueue(with_broken);
  EXPECT_EQ(t.term.pending(), 0u);
  EXPECT_TRUE(
      t.term.Seen(23, "The printer command /nonexistent/zolp-printer could not be started"));
  EXPECT_FALSE(t.term.Seen(21, "Want to delete this(these) file(s) (N/Y) "));
  EXPECT_TRUE(t.dir.Has("ALPHA.PRN"));
  EXPECT_TRUE(t.dir.Has("BETA.PRN"));
}

// The printer commands a user may meet, each printing a report of 6,225
// bytes (BIG.PRN) that is never deleted unless it was printed whole.
TEST(PrintCommandTest, AJobCountsAsPrintedOnlyWhenTheCommandTookAllOfIt) {
  struct Case {
    const char* name;
    const char* command;  // the printer command, run without a shell
    const char* notice;   // on row 23 after "Hardware error detected!", or none
  } cases[] = {
      {"takes it all", "/bin/sh -c cat>/dev/null", nullptr},
      {"keeps 10 bytes and ends well", "/usr/bin/head -c 10",
       "stopped before it had taken the whole printout"},
      {"ends with status 1", "/bin/sh -c cat>/dev/null;false", "ended with status 1"},
      {"cannot be started", "/nonexistent/lp", "could not be started"},
  };
  std::vector<std::string> report;
  for (int i = 0; i < 75; ++i) report.push_back(std::string(81, 'a' + i % 26).substr(0, 81));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    t.dir.Put("BIG.PRN", CrLf(report));
    std::unique_ptr<Printer> lpt1 =
        MakeSystemPrinter([&](const std::string& k) -> std::optional<std::string> {
          if (k == "ZOLP_PRINTER") return std::string(c.command);
          return std::nullopt;
        });
    Machine real{Screen{}, t.term, t.files, *lpt1, [] { return 0.0; }, [](int) {}};
    Homebase hb(real);
    t.term.Type("BIG.PRN\rN ");
    t.term.Idle(200);
    t.term.Type(c.notice ? "k" : "y");  // the key after the notice, or delete
    RunPrintQueue(hb);
    EXPECT_EQ(t.term.pending(), 0u);
    if (c.notice) {
      EXPECT_TRUE(t.term.Seen(22, "Hardware error detected!"));
      EXPECT_TRUE(t.term.Seen(23, c.notice));
      EXPECT_FALSE(t.term.Seen(21, "Want to delete"));
      EXPECT_TRUE(t.dir.Has("BIG.PRN"));
    } else {
      EXPECT_FALSE(t.term.Seen(22, "Hardware error detected!"));
      EXPECT_FALSE(t.dir.Has("BIG.PRN"));
    }
  }
}

// A keyboard on which Escape is pressed a second after printing began; until
// then every look at it finds nothing. The keys that are waited for come from
// the script.
struct EscapeAfterASecond : VirtualTerminal {
  std::optional<Key> ReadKey(int timeout_ms) override {
    if (timeout_ms != 0) return VirtualTerminal::ReadKey(timeout_ms);
    const auto now = std::chrono::steady_clock::now();
    if (!first_look) first_look = now;
    if (!pressed && now - *first_look >= std::chrono::seconds(1)) {
      pressed = true;
      return key::Char('\x1b');
    }
    return std::nullopt;
  }
  std::optional<std::chrono::steady_clock::time_point> first_look;
  bool pressed = false;
};

TEST(PrintCommandTest, EscapeStopsAFileAtOnceWhileThePrinterIsSlow) {
  testing::BasicTestMachine<EscapeAfterASecond> t;
  // More than a pipe holds, for a printer that takes nothing for a minute.
  t.dir.Put("BIG.PRN", CrLf(std::vector<std::string>(3000, std::string(70, 'x'))));
  std::unique_ptr<Printer> slow =
      MakeSystemPrinter([&](const std::string& k) -> std::optional<std::string> {
        if (k == "ZOLP_PRINTER") return std::string("/bin/sleep 60");
        return std::nullopt;
      });
  Machine real{Screen{}, t.term, t.files, *slow, [] { return 0.0; }, [](int) {}};
  Homebase hb(real);
  t.term.Type("BIG.PRN\rN ");
  t.term.Type("N");  // keep the file
  const auto start = std::chrono::steady_clock::now();
  RunPrintQueue(hb);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(t.term.pressed);
  EXPECT_EQ(t.term.pending(), 0u);
  EXPECT_TRUE(t.term.Seen(23, "Printing halted per operator request"));
  EXPECT_FALSE(t.term.Seen(22, "Hardware error detected!"));
  EXPECT_TRUE(t.dir.Has("BIG.PRN"));
}

TEST_F(PrintQueueTest, AFileDeletedBeforeItsTurnIsSkippedWithANotice) {
  t.dir.Put("GAMMA.PRN", CrLf({"Gamma"}));
  printer.on_send = [&] { std::filesystem::remove(t.dir.path() / "BETA.PRN"); };
  t.term.Type("ALPHA.PRN\rY");
  t.term.Type("BETA.PRN\rY");
  t.term.Type("GAMMA.PRN\rN");
  t.term.Press(kSpace);
  t.term.Idle(3);
  t.term.Type("k");  // the key after the notice
  t.term.Idle(1);
  t.term.Type("Y");  // delete the files
  Run();
  EXPECT_EQ(printer.output, kAlphaPrinted + "Gamma\r\n\f");
  EXPECT_TRUE(t.term.Seen(22, "*****FILE BETA.PRN IS NOT ON DISK - it will not be printed"));
  EXPECT_FALSE(t.dir.Has("ALPHA.PRN"));
  EXPECT_FALSE(t.dir.Has("GAMMA.PRN"));  // deleted although the one before it was gone
}

TEST_F(PrintQueueTest, TheFileQuestionListsTheDirectoryAndRefusesMissingFiles) {
  t.term.Type("\r");      // an empty name: the directory
  t.term.Type("k");       // its key prompt
  t.term.Type("NOPE\r");  // not on disk
  t.term.Press(kEsc);
  Run();
  EXPECT_TRUE(t.term.Seen(1, "ALPHA   .PRN    BETA    .PRN"));
  EXPECT_TRUE(t.term.Seen(3, "Press any key to continue ...."));
  // The listing and the notice stay in sight while the question is asked
  // again.
  Screen last;
  last.Restore(t.term.ScreenAtKey(t.term.keys_read() - 1));
  EXPECT_EQ(last.RowBytes(1).substr(0, 12), "ALPHA   .PRN");
  EXPECT_EQ(last.RowBytes(22).substr(0, 30), "*****FILE NOPE IS NOT ON DISK ");
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_EQ(Row(21), "");
  EXPECT_EQ(printer.output, "");
}

TEST_F(PrintQueueTest, AReadFailureWhilePrintingGoesToTheErrorHandlerAndDeletesNothingUnprinted) {
  using Queue = testing::BasicTestMachine<VirtualTerminal, TestPrinter>;
  int told = 0;
  testing::FailEachOperation<Queue>(
      EIO,
      [](Queue& run) {
        run.dir.Put("MYPOOL.CRL", CrLf(std::vector<std::string>(14, "x")));
        run.dir.Put("ALPHA.PRN", CrLf(kAlpha));
        run.term.Type("pp ");  // PRINT reports that were filed
        run.term.Type("ALPHA.PRN\rN ");
        run.term.Idle(3);
        run.term.Type("y");    // delete it
        run.term.Press(kEsc);  // farewell, or the key after the error notice
      },
      [](Queue& run) {
        const HandOverRequest next = RunHomebase(run.m, "MYPOOL.CRL");
        EXPECT_EQ(next.program,
                  run.term.Seen(21, "Press any key to return to the main menu") ? "HOMEBASE" : "");
      },
      [&](Queue& run, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        if (!run.dir.Has("ALPHA.PRN")) {
          EXPECT_EQ(run.printer.output, kAlphaPrinted);
        }
        told += run.term.Seen(21, "Press any key to return to the main menu");
      });
  EXPECT_GE(told, 1);
}

TEST_F(PrintQueueTest, TheQueueTakesFiftyFiles) {
  for (int i = 1; i <= 51; ++i)
    t.dir.Put("F" + std::to_string(i) + ".PRN", CrLf({"file " + std::to_string(i)}));
  for (int i = 1; i <= 50; ++i) {
    t.term.Type("F" + std::to_string(i) + ".PRN\r");
    if (i < 50) t.term.Type("Y");
  }
  t.term.Press(kSpace);  // the printer is ready
  t.term.Idle(50);
  t.term.Type("N");
  Run();
  EXPECT_TRUE(t.term.Seen(22, "The print queue is full (50 files) - no more files can be added"));
  EXPECT_EQ(printer.jobs, 50);
  EXPECT_EQ(printer.output.find("file 51"), std::string::npos);
  EXPECT_NE(printer.output.find("file 50\r\n\f"), std::string::npos);
}

}  // namespace
}  // namespace zolp

namespace zolp {
namespace {

namespace fs = std::filesystem;

// A printer that only counts what it is sent.
struct CountingPrinter : Printer {
  int Send(std::string_view bytes) override {
    sent += bytes.size();
    return 0;
  }
  int EndJob() override { return 0; }
  std::size_t sent = 0;
};

// A 200 MB report: 32 MB of 4,000-character lines, then a line of 168 MB (a
// hole in the file, which costs no disk), then a last line.
constexpr int kHugeLines = 8'000;
void PutHugeReport(const fs::path& path) {
  constexpr std::size_t kMiB = 1024 * 1024;
  {
    std::ofstream out(path, std::ios::binary);
    const std::string line = std::string(4'000, 'r') + "\r\n";
    for (int i = 0; i < kHugeLines; ++i) out << line;
  }
  fs::resize_file(path, 200 * kMiB);
  std::ofstream(path, std::ios::binary | std::ios::app) << "\r\nthe end\r\n";
}

TEST(HugeFilesTest, TheViewerAndThePrintQueueReadAHugeFileInLittleMemory) {
  if (testing::kAddressSanitizer) GTEST_SKIP() << "the address space limit does not work with ASan";
  constexpr std::size_t kRoom = 48 * 1024 * 1024;
  {
    SCOPED_TRACE("the viewer, left at its first page stop");
    testing::TestMachine t;
    PutHugeReport(t.dir.path() / "HUGE.PRN");
    Homebase hb(t.m);
    t.term.Press({key::Ext(key::kDown), kSpace});  // examine a file
    t.term.Type("HUGE.PRN\r");
    t.term.Idle(21);
    t.term.Press({kEsc, kEsc});  // at the page stop, then at the utilities menu
    EXPECT_EQ(testing::InChildWithRoom(kRoom,
                                       [&] {
                                         RunSystemUtilities(hb);
                                         return t.term.pending() == 0 ? 0 : 1;
                                       }),
              0);
  }
  {
    SCOPED_TRACE("the print queue, the whole file");
    testing::BasicTestMachine<VirtualTerminal, CountingPrinter> t;
    PutHugeReport(t.dir.path() / "HUGE.PRN");
    Homebase hb(t.m);
    t.term.Type("HUGE.PRN\rN");
    t.term.Press(kSpace);         // the printer is ready
    t.term.Idle(kHugeLines + 2);  // the keyboard is looked at after each line
    t.term.Type("n");             // keep the file
    const std::size_t expected = kHugeLines * 80 + 80 + 9 + 1;  // cut lines, the end, form feed
    EXPECT_EQ(testing::InChildWithRoom(kRoom,
                                       [&] {
                                         RunPrintQueue(hb);
                                         return t.printer.sent == expected ? 0 : 1;
                                       }),
              0);
  }
}

}  // namespace
}  // namespace zolp
