/*
 * Checks how a Season turns one number, the year played, into the file names, extensions and texts
 * built from it, and how a season or league is found again from such a name. The table tests run
 * each row under SCOPED_TRACE, so a failure reports the row's name. The last test calls no Season
 * code: it reads the program sources from disk, so the tree under ZOLP_SOURCE_DIR must be there
 * when the test runs.
 */
#include "gamedata/season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zolp {
namespace {

// Literals are written out here rather than computed, so a change to how the names are built shows
// up against fixed text. The statistics are those of the year before the one played: 1990 gives
// 1989.
TEST(SeasonTest, TheDefaultSeasonNamesEveryFileAndYearAsTheSuiteAlwaysHas) {
  const Season season = Season::Default();
  EXPECT_EQ(season.played, 1990);
  EXPECT_EQ(season.StatisticsYear(), 1989);
  EXPECT_EQ(season.PlayedText(), "1990");
  EXPECT_EQ(season.StatisticsYearText(), "1989");
  EXPECT_EQ(season.PlayerBaseName(), "MASTER.S90");
  EXPECT_EQ(season.PlayedBaseName(), "PLAYED.S90");
  EXPECT_EQ(season.DraftExtension(LeagueChoice::kBoth), ".90B");
  EXPECT_EQ(season.DraftExtension(LeagueChoice::kAmerican), ".90A");
  EXPECT_EQ(season.DraftExtension(LeagueChoice::kNational), ".90N");
  // A backup puts its letter before the year (.B90) and a draft puts it after (.90B), so the two
  // extensions differ even when the letter is the same.
  EXPECT_EQ(season.BackupExtension('B'), ".B90");
  EXPECT_EQ(season.DeadlineText(), "May 1, 1990");
}

// The year appears in names as its last two digits with a leading zero kept: 2001 gives
// MASTER.S01, and its statistics year crosses the century to 2000.
TEST(SeasonTest, AnotherSeasonNamesItsOwnFiles) {
  struct Row {
    const char* name;
    int played;
    const char *base, *both, *backup, *last_year;
  } rows[] = {
      {"1985", 1985, "MASTER.S85", ".85B", ".N85", "1984"},
      {"the first contest season", 1978, "MASTER.S78", ".78B", ".N78", "1977"},
      {"a season of the new century", 2001, "MASTER.S01", ".01B", ".N01", "2000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Season season{row.played};
    EXPECT_EQ(season.PlayerBaseName(), row.base);
    // Dropping the six characters of MASTER leaves the extension, so MASTER.S85 gives .S85 and the
    // expected name is PLAYED.S85.
    EXPECT_EQ(season.PlayedBaseName(), "PLAYED" + std::string(row.base).substr(6));
    EXPECT_EQ(season.DraftExtension(LeagueChoice::kBoth), row.both);
    EXPECT_EQ(season.BackupExtension('N'), row.backup);
    EXPECT_EQ(season.StatisticsYearText(), row.last_year);
    // The way back from name to season must restore the full year, century included: S78 has to
    // give 1978 and S01 has to give 2001.
    EXPECT_EQ(SeasonOfPlayerBaseName(season.PlayerBaseName()), season);
  }
}

TEST(SeasonTest, TheLeagueOfADraftExtension) {
  struct Row {
    const char* name;
    const char* extension;
    // Empty when the extension is not a draft of the default season, be it for the year, the
    // letter, the length or a lacking point.
    std::optional<LeagueChoice> league;
  } rows[] = {
      {"both", ".90B", LeagueChoice::kBoth},
      {"American", ".90A", LeagueChoice::kAmerican},
      {"National in lower case", ".90n", LeagueChoice::kNational},
      {"another season's", ".85B", std::nullopt},
      {"no league letter", ".90X", std::nullopt},
      {"an owner-name file", ".FZB", std::nullopt},
      {"too long", ".90BB", std::nullopt},
      {"no point", "90B", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Season::Default().LeagueOfDraftExtension(row.extension), row.league);
  }
  // Each league must survive the trip to its letter and back, so the two functions have to be
  // changed together.
  for (LeagueChoice league :
       {LeagueChoice::kBoth, LeagueChoice::kAmerican, LeagueChoice::kNational}) {
    EXPECT_EQ(LeagueOfLetter(LeagueLetter(league)), league);
  }
}

// With exactly one season's data base among the files, that season is taken. With none, or with
// several that leave no clear choice, the default 1990 is the answer, and 1990 also wins when its
// own file lies beside another. The same name in two cases counts as one season, not as two
// rivals.
TEST(SeasonTest, TheSeasonOfAFolderIsThatOfItsOneDataBase) {
  struct Row {
    const char* name;
    std::vector<std::string> files;
    int played;
  } rows[] = {
      {"no data base", {"BASEBALL.TEM", "SAMPLE.CRL"}, 1990},
      {"the default season's", {"BASEBALL.TEM", "MASTER.S90"}, 1990},
      {"another season's", {"BASEBALL.TEM", "MASTER.S85", "JUNE.85B"}, 1985},
      {"in lower case", {"master.s78"}, 1978},
      {"the default season's beside another's", {"MASTER.S85", "MASTER.S90"}, 1990},
      {"two others: neither is chosen", {"MASTER.S85", "MASTER.S86"}, 1990},
      {"the same one twice", {"MASTER.S85", "master.s85"}, 1985},
      {"names that are no data base",
       {"MASTER.S8", "MASTER.S851", "MASTER.SXY", "MASTER.T85", "MASTERS.S85"},
       1990},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SeasonOfFolder(row.files).played, row.played);
  }
}

// The season's literal texts are spelt in the season's source files alone:
// every other source file of the programs takes them from a Season.
TEST(SeasonTest, NoOtherSourceOfTheProgramsSpellsASeasonsText) {
  namespace fs = std::filesystem;
  // Set by the build as a macro; the folders below are looked up under it, and the reported paths
  // are relative to it.
  const fs::path root(ZOLP_SOURCE_DIR);
  // Searched for anywhere in a line, so a comment that mentions 1990 counts as much as a string
  // does. Case matters: .90B is found, .90b is not.
  const std::regex literal(R"(MASTER\.S90|\.90[ABN]|1989|1990)");
  const std::vector<std::string> folders = {"homebase", "pickshop", "poolfix",  "tallyman",
                                            "browser",  "common",   "gamedata", "export",
                                            "score",    "platform"};
  // Tests, their fixtures and the fuzz targets are no part of the programs.
  auto is_test = [](const std::string& name) {
    // Judged by the file name alone, so a helper for tests needs one of these marks in its own
    // name; the folder it lies in does not exempt it.
    return name.find("_test.") != std::string::npos || name.find("fixture") != std::string::npos ||
           name.find("fuzz") != std::string::npos || name.starts_with("test_");
  };
  int files_read = 0;
  std::vector<std::string> spelt;
  for (const std::string& folder : folders) {
    // The iterator throws when a folder does not exist, so renaming or removing one of the folders
    // fails the test until the list above is brought up to date.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string name = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") || is_test(name)) continue;
      // The two files that are allowed to hold the texts, and only in gamedata: a season.h in
      // another folder would still be read.
      if (folder == "gamedata" && (name == "season.h" || name == "season.cpp")) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        if (std::regex_search(line, literal)) {
          // Kept as path:line: text, so that a failure points straight to the place.
          spelt.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(n) +
                          ": " + line);
        }
      }
      ++files_read;
    }
  }
  // Without this a wrong root or filter that let few files through would pass, since an empty list
  // of finds would then prove nothing.
  EXPECT_GT(files_read, 100);
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // lines found.
  EXPECT_EQ(spelt, std::vector<std::string>{});
}

}  // namespace
}  // namespace zolp
