/*
 * Checks the general error handler on a test machine, where a key is typed in advance and the
 * screen rows are read back afterwards. The first two tests call the handler directly, once with
 * made-up errors and once with one thrown by the file layer; the last goes through the wrapper
 * that catches exceptions.
 */
#include "common/error_handler.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace zolp {
namespace {

TEST(GeneralErrorHandler, TellsEachFailureInPlainWords) {
  struct Case {
    int number;
    const char* text;
  } cases[] = {
      {53, "The function you requested is not on this disk - check your installation"},
      {61, "Your disk is full, put in a different disk or erase some files"},
      {64, "The drive may be empty or the name is illegal"},
      {70, "The disk is write-protected, you cannot put anything on it"},
      {71, "Disk drive door is open (disk drive may also be empty)"},
      {72, "Diskette media error.  There is a physical problem with the floppy disk"},
      {7, "There is not enough memory for this - close other programs and try again"},
      {55, "Error  55 at line  120 Please note!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    testing::TestMachine t;
    Ui ui(t.m);
    // The key has to be queued before the call, since the handler waits for one before it returns.
    t.term.Type(" ");
    // The row is filled first so that the exact comparison below fails if any of the old text is
    // left beside the prompt.
    t.m.screen.PutText(21, 1, std::string(79, 'x'), kNormal);  // left by the screen before
    HandOverRequest next = GeneralErrorHandler(ui, DosError(c.number, 120, "x"), "MYPOOL.CRL");
    std::string row20 = t.term.Row(20);
    EXPECT_NE(row20.find(c.text), std::string::npos) << row20;
    EXPECT_EQ(t.Text(21), std::string(19, ' ') + "Press any key to return to the main menu");
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  }
}

TEST(GeneralErrorHandler, ADriveThatIsNotSetUpIsNamedWithItsSetting) {
  testing::TestMachine t;
  Ui ui(t.m);
  t.term.Type(" ");
  try {
    // The error comes from a real read, so the hint shown is the one the file layer attaches.
    // Without an exception, FAIL ends the test.
    t.files.ReadAll("B:SAMPLE.CRL");
    FAIL() << "drive B: was found without its setting";
  } catch (const DosError& e) {
    GeneralErrorHandler(ui, e, "");
  }
  // The notice and its key prompt keep their rows; the hint comes under them.
  EXPECT_EQ(t.Rows(20, 22),
            std::string(12, ' ') + "Disk drive door is open (disk drive may also be empty)\n" +
                std::string(19, ' ') + "Press any key to return to the main menu\n" +
                std::string(2, ' ') +
                "Drive B: is not set up - set ZOLP_DRIVE_B to the folder that stands for it\n");
}

// The body changes the setup name and then throws, so the result shows both that the exception is
// caught and which name is used. A wrapper that copied the name at the start would hand over
// "OLD.CRL".
TEST(GeneralErrorHandler, CatchesWhatTheProgramBodyLetsThrough) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* text;
  } cases[] = {
      {"a file failure", [] { throw DosError(dos::kDiskFull, 1, "x"); }, "Your disk is full"},
      {"memory running out", [] { throw std::bad_alloc(); }, "not enough memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    Ui ui(t.m);
    t.term.Type(" ");
    std::string setup = "OLD.CRL";
    HandOverRequest next = RunWithErrorHandler(ui, setup, [&]() -> HandOverRequest {
      setup = "NEW.CRL";  // chosen on the way: the hand-over carries the name as it is now
      c.fail();
      // Not reached in these cases, as both fail functions throw; it only satisfies the lambda's
      // return type.
      return {};
    });
    EXPECT_NE(t.term.Row(20).find(c.text), std::string::npos) << t.term.Row(20);
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_EQ(next.setup_file_name, "NEW.CRL");
  }
}

}  // namespace
}  // namespace zolp
