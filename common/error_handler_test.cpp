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
      {55, "Error  55 at line  120 Please note!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    testing::TestMachine t;
    Ui ui(t.m);
    t.term.Type(" ");
    HandOverRequest next = GeneralErrorHandler(ui, DosError(c.number, 120, "x"), "MYPOOL.CRL");
    std::string row20 = t.term.Row(20);
    EXPECT_NE(row20.find(c.text), std::string::npos) << row20;
    EXPECT_NE(t.term.Row(21).find("Press any key to return to the main menu"), std::string::npos);
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  }
}

}  // namespace
}  // namespace zolp
