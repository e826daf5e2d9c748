/*
 * Writes small reports through ReportChannel and compares what arrives at the test printer, in the
 * test folder and on the test screen. WriteReport supplies the same calls for the different
 * targets, so one expected byte string serves both printer and file. The later tests break a
 * report off, by an exception, a printer fault or a failing file operation, and check that no part
 * of it is printed or left in the file.
 */
#include "common/report_channel.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// Writes a small report of two lines, a partial line and a page break.
bool WriteReport(ReportChannel& out) {
  out.Line("RANK  PLAYER");
  out.Write("PAGE:  1 ");
  out.EndLine();
  out.FormFeed();
  out.Line("  1   Varno");
  return out.End();
}

TEST(ReportChannelTest, EachTargetGetsTheSameLines) {
  testing::TestMachine t;
  Ui ui(t.m);
  // The form feed has its own CR LF, so the next line starts at the left edge of the new page.
  const std::string bytes = "RANK  PLAYER\r\nPAGE:  1 \r\n\f\r\n  1   Varno\r\n";
  {
    SCOPED_TRACE("the printer: one job");
    ReportChannel out(ui, OutputTarget::Printer());
    EXPECT_TRUE(WriteReport(out));
    EXPECT_EQ(t.printer.output, bytes);
    EXPECT_EQ(t.printer.jobs, 1);
  }
  {
    SCOPED_TRACE("a file: the same bytes, replacing an old report");
    t.dir.Put("RANKS.RPT", "an old report\r\n");
    ReportChannel out(ui, OutputTarget::File("RANKS.RPT"));
    out.Line("RANK  PLAYER");
    // Lines are held in memory until End, so the old report is still whole after the first one.
    EXPECT_EQ(t.dir.Get("RANKS.RPT"), "an old report\r\n") << "written only when it ends";
    out.Write("PAGE:  1 ");
    out.EndLine();
    out.FormFeed();
    out.Line("  1   Varno");
    EXPECT_TRUE(out.End());
    EXPECT_EQ(t.dir.Get("RANKS.RPT"), bytes);
  }
  {
    SCOPED_TRACE("the screen: no form feed");
    t.m.screen.Clear();
    t.m.screen.Locate(1, 1);
    ReportChannel out(ui, OutputTarget::Screen());
    EXPECT_TRUE(WriteReport(out));
    // The form feed leaves no row behind: the line after it is on row 3, and row 4 is blank below
    // the cursor's last line end.
    EXPECT_EQ(t.Rows(1, 4), "RANK  PLAYER\nPAGE:  1\n  1   Varno\n\n");
  }
}

TEST(ReportChannelTest, ControlBytesInTheTextAreBlanksOnThePrinterAndInAFile) {
  testing::TestMachine t;
  Ui ui(t.m);
  // A TAB, a NUL, an escape sequence and a DEL, as an owner-name file can
  // hold them; bytes above 127 are letters of the code page.
  const std::string text = std::string("Ann\tB\0b\x1b[2J\x7f\x81", 13);
  // TAB, NUL, ESC and DEL each become one blank, so the length and the columns stay the same, and
  // \x81 passes unchanged.
  const std::string bytes = "Ann B b [2J \x81\r\n\f\r\n";
  auto write = [&](ReportChannel& out) {
    out.Line(text);
    out.FormFeed();
    return out.End();
  };
  {
    ReportChannel out(ui, OutputTarget::Printer());
    EXPECT_TRUE(write(out));
    EXPECT_EQ(t.printer.output, bytes);
  }
  {
    ReportChannel out(ui, OutputTarget::File("NAMES.RPT"));
    EXPECT_TRUE(write(out));
    EXPECT_EQ(t.dir.Get("NAMES.RPT"), bytes);
  }
  t.m.screen.Locate(1, 1);
  ReportChannel out(ui, OutputTarget::Screen());
  EXPECT_TRUE(write(out));
  EXPECT_EQ(t.m.screen.RowBytes(1).substr(0, 13), text) << "the screen shows glyphs";
}

TEST(ReportChannelTest, APrinterJobLeftByAnErrorIsGivenUpNotPrinted) {
  testing::TestMachine t;
  Ui ui(t.m);
  try {
    // The channel lives inside the try block, so its destructor has run, and given up the job,
    // before the checks below.
    ReportChannel out(ui, OutputTarget::Printer());
    out.Line("RANK  PLAYER");
    throw DosError(72, 110, "a read failed halfway");
  } catch (const DosError&) {
  }
  EXPECT_EQ(t.printer.jobs, 0) << "half a report must not be printed";
  EXPECT_EQ(t.printer.cancelled, 1);
}

TEST(ReportChannelTest, APrinterFaultIsToldOnceAndNothingMoreIsSent) {
  struct Case {
    const char* name;
    const char* key;  // at the notice
    bool stopped;
  } cases[] = {{"any key", "k", false}, {"Escape", "\x1b", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    Ui ui(t.m);
    // Just the first send fails. The later lines would get through if the channel tried them, so
    // the empty output shows that it does not.
    t.printer.fail_sends = 1;
    t.term.Type(c.key);
    ReportChannel out(ui, OutputTarget::Printer());
    EXPECT_FALSE(WriteReport(out));
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.stopped(), c.stopped);
    EXPECT_EQ(t.printer.output, "");
    EXPECT_EQ(t.term.pending(), 0u) << "one notice, one key";
    EXPECT_TRUE(t.term.Seen(22, "Hardware error detected! Is your printer ready?"));
    // The notice was seen on row 22 earlier, but the row must be blank again once the key is
    // taken.
    EXPECT_EQ(t.Text(22), "");
  }
}

TEST(ReportChannelTest, AReportFileIsTheOldOneOrTheNewOneWhateverFails) {
  const std::string old_report = "an old report\r\n";
  testing::FailEachOperation(
      ENOSPC, [&](testing::TestMachine& t) { t.dir.Put("RANKS.RPT", old_report); },
      [&](testing::TestMachine& t) {
        Ui ui(t.m);
        ReportChannel out(ui, OutputTarget::File("RANKS.RPT"));
        // The result is not looked at: with an operation failing the report may or may not
        // succeed, and what counts is the file's content afterwards.
        WriteReport(out);
      },
      [&](testing::TestMachine& t, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        const std::string now = t.dir.Get("RANKS.RPT");
        EXPECT_TRUE(now == old_report ||
                    now == "RANK  PLAYER\r\nPAGE:  1 \r\n\f\r\n  1   Varno\r\n")
            << now;
      });
}

}  // namespace
}  // namespace zolp
