/*
 * Checks how a setup name is split into base and file, for names handed over and names typed, and
 * which results count as usable. No file is read or written.
 */
#include "gamedata/setup_record.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

// Both halves of the usability check are needed: MY POOL fails by its base, while POOL.TOOLONG has
// a good base and fails by its file name. In ../POOL.CRL the first point is the first character,
// so the base is empty.
TEST(SetupNameTest, TheBaseAndTheFileOfAHandedOverOrTypedName) {
  struct Row {
    const char* given;
    const char* base;
    const char* file;
    bool usable;  // a program that checks the name asks for it again when not
  } rows[] = {
      {"MYPOOL.CRL", "MYPOOL", "MYPOOL.CRL", true},
      {"MYPOOL", "MYPOOL", "MYPOOL.CRL", true},
      {"mypool.crl", "mypool", "mypool.crl", true},
      {"POOL.OLD", "POOL", "POOL.OLD", true},
      {"SAMPLE", "SAMPLE", "SAMPLE.CRL", true},
      {"A.B.CRL", "A", "A.B.CRL", false},
      {"", "", ".CRL", false},
      {"MY POOL", "MY POOL", "MY POOL.CRL", false},
      {"TOOLONGNAME", "TOOLONGNAME", "TOOLONGNAME.CRL", false},
      {".CRL", "", ".CRL", false},
      {"POOL.TOOLONG", "POOL", "POOL.TOOLONG", false},
      {"../POOL.CRL", "", "../POOL.CRL", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    const SetupName name = ParseSetupName(row.given);
    EXPECT_EQ(name, (SetupName{row.base, row.file}));
    EXPECT_EQ(IsUsableSetupName(name), row.usable);
  }
}

// A point has no meaning in a typed name: A.B stays the base and gets .CRL added, where
// ParseSetupName would give base A and file A.B.
TEST(SetupNameTest, ATypedNameIsTheBaseAsItIs) {
  EXPECT_EQ(TypedSetupName("MYPOOL"), (SetupName{"MYPOOL", "MYPOOL.CRL"}));
  EXPECT_EQ(TypedSetupName("A.B"), (SetupName{"A.B", "A.B.CRL"}));
  EXPECT_EQ(TypedSetupName(""), (SetupName{"", ".CRL"}));
}

}  // namespace
}  // namespace zolp
