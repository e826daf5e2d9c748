/*
 * Checks reading, writing and box drawing against a test machine with its own directory and
 * screen. The reading tests start from a table filled with 7s, so an entry that was left alone can
 * be told from one that was set to 0. The writing tests compare the exact bytes on disk, and the
 * drawing test compares screen rows and attributes.
 */
#include "common/colours.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/test_machine.h"

namespace zolp {
namespace {

TEST(ReadColourFile, FillsTheTableFromTheFile) {
  // Two rows show how fields are cut. "0910\r12140707" splits into 09, 10, CR and 1, 21, 40, 70
  // and a lone 7; the third field starts with the CR and counts 0. In "9912142007 7-3" the last
  // field is -3, which is raised to 0.
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nullopt: no colour file
    ColourTable expected;
    // The default serves the rows that name no file; only the lower-case row replaces it.
    const char* file_name = "COLORS.QPM";
  } cases[] = {
      {"no file keeps the start-up colours", std::nullopt, {0, 7, 7, 7, 7, 7, 7, 7}},
      {"empty file gives 9 10 12 14", "", {0, 9, 10, 12, 14, 7, 7, 7}},
      {"written by the chooser", "09101214070707Y\r\n", {0, 9, 10, 12, 14, 7, 7, 7}},
      {"blanks before digits", " 9 3 1 2 5 6 7\r\n", {0, 9, 3, 1, 2, 5, 6, 7}},
      {"garbage fields count 0", "xx1?ab!!\r\n", {0, 0, 1, 0, 0, 0, 0, 0}},
      {"short line", "04\r\n", {0, 4, 0, 0, 0, 0, 0, 0}},
      {"a colour the screen lacks is kept", "9912142007 7-3\r\n", {0, 99, 12, 14, 20, 7, 7, 0}},
      {"lower-case name on disk", "01020304050607Y\r\n", {0, 1, 2, 3, 4, 5, 6, 7}, "colors.qpm"},
      {"only the end-of-file mark is empty", "\x1a", {0, 9, 10, 12, 14, 7, 7, 7}},
      {"a lone CR does not end the line", "0910\r12140707\r\n", {0, 9, 10, 0, 21, 40, 70, 7}},
      {"LF alone ends it", "0102\n0304", {0, 1, 2, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    if (c.file) t.dir.Put(c.file_name, *c.file);
    ColourTable table{0, 7, 7, 7, 7, 7, 7, 7};
    ReadColourFile(t.files, table);
    EXPECT_EQ(table, c.expected);
  }
}

TEST(ReadColourFile, AColourFileThatCannotBeReadCountsAsNone) {
  struct Case {
    const char* name;
    bool directory;  // a directory stands where the file would
    int fault;       // the read fails with this errno (0: it does not)
  } cases[] = {
      {"a directory in its place", true, 0},
      {"the read fails", false, EIO},
      {"the read of a missing file fails", false, EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    if (c.directory) {
      std::filesystem::create_directory(t.dir.path() / "COLORS.QPM");
    } else if (c.fault == EIO) {
      // The file holds valid colours 1-7, so a reader that ignored the failure would change the
      // table and be noticed. The EACCES case leaves the file out, to show that a failing read of
      // a missing file is handled too.
      t.dir.Put("COLORS.QPM", "01020304050607Y\r\n");
    }
    // The fault is set after the directory is prepared and hits the first operation, which is the
    // read itself.
    if (c.fault != 0) t.files.FailOperation(1, c.fault);
    ColourTable table{0, 7, 7, 7, 7, 7, 7, 7};
    ReadColourFile(t.files, table);
    EXPECT_EQ(table, (ColourTable{0, 7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(t.files.operations(), 1);  // one operation, as a plain read
  }
}

TEST(WriteColourFile, WritesFifteenCharactersAndReadsBack) {
  testing::TestMachine t;
  ColourTable table{0, 9, 10, 12, 14, 7, 7, 7};
  WriteColourFile(t.files, table);
  EXPECT_EQ(t.dir.Get("COLORS.QPM"), "09101214070707Y\r\n");
  // Starts at zero so that the 9, 10, 12, 14 and 7s can only come from the file. Entry 0 is not
  // stored in it and matches because it is 0 in both tables.
  ColourTable back{};
  ReadColourFile(t.files, back);
  EXPECT_EQ(back, table);
}

TEST(WriteColourFile, WritesBackEntriesNoBoxUses) {
  testing::TestMachine t;
  WriteColourFile(t.files, ColourTable{0, 9, 10, 12, 14, 20, 99, 0});
  EXPECT_EQ(t.dir.Get("COLORS.QPM"), "09101214209900Y\r\n");
}

TEST(DrawBox, DrawsBothStylesAndReturnsToNormal) {
  testing::TestMachine t;
  Screen& s = t.m.screen;
  DrawBox(s, 6, 23, 4, 2, 12);
  EXPECT_EQ(t.Text(5), std::string(21, ' ') + "╔════╗");
  EXPECT_EQ(t.Text(6), std::string(21, ' ') + "║    ║");
  EXPECT_EQ(t.Text(8), std::string(21, ' ') + "╚════╝");
  EXPECT_EQ(s.At(5, 22).attr, MakeAttr(12, 0));
  EXPECT_EQ(s.attr(), kNormal);
  DrawBox(s, 12, 30, 3, 1, 0, /*joined=*/true);
  // Offset 28 is screen column 29, one to the left of the inner column 30, where the joined side
  // stands.
  EXPECT_EQ(t.Text(11).substr(28), "╤═══╗");
  EXPECT_EQ(t.Text(12).substr(28), "│   ║");
  EXPECT_EQ(t.Text(13).substr(28), "╧═══╝");
  EXPECT_EQ(s.At(11, 29).attr, MakeAttr(7, 0));  // colour 0 draws in 7
  DrawBox(s, 20, 30, 3, 1, 20);
  EXPECT_EQ(s.At(19, 29).attr, MakeAttr(7, 0));  // and so does one the screen lacks
}

TEST(ColourNames, AreSevenCharactersEach) {
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(std::string(ColourNames[n]).size(), 7u) << n;
}

}  // namespace
}  // namespace zolp
