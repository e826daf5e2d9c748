#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/dos_pattern.h"
#include "platform/test_machine.h"
#include "platform/test_process.h"
#include "platform/text_lines.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

/// A fresh directory per test, removed afterwards, with a table of
/// environment settings for the drive letters.
class FilesTest : public ::testing::Test {
 protected:
  FileSystem Files() {
    return FileSystem(dir_, [this](const std::string& variable) -> std::optional<std::string> {
      auto it = env_.find(variable);
      if (it == env_.end()) return std::nullopt;
      return it->second;
    });
  }

  fs::path MakeDrive(const std::string& letter, const std::string& subdir) {
    fs::path drive = dir_ / subdir;
    fs::create_directories(drive);
    env_["ZOLP_DRIVE_" + letter] = drive.string();
    return drive;
  }

  static void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /// Every entry of the test directory (dot files too), as on disk.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir temp_;
  const fs::path& dir_ = temp_.path();
  std::map<std::string, std::string> env_;
};

/// The error number `action` throws, or 0 when it throws nothing.
int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DosError& e) {
    return e.number;
  }
  return 0;
}

TEST(DosErrorFromErrnoTest, MapsSystemErrorsOntoTheSuitesNumbers) {
  struct Case {
    const char* name;
    int err;
    int number;
  } cases[] = {
      {"missing file", ENOENT, 53},
      {"missing directory", ENOTDIR, 53},
      {"disk full", ENOSPC, 61},
      {"quota", EDQUOT, 61},
      {"file too big", EFBIG, 61},
      {"invalid name", EINVAL, 64},
      {"long name", ENAMETOOLONG, 64},
      {"read-only disk", EROFS, 70},
      {"access", EACCES, 70},
      {"permission", EPERM, 70},
      {"no device", ENXIO, 71},
      {"device gone", ENODEV, 71},
      {"no medium", ENOMEDIUM, 71},
      {"media error", EIO, 72},
      {"busy file", EBUSY, 55},
      {"too many open files", EMFILE, 67},
      {"target exists", EEXIST, 58},
      {"other file system", EXDEV, 74},
      {"directory for a file", EISDIR, 75},
      // Anything unnamed keeps a number of its own for the fallback message.
      {"unnamed error", EAGAIN, 57},
      {"another unnamed error", ENOSYS, 57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DosErrorFromErrno(c.err), c.number);
  }
}

TEST_F(FilesTest, ExistingFilesAreFoundWhateverTheirCase) {
  Put(dir_ / "colors.qpm", "0102030405060 Y\r\n");
  FileSystem files = Files();
  EXPECT_TRUE(files.Exists("COLORS.QPM"));
  EXPECT_EQ(files.ReadAll("COLORS.QPM"), "0102030405060 Y\r\n");
  EXPECT_EQ(files.Resolve("Colors.Qpm"), dir_ / "colors.qpm");

  // Writing through another case replaces the file on disk, not a twin.
  files.WriteLines("COLORS.QPM", {"0909090909090 Y"});
  EXPECT_EQ(Get(dir_ / "colors.qpm"), "0909090909090 Y\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"colors.qpm"});

  // A new file takes the name as given.
  files.AppendLine("MyPool.CRL", "BASEBALL");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"MyPool.CRL", "colors.qpm"}));

  // Of two names that differ only in case, the exact one wins.
  Put(dir_ / "COLORS.QPM", "upper");
  EXPECT_EQ(files.ReadAll("COLORS.QPM"), "upper");
  EXPECT_EQ(files.ReadAll("colors.qpm"), "0909090909090 Y\r\n");
}

// A name is tried as given first and looked for in the directory's listing
// only when that is not there: every way of reading still finds a file that
// is on disk only under another case, and says the same of a missing one.
TEST_F(FilesTest, EveryReadFindsAFileOnDiskUnderAnotherCase) {
  Put(dir_ / "master.s90", "first\r\nsecond\r\n");
  FileSystem files = Files();
  struct Case {
    const char* name;
    std::function<std::string(const char*)> read;
  } cases[] = {
      {"ReadAll", [&](const char* n) { return files.ReadAll(n); }},
      {"ReadAllIfThere", [&](const char* n) { return files.ReadAllIfThere(n).value_or("none"); }},
      {"ReadLines", [&](const char* n) { return files.ReadLines(n).at(1); }},
      {"FirstLine", [&](const char* n) { return files.FirstLine(n).value_or("none"); }},
      {"OpenLines",
       [&](const char* n) {
         LineReader reader = files.OpenLines(n);
         std::string line;
         reader.Next(line);
         reader.Next(line);
         return line;
       }},
      {"Length", [&](const char* n) { return std::to_string(files.Length(n)); }},
      {"ReadRecord", [&](const char* n) { return files.ReadRecord(n, 2, 7); }},
      {"Exists", [&](const char* n) { return std::string(files.Exists(n) ? "yes" : "no"); }},
  };
  const std::map<std::string, std::string> expected = {{"ReadAll", "first\r\nsecond\r\n"},
                                                       {"ReadAllIfThere", "first\r\nsecond\r\n"},
                                                       {"ReadLines", "second"},
                                                       {"FirstLine", "first"},
                                                       {"OpenLines", "second"},
                                                       {"Length", "15"},
                                                       {"ReadRecord", "second\r"},
                                                       {"Exists", "yes"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"MASTER.S90", "Master.S90", "master.s90"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(c.read(name), expected.at(c.name));
    }
  }
  EXPECT_EQ(files.ReadAllIfThere("COLORS.QPM"), std::nullopt);
  EXPECT_FALSE(files.Exists("COLORS.QPM"));
  EXPECT_EQ(ErrorOf([&] { files.ReadAll("COLORS.QPM"); }), dos::kFileNotFound);
}

TEST_F(FilesTest, IllegalNamesAreBadFileNames) {
  MakeDrive("B", "driveb");
  fs::create_directories(dir_ / "sub");
  Put(dir_ / "sub" / "X.TXT", "x");
  FileSystem files = Files();
  const char* bad[] = {"",
                       "ABCDEFGHI.TXT",
                       "A.TEXT",
                       "A.B.C",
                       ".",
                       "..",
                       ".HIDDEN",
                       "../X.TXT",
                       "sub/X.TXT",
                       "sub\\X.TXT",
                       "/etc/passwd",
                       "\\X.TXT",
                       "B:..\\X.TXT",
                       "B:../X.TXT",
                       "B:",
                       "B:/",
                       "1:X.TXT",
                       "A B.TXT",
                       "A\tB",
                       "A*.TXT",
                       "A?.TXT",
                       "A\x01.TXT",
                       "A\xe9.TXT",
                       "COLON:X"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorOf([&] { files.Resolve(name); }), dos::kBadFileName);
    EXPECT_EQ(ErrorOf([&] { files.WriteAll(name, "x"); }), dos::kBadFileName);
  }
  std::string with_nul("A\0B.TXT", 7);
  EXPECT_EQ(ErrorOf([&] { files.ReadAll(with_nul); }), dos::kBadFileName);
  // Nothing was created on either disk.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"driveb", "sub"}));
  EXPECT_TRUE(fs::is_empty(dir_ / "driveb"));
}

TEST_F(FilesTest, LegalNames) {
  fs::path b = MakeDrive("B", "driveb");
  FileSystem files = Files();
  struct Case {
    const char* name;
    fs::path path;
  } cases[] = {
      {"A", dir_ / "A"},
      {"MYPOOL.CRL", dir_ / "MYPOOL.CRL"},
      {"tmqSCR.TMP", dir_ / "tmqSCR.TMP"},
      {"NAME.", dir_ / "NAME"},
      {"$~(1)-@.{}!", dir_ / "$~(1)-@.{}!"},
      {"B:JUNE.90B", b / "JUNE.90B"},
      {"b:june.90b", b / "june.90b"},
      {"B:\\JUNE.90B", b / "JUNE.90B"},
      {"B:/JUNE.90B", b / "JUNE.90B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.Resolve(c.name), c.path);
  }
}

TEST_F(FilesTest, DrivesThatAreNotReady) {
  env_["ZOLP_DRIVE_C"] = (dir_ / "gone").string();
  env_["ZOLP_DRIVE_D"] = "";
  Put(dir_ / "AFILE", "not a directory");
  env_["ZOLP_DRIVE_E"] = (dir_ / "AFILE").string();
  FileSystem files = Files();
  struct Case {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"unmapped drive, Resolve", [&] { files.Resolve("Q:X.TXT"); }},
      {"unmapped drive, Exists", [&] { files.Exists("Q:X.TXT"); }},
      {"unmapped drive, WriteAll", [&] { files.WriteAll("Q:X.TXT", "x"); }},
      {"unmapped drive, List", [&] { files.List("Q:*.*"); }},
      {"unmapped drive, bare List", [&] { files.List("Q:"); }},
      {"missing directory, ReadAll", [&] { files.ReadAll("C:X.TXT"); }},
      {"missing directory, AppendLine", [&] { files.AppendLine("c:X.TXT", "x"); }},
      {"missing directory, List", [&] { files.List("C:*.*"); }},
      {"empty setting", [&] { files.Resolve("D:X.TXT"); }},
      {"setting names a file", [&] { files.WriteAll("E:X.TXT", "x"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.action), dos::kDiskNotReady);
  }
  EXPECT_FALSE(fs::exists(dir_ / "gone"));
  // What the user can do about it, in a line of its own for the notice.
  for (const auto& [drive, hint] :
       {std::pair{"Q:X.TXT",
                  "Drive Q: is not set up - set ZOLP_DRIVE_Q to the folder that "
                  "stands for it"},
        std::pair{"C:X.TXT", "The folder that ZOLP_DRIVE_C names for drive C: is not there"}}) {
    SCOPED_TRACE(drive);
    try {
      files.ReadAll(drive);
      ADD_FAILURE() << "no error";
    } catch (const DosError& e) {
      EXPECT_EQ(e.hint, hint);
    }
  }
}

// The folder of the suite's files taken away while a program runs: every
// operation is a drive that is not ready, with a hint, and none takes a file
// for missing or makes the folder again.
TEST_F(FilesTest, ACurrentFolderThatHasGoneIsADriveNotReady) {
  const fs::path pool = dir_ / "pool";
  for (const char* how : {"removed", "renamed"}) {
    SCOPED_TRACE(how);
    fs::create_directories(pool);
    Put(pool / "JUNE.90B", "02  S01\r\n");
    FileSystem files(pool, [](const std::string&) { return std::nullopt; });
    if (std::string_view(how) == "removed") {
      fs::remove_all(pool);
    } else {
      fs::rename(pool, dir_ / "moved");
    }
    struct Case {
      const char* name;
      std::function<void()> action;
    } cases[] = {
        {"Exists", [&] { files.Exists("JUNE.90B"); }},
        {"ReadAll", [&] { files.ReadAll("JUNE.90B"); }},
        {"ReadAllIfThere", [&] { files.ReadAllIfThere("COLORS.QPM"); }},
        {"ReadLines", [&] { files.ReadLines("JUNE.90B"); }},
        {"OpenLines", [&] { files.OpenLines("JUNE.90B"); }},
        {"FirstLine", [&] { files.FirstLine("JUNE.90B"); }},
        {"WriteAll", [&] { files.WriteAll("JUNE.90B", "x"); }},
        {"WriteLines", [&] { files.WriteLines("MYPOOL.CRL", {"x"}); }},
        {"AppendLine", [&] { files.AppendLine("JUNE.90B", "0101 1"); }},
        {"Append", [&] { files.Append("REPORT.TXT", "x"); }},
        {"Length", [&] { files.Length("JUNE.90B"); }},
        {"ReadRecord", [&] { files.ReadRecord("JUNE.90B", 1, 82); }},
        {"WriteRecord", [&] { files.WriteRecord("JUNE.90B", 1, "x"); }},
        {"OpenForUpdate", [&] { files.OpenForUpdate("JUNE.90B"); }},
        {"Remove", [&] { files.Remove("JUNE.90B"); }},
        {"Rename", [&] { files.Rename("JUNE.90B", "JULY.90B"); }},
        {"List", [&] { files.List("*.90B"); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      try {
        c.action();
        ADD_FAILURE() << "no error";
      } catch (const DosError& e) {
        EXPECT_EQ(e.number, dos::kDiskNotReady);
        EXPECT_EQ(e.hint, kFolderGoneHint);
      }
    }
    EXPECT_FALSE(fs::exists(pool));
    fs::remove_all(dir_ / "moved");
  }
}

TEST_F(FilesTest, ARelativeDriveSettingIsInTheCurrentDirectory) {
  fs::create_directories(dir_ / "floppy");
  env_["ZOLP_DRIVE_A"] = "floppy";
  FileSystem files = Files();
  files.WriteLines("A:SERIALNU.MBR", {"12345"});
  EXPECT_EQ(Get(dir_ / "floppy" / "SERIALNU.MBR"), "12345\r\n");
  EXPECT_EQ(files.List("a:*.*").names, std::vector<std::string>{"SERIALNU.MBR"});
}

/// Every line `reader` gives, to its end.
std::vector<std::string> AllLines(LineReader reader) {
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) lines.push_back(line);
  return lines;
}

/// `count` lines "abc" ended by LF: 4 bytes each, so 16383 of them end 4
/// bytes before the first chunk of a streaming read does.
std::string ShortLines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "abc\n";
  return out;
}

// The whole-file reader, the streaming reader, the first-line probe and the
// splitter of bytes in memory see the same lines, also where a line end or an
// end-of-file mark falls on the edge of a chunk of the streaming reader.
TEST_F(FilesTest, ReadingLines) {
  static_assert(LineReader::kChunkSize == 65536);
  const std::string full_chunk = ShortLines(16383);  // 65532 bytes
  const std::vector<std::string> full_lines(16383, "abc");
  auto plus = [&](std::vector<std::string> tail) {
    std::vector<std::string> lines = full_lines;
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF lines", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF lines", "ab\ncd\n", {"ab", "cd"}},
      {"mixed ends", "ab\ncd\r\nef\n", {"ab", "cd", "ef"}},
      {"last line without an end", "ab\r\ncd", {"ab", "cd"}},
      {"single line without an end", "ab", {"ab"}},
      {"empty lines are kept", "\r\n\r\nab\r\n\r\n", {"", "", "ab", ""}},
      {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}},
      {"end-of-file mark after the last line", "ab\r\n\x1a", {"ab"}},
      {"end-of-file mark on an unended line", "ab\x1a", {"ab"}},
      {"end-of-file mark alone", "\x1a", {}},
      {"end-of-file mark inside", "a\x1a\r\n\x1a", {"a\x1a"}},
      {"blanks are kept", "  ab  \r\n", {"  ab  "}},
      {"CR and LF in different chunks", full_chunk + "xyz\r\ntail", plus({"xyz", "tail"})},
      {"LF first in its chunk", full_chunk + "wxyz\ntail", plus({"wxyz", "tail"})},
      {"mark ending a chunk, more after", full_chunk + "xyz\x1a\r\nmore",
       plus({"xyz\x1a", "more"})},
      {"mark ending a chunk and the file", full_chunk + "xyz\x1a", plus({"xyz"})},
      {"mark alone in the last chunk", full_chunk + "wxyz\x1a", plus({"wxyz"})},
      {"mark ending a chunk, a mark after", full_chunk + "xyz\x1a\x1a", plus({"xyz\x1a"})},
      {"file of exactly one chunk", full_chunk + "xy\r\n", plus({"xy"})},
  };
  FileSystem files = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(dir_ / "IN.TXT", c.content);
    EXPECT_EQ(files.ReadAll("IN.TXT"), c.content);
    EXPECT_EQ(files.ReadLines("IN.TXT"), c.lines);
    EXPECT_EQ(AllLines(files.OpenLines("IN.TXT")), c.lines);
    std::optional<std::string> first = files.FirstLine("IN.TXT");
    if (c.lines.empty()) {
      EXPECT_EQ(first, std::nullopt);
    } else {
      EXPECT_EQ(first, c.lines.front());
    }
    std::vector<std::string> split;
    ForEachLine(c.content, [&split](std::string_view line) { split.emplace_back(line); });
    EXPECT_EQ(split, c.lines);
  }
}

// The first-line probe reads in chunks of its own, much smaller than the
// streaming reader's: a first line that ends on or across their edge, or is
// longer than one of them, is the whole reader's first line.
TEST_F(FilesTest, TheFirstLineIsWholeWhereverItsChunksEnd) {
  constexpr std::size_t kChunk = LineReader::kFirstLineChunkSize;
  static_assert(kChunk < LineReader::kMaxLineLength + 2);
  const std::string almost(kChunk - 1, 'a');
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"CR ends the chunk, LF begins the next", almost + "\r\nsecond\r\n"},
      {"LF ends the chunk", almost + "\nsecond\n"},
      {"end-of-file mark ends the chunk and the file", almost + "\x1a"},
      {"end-of-file mark ends the chunk, more after", almost + "\x1a\r\nsecond"},
      {"a line over two chunks", almost + "bcd\r\nsecond\r\n"},
      {"the longest line kept, over two chunks",
       std::string(LineReader::kMaxLineLength, 'x') + "\r\n"},
      {"a line cut, over several chunks", std::string(5 * kChunk, 'y') + "\r\nsecond\r\n"},
  };
  FileSystem files = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(dir_ / "IN.TXT", c.content);
    std::vector<std::string> lines = AllLines(files.OpenLines("IN.TXT"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(files.FirstLine("IN.TXT"), lines.front());
  }
}

// Lines longer than the reader keeps are cut, and the reader says which; the
// rest of such a line is skipped, however long, and the next line is whole.
TEST_F(FilesTest, TheStreamingReaderCutsLongLines) {
  constexpr std::size_t kMax = LineReader::kMaxLineLength;
  const std::string longest(kMax, 'a');
  struct Line {
    std::string text;
    bool cut;
  };
  struct Case {
    const char* name;
    std::string content;
    std::vector<Line> lines;
  } cases[] = {
      {"as long as is kept", longest + "\r\nb\r\n", {{longest, false}, {"b", false}}},
      {"as long as is kept, CR at the end of the file", longest + "\r", {{longest, false}}},
      {"as long, LF only", longest + "\nb", {{longest, false}, {"b", false}}},
      {"one byte longer", longest + "x\r\nb\r\n", {{longest, true}, {"b", false}}},
      {"one byte longer, no end", longest + "x", {{longest, true}}},
      {"over several chunks",
       longest + std::string(200000, 'x') + "\r\nb\r\n",
       {{longest, true}, {"b", false}}},
      {"over several chunks, no end", longest + std::string(200000, '\r'), {{longest, true}}},
  };
  FileSystem files = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(dir_ / "IN.TXT", c.content);
    LineReader reader = files.OpenLines("IN.TXT");
    std::string line;
    for (const Line& expected : c.lines) {
      ASSERT_TRUE(reader.Next(line));
      EXPECT_EQ(line, expected.text);
      EXPECT_EQ(reader.last_line_cut(), expected.cut);
    }
    EXPECT_FALSE(reader.Next(line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(reader.Next(line));
  }
}

using testing::InChildWithRoom;
using testing::kAddressSanitizer;

// A 200 MB file is read line by line in 64 MB: 32 MB of short lines, then one
// line of 168 MB (a hole in the file, so it costs no disk) that is cut, then a
// last line and an end-of-file mark.
TEST_F(FilesTest, StreamingAHugeFileTakesLittleMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address space limit does not work with ASan";
  constexpr std::size_t kMiB = 1024 * 1024, kRoom = 64 * kMiB;
  std::string block;
  for (std::size_t i = 0; i < kMiB / 64; ++i) block += std::string(62, 'a' + i % 26) + "\r\n";
  {
    std::ofstream out(dir_ / "HUGE.TXT", std::ios::binary);
    for (int i = 0; i < 32; ++i) out << block;
  }
  const std::string tail = "\nlast\r\n\x1a";
  fs::resize_file(dir_ / "HUGE.TXT", 200 * kMiB);
  std::ofstream(dir_ / "HUGE.TXT", std::ios::binary | std::ios::app) << tail;
  ASSERT_EQ(fs::file_size(dir_ / "HUGE.TXT"), 200 * kMiB + tail.size());
  FileSystem files = Files();

  int status = InChildWithRoom(kRoom, [&] {
    try {
      LineReader reader = files.OpenLines("HUGE.TXT");
      std::string line;
      std::size_t short_lines = 0;
      while (reader.Next(line) && !reader.last_line_cut()) {
        if (line.size() != 62) return 1;
        ++short_lines;
      }
      if (short_lines != 32 * kMiB / 64 || line != std::string(4096, '\0')) return 2;
      if (!reader.Next(line) || line != "last" || reader.Next(line)) return 3;
      return 0;
    } catch (...) {
      return 4;
    }
  });
  EXPECT_EQ(status, 0);
  // The limit is real: the whole file does not fit in it.
  EXPECT_EQ(InChildWithRoom(kRoom,
                            [&] {
                              try {
                                files.ReadAll("HUGE.TXT");
                              } catch (const std::bad_alloc&) {
                                return 0;
                              }
                              return 1;
                            }),
            0);
}

// The open and every chunk read count for the test seam; a failed read loses
// no line, and the reader goes on where it stopped.
TEST_F(FilesTest, StreamingReadsFailThroughTheSeam) {
  Put(dir_ / "BIG.TXT", ShortLines(20000));  // two chunks
  FileSystem files = Files();
  files.FailOperation(1, ENOENT);
  EXPECT_EQ(ErrorOf([&] { files.OpenLines("BIG.TXT"); }), dos::kFileNotFound);

  files.FailOperation(3, EIO);  // open, first chunk, second chunk
  LineReader reader = files.OpenLines("BIG.TXT");
  std::string line;
  int lines = 0;
  try {
    while (reader.Next(line)) ++lines;
    ADD_FAILURE() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number, dos::kMediaError);
    EXPECT_EQ(e.where, kWhereNextLine);
    EXPECT_EQ(std::string(e.what()), "BIG.TXT: Input/output error");
  }
  EXPECT_EQ(lines, 16384);
  while (reader.Next(line)) {
    EXPECT_EQ(line, "abc");
    ++lines;
  }
  EXPECT_EQ(lines, 20000);
  EXPECT_EQ(files.operations(), 6);  // two opens, three reads of chunks, the read of the end

  // The probe is one operation, whatever it reads.
  files.FailOperation(1, EIO);
  EXPECT_EQ(ErrorOf([&] { files.FirstLine("BIG.TXT"); }), dos::kMediaError);
  EXPECT_EQ(files.FirstLine("BIG.TXT"), "abc");
  EXPECT_EQ(files.operations(), 8);

  // A moved reader carries on; the one it left has nothing.
  LineReader first = files.OpenLines("BIG.TXT");
  ASSERT_TRUE(first.Next(line));
  LineReader second = std::move(first);
  EXPECT_FALSE(first.Next(line));
  int rest = 0;
  while (second.Next(line)) ++rest;
  EXPECT_EQ(rest, 19999);
}

TEST_F(FilesTest, WritingEndsEveryLineWithCrLf) {
  FileSystem files = Files();
  files.WriteLines("SETUP.CRL", {"BASEBALL", "", "Tigers"});
  EXPECT_EQ(Get(dir_ / "SETUP.CRL"), "BASEBALL\r\n\r\nTigers\r\n");
  EXPECT_EQ(files.ReadLines("SETUP.CRL"), (std::vector<std::string>{"BASEBALL", "", "Tigers"}));
  files.WriteLines("SETUP.CRL", {});
  EXPECT_EQ(Get(dir_ / "SETUP.CRL"), "");
  EXPECT_EQ(files.Length("SETUP.CRL"), 0u);
  // Bytes are written as they are: no translation of a lone LF.
  files.WriteAll("RAW.TXT", std::string("a\nb\0c", 5));
  EXPECT_EQ(Get(dir_ / "RAW.TXT"), std::string("a\nb\0c", 5));
}

TEST_F(FilesTest, MissingFilesAreNotFound) {
  FileSystem files = Files();
  struct Case {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"ReadAll", [&] { files.ReadAll("NOFILE.TXT"); }},
      {"ReadLines", [&] { files.ReadLines("NOFILE.TXT"); }},
      {"OpenLines", [&] { files.OpenLines("NOFILE.TXT"); }},
      {"FirstLine", [&] { files.FirstLine("NOFILE.TXT"); }},
      {"Length", [&] { files.Length("NOFILE.TXT"); }},
      {"ReadRecord", [&] { files.ReadRecord("NOFILE.TXT", 1, 82); }},
      {"WriteRecord", [&] { files.WriteRecord("NOFILE.TXT", 1, "x"); }},
      {"Remove", [&] { files.Remove("NOFILE.TXT"); }},
      {"Rename", [&] { files.Rename("NOFILE.TXT", "OTHER.TXT"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(c.action), dos::kFileNotFound);
  }
  EXPECT_FALSE(files.Exists("NOFILE.TXT"));
  EXPECT_TRUE(Entries().empty());
}

/// Runs `action` in a child process that gets two seconds; the result is the
/// child's exit status, or -1 when it had to be stopped (it waited for ever).
int InChildWithinTwoSeconds(const std::function<int()>& action) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(2);
    ::_exit(action());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A directory, a pipe without a writer or reader, a socket and a device under
// a file's name: none is a file, and none holds the program up.
TEST_F(FilesTest, ThingsThatAreNotFilesAreNeverOpened) {
  fs::create_directories(dir_ / "DATA");
  ASSERT_EQ(::mkfifo((dir_ / "COLORS.QPM").c_str(), 0666), 0);
  fs::create_symlink("/dev/null", dir_ / "NULL.TXT");
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string sock_path = (dir_ / "SOCKET").string();
  ASSERT_LT(sock_path.size(), sizeof address.sun_path);
  sock_path.copy(address.sun_path, sock_path.size());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::vector<std::string> before = Entries();
  FileSystem files = Files();
  using Action = std::function<void(const char*)>;
  struct Operation {
    const char* name;
    Action action;
  } operations[] = {
      {"ReadAll", [&](const char* n) { files.ReadAll(n); }},
      {"ReadAllIfThere", [&](const char* n) { files.ReadAllIfThere(n); }},
      {"ReadLines", [&](const char* n) { files.ReadLines(n); }},
      {"OpenLines", [&](const char* n) { files.OpenLines(n); }},
      {"FirstLine", [&](const char* n) { files.FirstLine(n); }},
      {"Length", [&](const char* n) { files.Length(n); }},
      {"ReadRecord", [&](const char* n) { files.ReadRecord(n, 1, 82); }},
      {"WriteAll", [&](const char* n) { files.WriteAll(n, "x"); }},
      {"WriteLines", [&](const char* n) { files.WriteLines(n, {"x"}); }},
      {"Append", [&](const char* n) { files.Append(n, "x"); }},
      {"AppendLine", [&](const char* n) { files.AppendLine(n, "x"); }},
      {"WriteRecord", [&](const char* n) { files.WriteRecord(n, 1, "x"); }},
      {"Remove", [&](const char* n) { files.Remove(n); }},
      {"Rename", [&](const char* n) { files.Rename(n, "OTHER.TXT"); }},
  };
  for (const char* name : {"data", "COLORS.QPM", "NULL.TXT", "SOCKET"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(InChildWithinTwoSeconds([&] { return files.Exists(name) ? 1 : 0; }), 0);
    for (const Operation& op : operations) {
      SCOPED_TRACE(op.name);
      EXPECT_EQ(InChildWithinTwoSeconds([&] { return ErrorOf([&] { op.action(name); }); }),
                dos::kNotAFile);
    }
  }
  EXPECT_EQ(files.List("").names, std::vector<std::string>{});
  // Nothing was replaced, removed or left behind.
  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(fs::is_fifo(dir_ / "COLORS.QPM"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "NULL.TXT"));
  ::close(sock);
}

// A file without any write permission is write-protected, also for root (the
// tests run as root in CI), whatever way it would be changed.
TEST_F(FilesTest, AWriteProtectedFileIsNeverChanged) {
  fs::path b = MakeDrive("B", "driveb");
  FileSystem files = Files();
  struct Case {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"WriteAll", [&] { files.WriteAll("MYPOOL.CRL", "new"); }},
      {"WriteLines", [&] { files.WriteLines("mypool.crl", {"new"}); }},
      {"Append", [&] { files.Append("MYPOOL.CRL", "new"); }},
      {"AppendLine", [&] { files.AppendLine("MYPOOL.CRL", "new"); }},
      {"WriteRecord", [&] { files.WriteRecord("MYPOOL.CRL", 1, "NEW"); }},
      {"Remove", [&] { files.Remove("MYPOOL.CRL"); }},
      {"Rename onto it", [&] { files.Rename("OTHER.CRL", "MYPOOL.CRL"); }},
      {"on a mapped drive", [&] { files.WriteAll("B:MYPOOL.CRL", "new"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::path& dir : {dir_, b}) {
      Put(dir / "MYPOOL.CRL", "old\r\n");
      fs::permissions(dir / "MYPOOL.CRL",
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    Put(dir_ / "OTHER.CRL", "other");
    EXPECT_EQ(ErrorOf(c.action), dos::kPermissionDenied);
    EXPECT_EQ(Get(dir_ / "MYPOOL.CRL"), "old\r\n");
    EXPECT_EQ(Get(b / "MYPOOL.CRL"), "old\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"MYPOOL.CRL", "OTHER.CRL", "driveb"}));
  }
  // Reading it is fine, and one write bit is enough to make it writable.
  EXPECT_EQ(files.ReadLines("MYPOOL.CRL"), std::vector<std::string>{"old"});
  fs::permissions(dir_ / "MYPOOL.CRL", fs::perms::owner_write, fs::perm_options::add);
  files.WriteAll("MYPOOL.CRL", "new");
  EXPECT_EQ(Get(dir_ / "MYPOOL.CRL"), "new");
}

// A draft being continued: the old draft is read, cut back to its completed
// rounds and replaced, then the next pick is appended. Whatever operation
// fails, the draft is the old one, the cut one or the cut one with the pick,
// and no temporary file is left.
TEST_F(FilesTest, ReplacementIsAtomicWhereverTheFaultStrikes) {
  const std::string old_draft = "02  S01\r\n0101 1\r\n0202 2\r\n0303 1\r\n";
  const std::string cut = "02  S01\r\n0101 1\r\n0202 2\r\n";
  const std::string with_pick = cut + "0404 1\r\n";
  auto scenario = [](FileSystem& files) {
    std::vector<std::string> lines = files.ReadLines("JUNE.90B");
    lines.resize(3);
    files.WriteLines("june.90b", lines);
    files.AppendLine("JUNE.90B", "0404 1");
  };
  for (int err : {ENOSPC, EIO, EROFS}) {
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE("errno " + std::to_string(err) + ", operation " + std::to_string(n));
      Put(dir_ / "JUNE.90B", old_draft);
      FileSystem files = Files();
      files.FailOperation(n, err);
      int number = ErrorOf([&] { scenario(files); });
      std::string content = Get(dir_ / "JUNE.90B");
      switch (n) {
        case 1:
        case 2: EXPECT_EQ(content, old_draft); break;
        case 3: EXPECT_EQ(content, cut); break;
        default: EXPECT_EQ(content, with_pick);
      }
      EXPECT_EQ(number, n <= 3 ? DosErrorFromErrno(err) : 0);
      EXPECT_EQ(Entries(), std::vector<std::string>{"JUNE.90B"});
      EXPECT_EQ(files.operations(), n <= 3 ? n : 3);
    }
  }
}

/// The permission bits of a file, as octal numbers are read.
mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// A replaced file is a new file on the disk; it keeps the old one's mode, so
// that a setup file only its owner may read stays so after a save.
TEST_F(FilesTest, AReplacedFileKeepsItsMode) {
  const mode_t umask_before = ::umask(022);
  struct Case {
    const char* name;
    const char* on_disk;
    mode_t mode;
    std::function<void(FileSystem&)> replace;
  } cases[] = {
      {"a setup file only its owner may read", "MYPOOL.CRL", 0600,
       [](FileSystem& f) {
         f.WriteLines("MYPOOL.CRL", {"BASEBALL", "Tigers"});
       }},
      {"group may read, others nothing", "COLORS.QPM", 0640,
       [](FileSystem& f) { f.WriteAll("COLORS.QPM", "1\r\n"); }},
      {"found under another case", "june.90b", 0660,
       [](FileSystem& f) { f.WriteAll("JUNE.90B", "02  S01\r\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(dir_ / c.on_disk, "old\r\n");
    ::chmod((dir_ / c.on_disk).c_str(), c.mode);
    FileSystem files = Files();
    c.replace(files);
    EXPECT_NE(Get(dir_ / c.on_disk), "old\r\n");
    EXPECT_EQ(ModeOf(dir_ / c.on_disk), c.mode);
    fs::remove(dir_ / c.on_disk);
  }
  // A new file has the usual mode: everyone's read and write, less the umask.
  Files().WriteAll("NEW.CRL", "new");
  EXPECT_EQ(ModeOf(dir_ / "NEW.CRL"), 0644u);
  ::umask(umask_before);
}

/// The pid of a process that has ended and been reaped.
pid_t DeadPid() {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(TemporaryNameTest, HiddenNeverADosNameAndNamesItsWriter) {
  std::string name = ReplacementTemporaryName(4242, 7);
  EXPECT_EQ(name.front(), '.');
  EXPECT_FALSE(IsDosName(name));
  EXPECT_EQ(ReplacementTemporaryWriter(name), 4242);
  EXPECT_NE(ReplacementTemporaryName(4242, 8), name);
}

// Temporaries left by writers that were killed are removed before the next
// write into their directory; nothing else is.
TEST_F(FilesTest, StaleTemporariesOfDeadWritersAreRemoved) {
  fs::path b = MakeDrive("B", "driveb");
  const std::string dead = std::to_string(DeadPid());
  // This machine's part of the name, taken from a name made for it.
  const std::string own = ReplacementTemporaryName(12345, 6);
  const std::string host = own.substr(6, own.size() - 6 - std::string("-12345-6.tmp").size());
  auto temp = [&](const std::string& who, const std::string& pid, const std::string& serial) {
    return ".zolp-" + who + "-" + pid + "-" + serial + ".tmp";
  };
  const std::string stale = temp(host, dead, "1");
  struct Case {
    const char* name;
    std::string file;
    bool removed;
  } cases[] = {
      {"dead writer", stale, true},
      {"dead writer, another serial", temp(host, dead, "99"), true},
      {"our own temporary", temp(host, std::to_string(::getpid()), "1"), false},
      {"init's temporary", temp(host, "1", "1"), false},
      {"another machine's temporary", temp("elsewhere", dead, "1"), false},
      {"a legal DOS name", "ZOLP-" + dead + ".TMP", false},
      {"longer name", stale + ".bak", false},
      {"other case", ".ZOLP-" + host + "-" + dead + "-1.TMP", false},
      {"pid 0", temp(host, "0", "1"), false},
      {"leading zero", temp(host, "0" + dead, "1"), false},
      {"negative pid", temp(host, "-" + dead, "1"), false},
      {"no serial", temp(host, dead, ""), false},
      {"the old kind of name", ".JUNE.90B.zolp-" + dead + "-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::path& dir : {dir_, b}) Put(dir / c.file, "half a copy");
  }
  // A directory and a link under a stale name are not the suite's files.
  const std::string stale_dir = temp(host, dead, "2"), stale_link = temp(host, dead, "3");
  fs::create_directories(dir_ / stale_dir);
  fs::create_symlink(dir_ / "nowhere", dir_ / stale_link);

  FileSystem files = Files();
  files.WriteAll("JUNE.90B", "draft");     // a replacement cleans its directory
  files.AppendLine("B:JUNE.90B", "pick");  // so does an append, on a mapped drive too
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::path& dir : {dir_, b}) {
      EXPECT_EQ(fs::exists(dir / c.file), !c.removed) << dir;
    }
  }
  EXPECT_TRUE(fs::is_directory(dir_ / stale_dir));
  EXPECT_TRUE(fs::is_symlink(dir_ / stale_link));
  EXPECT_EQ(Get(dir_ / "JUNE.90B"), "draft");
  EXPECT_EQ(Get(b / "JUNE.90B"), "pick\r\n");
}

// A replacement killed in the middle (here by the file size limit) leaves its
// temporary; the next write into the directory takes it away.
TEST_F(FilesTest, AReplacementKilledMidwayLeavesNothingForLong) {
  Put(dir_ / "COPY.90B", "old");
  const pid_t pid =
      testing::KilledMidWrite(10, [&] { Files().WriteAll("COPY.90B", std::string(45000, 'x')); });
  ASSERT_NE(pid, -1);
  std::vector<std::string> left = Entries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(ReplacementTemporaryWriter(left[0]), pid);
  EXPECT_EQ(Get(dir_ / "COPY.90B"), "old");

  Files().WriteAll("COPY.90B", "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"COPY.90B"});
  EXPECT_EQ(Get(dir_ / "COPY.90B"), "new");
}

TEST_F(FilesTest, InjectedFaultsCarryTheirNumbersAndNames) {
  Put(dir_ / "MYPOOL.CRL", "BASEBALL\r\n");
  FileSystem files = Files();
  struct Case {
    const char* name;
    int err;
    int number;
    std::function<void()> action;
  } cases[] = {
      {"disk full on replace", ENOSPC, 61, [&] { files.WriteAll("MYPOOL.CRL", "new"); }},
      {"write-protected on append", EROFS, 70, [&] { files.AppendLine("MYPOOL.CRL", "x"); }},
      {"write-protected on record", EACCES, 70, [&] { files.WriteRecord("MYPOOL.CRL", 1, "y"); }},
      {"media error on read", EIO, 72, [&] { files.ReadLines("MYPOOL.CRL"); }},
      {"drive gone on list", ENXIO, 71, [&] { files.List("MYPOOL.CRL"); }},
      {"busy on remove", EBUSY, 55, [&] { files.Remove("MYPOOL.CRL"); }},
      {"failing probe", EIO, 72, [&] { files.Exists("MYPOOL.CRL"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.FailOperation(1, c.err);
    try {
      c.action();
      ADD_FAILURE() << "no error";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number, c.number);
      EXPECT_GT(e.where, 0);
      EXPECT_EQ(std::string(e.what()).find("MYPOOL.CRL: "), 0u) << e.what();
    }
    EXPECT_EQ(Get(dir_ / "MYPOOL.CRL"), "BASEBALL\r\n");
  }
  // A disarmed seam lets everything through; later operations are not hit.
  files.FailOperation(3, ENOSPC);
  files.FailOperation(0, ENOSPC);
  for (int i = 0; i < 4; ++i) files.AppendLine("MYPOOL.CRL", "x");
  EXPECT_EQ(files.ReadLines("MYPOOL.CRL").size(), 5u);
  EXPECT_EQ(Entries(), std::vector<std::string>{"MYPOOL.CRL"});
}

// The location numbers are shown to users and quoted back to us: each
// operation has its own, and they never move.
TEST_F(FilesTest, EachOperationFailsWithItsOwnFixedLocation) {
  Put(dir_ / "MYPOOL.CRL", "BASEBALL\r\n");
  FileSystem files = Files();
  struct Case {
    const char* name;
    int where;
    std::function<void()> action;
  } cases[] = {
      {"Resolve", 101, [&] { files.Resolve("A B"); }},
      {"Exists", 102, [&] { files.Exists("MYPOOL.CRL"); }},
      {"ReadAll", 103, [&] { files.ReadAll("MYPOOL.CRL"); }},
      {"ReadLines", 104, [&] { files.ReadLines("MYPOOL.CRL"); }},
      {"WriteAll", 105, [&] { files.WriteAll("MYPOOL.CRL", "x"); }},
      {"WriteLines", 106, [&] { files.WriteLines("MYPOOL.CRL", {"x"}); }},
      {"AppendLine", 107, [&] { files.AppendLine("MYPOOL.CRL", "x"); }},
      {"Append", 108, [&] { files.Append("MYPOOL.CRL", "x"); }},
      {"Length", 109, [&] { files.Length("MYPOOL.CRL"); }},
      {"ReadRecord", 110, [&] { files.ReadRecord("MYPOOL.CRL", 1, 10); }},
      {"WriteRecord", 111, [&] { files.WriteRecord("MYPOOL.CRL", 1, "x"); }},
      {"Remove", 112, [&] { files.Remove("MYPOOL.CRL"); }},
      {"Rename", 113, [&] { files.Rename("MYPOOL.CRL", "OTHER.CRL"); }},
      {"List", 114, [&] { files.List("*.*"); }},
      {"OpenLines", 115, [&] { files.OpenLines("MYPOOL.CRL"); }},
      {"FirstLine", 116, [&] { files.FirstLine("MYPOOL.CRL"); }},
      {"LineReader::Next", 117,
       [&] {
         files.FailOperation(2, EIO);  // the open passes, the first read fails
         LineReader reader = files.OpenLines("MYPOOL.CRL");
         std::string line;
         reader.Next(line);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resolve is no operation of the seam; it fails on the bad name.
    files.FailOperation(1, EIO);
    try {
      c.action();
      ADD_FAILURE() << "no error";
    } catch (const DosError& e) {
      EXPECT_EQ(e.where, c.where);
    }
    files.FailOperation(0, 0);
  }
  // Failures found by the file itself, not by the seam, carry the same numbers.
  try {
    files.ReadAll("NOFILE.TXT");
    ADD_FAILURE() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.where, kWhereReadAll);
  }
  try {
    files.WriteRecord("NOFILE.TXT", 1, "x");
    ADD_FAILURE() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.where, kWhereWriteRecord);
  }
}

TEST_F(FilesTest, ReadableErrorTexts) {
  FileSystem files = Files();
  files.FailOperation(1, ENOSPC);
  try {
    files.WriteAll("MYPOOL.CRL", "x");
    ADD_FAILURE() << "no error";
  } catch (const DosError& e) {
    EXPECT_STREQ(e.what(), "MYPOOL.CRL: No space left on device");
  }
  try {
    files.ReadAll("Q:MYPOOL.CRL");
    ADD_FAILURE() << "no error";
  } catch (const DosError& e) {
    EXPECT_STREQ(e.what(), "Q:MYPOOL.CRL: drive Q: is not ready (ZOLP_DRIVE_Q is not set)");
  }
}

TEST_F(FilesTest, RecordsAreRewrittenInPlace) {
  auto record = [](char c) { return std::string(80, c) + "\r\n"; };
  Put(dir_ / "master.s90", record('a') + record('b') + record('c'));
  FileSystem files = Files();
  ASSERT_EQ(files.Length("MASTER.S90"), 246u);

  files.WriteRecord("MASTER.S90", 2, record('B'));
  files.WriteRecord("MASTER.S90", 1, record('A'));
  EXPECT_EQ(Get(dir_ / "master.s90"), record('A') + record('B') + record('c'));
  EXPECT_EQ(files.Length("MASTER.S90"), 246u);
  EXPECT_EQ(files.ReadRecord("MASTER.S90", 2, 82), record('B'));
  EXPECT_EQ(files.ReadRecord("MASTER.S90", 3, 82), record('c'));
  // Past the end: nothing; a record cut short: what is there.
  EXPECT_EQ(files.ReadRecord("MASTER.S90", 4, 82), "");
  EXPECT_EQ(files.ReadRecord("MASTER.S90", 1000000, 82), "");
  EXPECT_EQ(files.ReadRecord("MASTER.S90", 3, 100), std::string(44, 'c') + "\r\n");
  EXPECT_EQ(ErrorOf([&] { files.ReadRecord("MASTER.S90", 0, 82); }), dos::kBadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { files.WriteRecord("MASTER.S90", 0, record('x')); }),
            dos::kBadRecordNumber);
  // Appending a record after record rewrites lands at the end.
  files.AppendLine("MASTER.S90", std::string(80, 'd'));
  EXPECT_EQ(files.ReadRecord("MASTER.S90", 4, 82), record('d'));
  EXPECT_EQ(Entries(), std::vector<std::string>{"master.s90"});
}

TEST_F(FilesTest, AppendsAddWholeLines) {
  FileSystem files = Files();
  files.AppendLine("JUNE.90B", "02  S01");  // created when missing
  files.AppendLine("june.90b", "0101 1");
  files.Append("JUNE.90B", "raw");
  files.Append("JUNE.90B", "");
  files.AppendLine("JUNE.90B", "");
  EXPECT_EQ(Get(dir_ / "JUNE.90B"), "02  S01\r\n0101 1\r\nraw\r\n");
  files.Append("EMPTY.TXT", "");
  EXPECT_TRUE(files.Exists("EMPTY.TXT"));
  EXPECT_EQ(files.Length("EMPTY.TXT"), 0u);
}

// A limit of file sizes (ulimit -f) just short of the end of what is
// written, with SIGXFSZ ignored as the programs do: the disk takes part of
// it, and that part is taken back off, so that the file stays whole lines
// (whole records for the data base) and is byte for byte as before.
TEST_F(FilesTest, AWriteCutShortByTheFileSizeLimitIsADiskFullAndChangesNothing) {
  const std::string draft = "02  S01\r\n0101 1\r\n";
  const std::uint64_t size = draft.size();
  struct Case {
    const char* name;
    std::uint64_t limit;  // one byte short of what the write needs
    std::function<void(FileSystem&)> write;
  } cases[] = {
      {"a pick line", size + 8 - 1, [](FileSystem& f) { f.AppendLine("JUNE.90B", "0202 2"); }},
      {"a record of 82 bytes", size + 82 - 1,
       [](FileSystem& f) { f.AppendLine("JUNE.90B", std::string(80, 'x')); }},
      {"a piece of a report", size + 5 - 1, [](FileSystem& f) { f.Append("JUNE.90B", "12345"); }},
      // The limit holds for the temporary file, which is removed.
      {"a whole-file replacement", size + 3 - 1,
       [&](FileSystem& f) { f.WriteAll("JUNE.90B", draft + "0\r\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(dir_ / "JUNE.90B", draft);
    const int status = testing::RunInChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit just_short{c.limit, c.limit};
      if (::setrlimit(RLIMIT_FSIZE, &just_short) != 0) return 98;
      FileSystem files = Files();
      return ErrorOf([&] { c.write(files); });
    });
    EXPECT_EQ(status, dos::kDiskFull);
    EXPECT_EQ(Get(dir_ / "JUNE.90B"), draft);
    EXPECT_EQ(Entries(), std::vector<std::string>{"JUNE.90B"});
  }
}

TEST_F(FilesTest, RemoveAndRename) {
  Put(dir_ / "temprary.90b", "new");
  Put(dir_ / "JUNE.90B", "old");
  Put(dir_ / "OTHER.TXT", "other");
  FileSystem files = Files();

  // As in DOS, an existing target is not replaced.
  EXPECT_EQ(ErrorOf([&] { files.Rename("TEMPRARY.90B", "june.90b"); }), dos::kFileAlreadyExists);
  EXPECT_EQ(Get(dir_ / "JUNE.90B"), "old");
  EXPECT_EQ(Get(dir_ / "temprary.90b"), "new");

  files.Remove("june.90b");
  files.Rename("TEMPRARY.90B", "JUNE.90B");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"JUNE.90B", "OTHER.TXT"}));
  EXPECT_EQ(Get(dir_ / "JUNE.90B"), "new");

  // A change of case only.
  files.Rename("other.txt", "Other.Txt");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"JUNE.90B", "Other.Txt"}));

  // To another drive.
  fs::path b = MakeDrive("B", "driveb");
  FileSystem with_drive = Files();
  with_drive.Rename("JUNE.90B", "B:JUNE.90B");
  EXPECT_EQ(Get(b / "JUNE.90B"), "new");
  EXPECT_FALSE(with_drive.Exists("JUNE.90B"));
}

TEST(DosPatternTest, MatchesTheWayDosDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "MYPOOL.CRL", true},
      {"*.*", "README", true},
      {"*", "MYPOOL.CRL", true},
      {"*.crl", "MYPOOL.CRL", true},
      {"*.CRL", "mypool.crl", true},
      {"*.CRL", "MYPOOL.CR", false},
      {"*.CRL", "MYPOOL", false},
      {"*.90B", "JUNE.90B", true},
      {"*.90B", "JUNE.90A", false},
      {"A?C.*", "ABC.TXT", true},
      {"A?C.*", "AXC", true},
      {"A?C.*", "AC.TXT", false},
      {"A?C.*", "ABBC.TXT", false},
      {"AB?.*", "AB.TXT", true},  // '?' also matches the end of its part
      {"AB?", "ABC", true},
      {"*.?", "A.B", true},
      {"*.?", "A", true},
      {"*.?", "A.BC", false},
      {"*.", "README", true},
      {"*.", "README.TXT", false},
      {"MASTER", "MASTER.S90", true},  // no point: any extension
      {"MASTER", "MASTERS.S90", false},
      {"MASTER.S90", "master.s90", true},
      {"M*.S*", "MASTER.S90", true},
      {"*A.TXT", "B.TXT", true},  // after '*' the rest of the part is ignored
      {"J*E.90B", "JUNE.90B", true},
      {"????????.???", "ABCDEFGH.IJK", true},
      {"???.*", "ABCD.TXT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    ASSERT_TRUE(IsDosPattern(c.pattern));
    ASSERT_TRUE(IsDosName(c.name));
    EXPECT_EQ(DosPatternMatches(c.pattern, c.name), c.matches);
  }
  for (const char* bad : {".*", "*.TEXT", "ABCDEFGHI", "*.*.*", "A B", "A/B", "\\*.*"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(IsDosPattern(bad));
  }
}

TEST_F(FilesTest, ListingShowsMatchingFilesSorted) {
  for (const char* name : {"mypool.crl", "SAMPLE.CRL", "June.90b", "MAY.90B", "README",
                           "BASEBALL.TEM", "toolongname.txt", "two.dots.txt", ".hidden.crl"}) {
    Put(dir_ / name, "x");
  }
  fs::create_directories(dir_ / "DIR.CRL");
  fs::create_symlink(dir_ / "SAMPLE.CRL", dir_ / "LINK.CRL");
  fs::create_symlink(dir_ / "nowhere", dir_ / "BROKEN.CRL");
  fs::path b = MakeDrive("B", "driveb");
  Put(b / "SERIALNU.MBR", "1");
  FileSystem files = Files();
  using Names = std::vector<std::string>;
  struct Case {
    const char* pattern;
    Names names;
  } cases[] = {
      {"*.CRL", {"LINK.CRL", "mypool.crl", "SAMPLE.CRL"}},
      {"*.90b", {"June.90b", "MAY.90B"}},
      {"",
       {"BASEBALL.TEM", "June.90b", "LINK.CRL", "MAY.90B", "mypool.crl", "README", "SAMPLE.CRL"}},
      {"*.*",
       {"BASEBALL.TEM", "June.90b", "LINK.CRL", "MAY.90B", "mypool.crl", "README", "SAMPLE.CRL"}},
      {"*.", {"README"}},
      {"?A*.*", {"BASEBALL.TEM", "MAY.90B", "SAMPLE.CRL"}},
      {"*.XYZ", {}},
      {"B:*.*", {"SERIALNU.MBR"}},
      {"b:", {"SERIALNU.MBR"}},
      {"B:\\*.MBR", {"SERIALNU.MBR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    DirListing listing = files.List(c.pattern);
    EXPECT_EQ(listing.names, c.names);
    EXPECT_GT(listing.free_bytes, 0u);
  }
  EXPECT_EQ(ErrorOf([&] { files.List("*.TEXT"); }), dos::kBadFileName);
  EXPECT_EQ(ErrorOf([&] { files.List("../*.*"); }), dos::kBadFileName);
}

}  // namespace
}  // namespace zolp
