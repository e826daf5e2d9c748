// zolp-build-data as a user runs it: the season it is given is the contest
// season, whose data base holds the figures of the year before.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// This path goes into commands that run after a cd into a scratch folder, so ZOLP_SOURCE_DIR has
// to be absolute.
const fs::path kData = fs::path(ZOLP_SOURCE_DIR) / "data";

struct Result {
  // Stays -1 unless the builder ended by a normal exit, so it cannot be mistaken for one of its
  // own statuses 0, 1 and 2.
  int status = -1;
  std::string out, err;
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the builder with `args` in a fresh folder `dir`.
Result Builder(const fs::path& dir, const std::string& args) {
  // Clearing the folder keeps output of an earlier run from satisfying a later check.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The quotes protect blanks in the paths. `args` is left for the shell to split, so callers
  // quote paths inside it themselves. After the cd, relative names such as out, stdout and stderr
  // land in `dir`.
  std::string command = std::string("cd '") + dir.string() + "' && '" + ZOLP_BUILD_DATA + "' " +
                        args + " >stdout 2>stderr";
  int raw = std::system(command.c_str());
  Result run;
  // std::system returns a wait status, not the exit code; the macros unpack it, so a refused
  // season arrives here as 2.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Read(dir / "stdout");
  run.err = Read(dir / "stderr");
  return run;
}

std::set<std::string> Files(const fs::path& dir) {
  std::set<std::string> names;
  // Iterating over a missing folder would throw; an empty set lets the comparison fail with a
  // readable message.
  if (!fs::exists(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

const fs::path kScratch = fs::path(ZOLP_BINARY_DIR) / "tools" / "build-data-test";

TEST(BuildDataCommandTest, TheSeasonIsTheContestSeason) {
  const std::string source = "--source '" + (kData / "source").string() + "'";
  struct Case {
    const char* name;
    const char* season;
    const char* base;
    const char* played;
    const char* first_line;
    fs::path delivered;
  } cases[] = {
      {"1990", "1990", "MASTER.S90", "PLAYED.S90",
       "zolp-build-data: season 1990 on the 1989 figures: MASTER.S90, BASEBALL.TEM and "
       "PLAYED.S90 written to out",
       kData},
      {"1985", "1985", "MASTER.S85", "PLAYED.S85",
       "zolp-build-data: season 1985 on the 1984 figures: MASTER.S85, BASEBALL.TEM and "
       "PLAYED.S85 written to out",
       kData / "seasons" / "1985"},
      {"the first", "1978", "MASTER.S78", "PLAYED.S78",
       "zolp-build-data: season 1978 on the 1977 figures: MASTER.S78, BASEBALL.TEM and "
       "PLAYED.S78 written to out",
       kData / "seasons" / "1978"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = kScratch / c.season;
    Result run = Builder(dir, std::string("--season ") + c.season + " " + source + " --out out");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Only the first line is fixed here; the counts and prices on the later lines are left open.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.first_line);
    // Read gives an empty string for a file it cannot open, so the names are checked before the
    // contents.
    EXPECT_EQ(Files(dir / "out"), (std::set<std::string>{"BASEBALL.TEM", c.base, c.played}));
    // Both files are read in binary, so the comparison with the delivered data base is byte for
    // byte, line ends included.
    EXPECT_EQ(Read(dir / "out" / c.base), Read(c.delivered / c.base));
    EXPECT_EQ(Read(dir / "out" / c.played), Read(c.delivered / c.played));
  }
}

TEST(BuildDataCommandTest, RefusesAYearThatIsNoContestSeasonInOneLine) {
  const std::string source = "--source '" + (kData / "source").string() + "'";
  struct Case {
    const char* name;
    const char* season;
  } cases[] = {
      // 1977 has figures, but no year before it to be drafted on.
      {"the first year of figures", "1977"},
      {"after the last", "1993"},
      {"not a year", "19x0"},
      {"two digits", "90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = kScratch / "refused";
    Result run = Builder(dir, std::string("--season ") + c.season + " " + source + " --out out");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The whole of standard error is compared, so the usage text must not follow this message.
    EXPECT_EQ(run.err, std::string("zolp-build-data: the season must be a contest season from "
                                   "1978 to 1992 (such as 1990), not ") +
                           c.season + "\n");
    // The season is refused before the output folder is made.
    EXPECT_FALSE(fs::exists(dir / "out"));
  }
}

// The rows a season needs, cut from the full tables, build the same files.
TEST(BuildDataCommandTest, ExtractedRowsBuildTheSameSeason) {
  fs::path dir = kScratch / "extract";
  Result cut =
      Builder(dir, "--season 1985 --source '" + (kData / "source").string() + "' --extract rows");
  // Stops the test at once, since every later step needs the extracted rows.
  ASSERT_EQ(cut.status, 0) << cut.err;
  EXPECT_EQ(Files(dir / "rows"),
            (std::set<std::string>{"Appearances.csv", "Batting.csv", "People.csv", "Pitching.csv",
                                   "Teams.csv"}));
  // The extract must be under an eighth of the full batting table, so copying the table whole
  // would fail.
  EXPECT_LT(fs::file_size(dir / "rows" / "Batting.csv"),
            fs::file_size(kData / "source" / "Batting.csv") / 8);
  // Runs the command directly because Builder would first delete `dir`, and with it the rows just
  // extracted.
  std::string command = std::string("cd '") + dir.string() + "' && '" + ZOLP_BUILD_DATA +
                        "' --season 1985 --source rows --out out >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : {"MASTER.S85", "BASEBALL.TEM", "PLAYED.S85"}) {
    SCOPED_TRACE(name);
    // The team file's contents are compared here too; the first test checks only that it exists.
    EXPECT_EQ(Read(dir / "out" / name), Read(kData / "seasons" / "1985" / name));
  }
}

}  // namespace
