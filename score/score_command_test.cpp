#include "score/score_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "gamedata/draft_file.h"
#include "gamedata/player_record.h"
#include "platform/test_machine.h"
#include "score/team_points.h"

namespace zolp {
namespace {

using testing::CrLf;

struct Player {
  std::string name;
  int position;
  int points;
};

std::string Record(const Player& p) {
  PlayerRecord r;
  r.name = p.name;
  r.assigned_position = p.position;
  r.position = p.position;
  r.points = p.points;
  r.category = {300, 50, 100, 40, 5};
  return FormatPlayerRecord(r);
}

// The data base: four players, then two free agents as PICKSHOP appends
// them (no assigned position, no figures).
const std::string kMaster = CrLf({
    Record({"Stewart, Dave", 1, 123}),
    Record({"Eckersley, Dennis", 2, 140}),
    Record({"Pe\xa4"
            "a, Tony",
            3, 111}),
    Record({"Smith, Lonnie", 8, 222}),
    "       62 Newman, Al          5 5235",
    "       62 Gedman, Rich        3 2235",
});
// The season as played: the four, Eckersley without a game, then two
// others of the season, one of them the first free agent.
const std::string kPlayed = CrLf({
    Record({"Stewart, Dave", 1, 200}),
    Record({"Eckersley, Dennis", 2, 0}).replace(40, 15, 15, ' '),
    Record({"Pe\xa4"
            "a, Tony",
            3, 300}),
    Record({"Smith, Lonnie", 8, 400}),
    Record({"Other, Guy", 1, 99}),
    Record({"Newman, Al", 5, 338}),
});

/// A draft of `header`, the records in the order picked.
std::string Draft(const std::string& header, const std::vector<int>& records) {
  std::vector<std::string> lines{header};
  for (int r : records) lines.push_back(FormatPickLine(r, "Somebody", "SP", "OAK"));
  return CrLf(lines);
}
const std::string kPerPosition = "10 5 5 5 5 5 520";
// The user (team 1) against the computer, three rounds: the user takes
// Stewart, Pena and the free agent Newman, the computer Eckersley, Smith and
// the free agent Gedman.
const std::string kContest = Draft(" 2F 30111111111111111" + kPerPosition, {1, 2, 3, 4, 5, 6});

/// A folder holding data folders of every kind the command meets:
///   pool/      MASTER.S90, PLAYED.S90, the contest draft JUNE.90B and its setup
///   three/     MASTER.S90, PLAYED.S90, a draft of three teams JULY.90A and its owners
///   noplayed/  MASTER.S90 and JUNE.90B, no season as played
///   nobase/    PLAYED.S90 and JUNE.90B, no data base
///   junk/      MASTER.S90, PLAYED.S90 and a JUNE.90B that is no draft
class ScoreCommandTest : public ::testing::Test {
 protected:
  ScoreCommandTest() {
    for (const char* dir : {"pool", "three", "noplayed", "nobase", "junk"}) {
      std::filesystem::create_directory(temp_.path() / dir);
    }
    for (const char* dir : {"pool", "three", "noplayed", "junk"}) {
      temp_.Put(std::string(dir) + "/MASTER.S90", kMaster);
    }
    for (const char* dir : {"pool", "three", "nobase", "junk"}) {
      temp_.Put(std::string(dir) + "/PLAYED.S90", kPlayed);
    }
    for (const char* dir : {"pool", "noplayed", "nobase"}) {
      temp_.Put(std::string(dir) + "/JUNE.90B", kContest);
    }
    temp_.Put("pool/MYPOOL.CRL", CrLf({"BASEBALL", "Tigers and more", "Pat", "", "", "", "", "", "",
                                       "", "", "", "", ""}));
    // Serpentine, everybody at the keyboard: picks 1-3 to teams 1-3, 4-6 to 3-1.
    temp_.Put("three/JULY.90A", Draft(" 3S 20000000000000000" + kPerPosition, {1, 2, 3, 4, 5, 6}));
    temp_.Put("three/JULY.FZA", CrLf({"The first owner's long name", "Second"}));
    temp_.Put("junk/JUNE.90B", "PK\x03\x04 not a draft\r\n");
  }

  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return RunScoreCommand(args, out_, err_, temp_.path(),
                           [](const std::string&) { return std::optional<std::string>(); });
  }

  testing::TempDir temp_;
  std::ostringstream out_, err_;
};

TEST_F(ScoreCommandTest, EveryTeamsPointsByLastSeasonAndByTheSeasonAsPlayed) {
  const std::string gedman =
      "zolp-score: 1 drafted player is not in PLAYED.S90: 0 points in the "
      "season as played\n";
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
  } rows[] = {
      // Last season the free agents have no position and no points; in the
      // season as played Newman is found by his name and counts at second
      // base, Eckersley did not play and Gedman is not there.
      {"a draft against the computer, the user's team named by the setup",
       {"--dir", "pool", "--setup", "MYPOOL", "JUNE"},
       " 1  Tigers and      last season    234   1990 as played    838\n"
       " 2  Quimboes        last season    362   1990 as played    400  (1 player not in "
       "PLAYED.S90)\n",
       gedman},
      {"as CSV, without a setup",
       {"--csv", "--dir=pool", "june.90b"},
       "Team,Name,Points last season,Points in the season played\r\n"
       "1,Owner 1,234,838\r\n"
       "2,Quimboes,362,400\r\n",
       gedman},
      // Every player a team owns counts, with or without a position; the
      // owner names are cut to 14 characters; the third team has none.
      {"three teams at the keyboard, serpentine",
       {"--dir", "three", "--csv", "JULY"},
       "Team,Name,Points last season,Points in the season played\r\n"
       "1,The first owne,123,200\r\n"
       "2,Second,140,338\r\n"
       "3,Owner 3,333,700\r\n",
       "zolp-score: 1 drafted player is not in PLAYED.S90: 0 points in the season as played\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Run(row.args), 0);
    EXPECT_EQ(out_.str(), row.out);
    EXPECT_EQ(err_.str(), row.err);
  }
}

TEST_F(ScoreCommandTest, FailuresAreToldInOneLineWithTheirExitStatus) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string message;  ///< the start of err
  } rows[] = {
      {"no draft of that name",
       {"--dir", "pool", "JULY"},
       1,
       "zolp-score: there is no draft JULY.90B, JULY.90A or JULY.90N in pool\n"},
      {"no season as played",
       {"--dir", "noplayed", "JUNE"},
       1,
       "zolp-score: the season as played PLAYED.S90 is not in noplayed\n"},
      {"no data base",
       {"--dir", "nobase", "JUNE"},
       1,
       "zolp-score: the player data base MASTER.S90 is not in nobase\n"},
      {"a file that is no draft",
       {"--dir", "junk", "JUNE"},
       1,
       "zolp-score: JUNE.90B is not a draft file"},
      {"no data folder", {"--dir", "nowhere", "JUNE"}, 1, "zolp-score: nowhere is not a folder\n"},
      {"a setup file that is not there",
       {"--dir", "pool", "--setup", "OTHER", "JUNE"},
       1,
       "zolp-score: cannot read"},
      {"no draft named", {"--dir", "pool", "--csv"}, 2, "zolp-score: name the draft to score\n"},
      {"two drafts named",
       {"--dir", "pool", "JUNE", "JULY"},
       2,
       "zolp-score: one draft at a time\n"},
      {"an unknown option",
       {"--output", "x.csv", "JUNE"},
       2,
       "zolp-score: unknown option --output\n"},
      {"an option without its value", {"JUNE", "--dir"}, 2, "zolp-score: --dir needs a value\n"},
      {"no setup name",
       {"--setup", "MY.POOL.X", "JUNE"},
       2,
       "zolp-score: MY.POOL.X is not a setup name"},
      {"a path for a draft name",
       {"pool/JUNE.90B"},
       2,
       "zolp-score: pool/JUNE.90B is not a draft name"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Run(row.args), row.status);
    EXPECT_EQ(err_.str().substr(0, row.message.size()), row.message) << err_.str();
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(ScoreCommandTest, TheCommandBesideTheProgramsTellsItsStatus) {
  const std::string command = "cd '" + temp_.path().string() + "' && '" ZOLP_SCORE_BINARY "'";
  auto status = [](int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; };
  ASSERT_EQ(status(std::system((command + " --dir pool --csv JUNE >out.csv 2>err.txt").c_str())),
            0);
  EXPECT_EQ(temp_.Get("out.csv"),
            "Team,Name,Points last season,Points in the season played\r\n"
            "1,Owner 1,234,838\r\n2,Quimboes,362,400\r\n");
  EXPECT_EQ(status(std::system((command + " >out.csv 2>err.txt").c_str())), 2);
  EXPECT_EQ(status(std::system((command + " --dir junk JUNE >out.csv 2>err.txt").c_str())), 1);
  EXPECT_EQ(status(std::system((command + " --version >out.csv 2>err.txt").c_str())), 0);
  EXPECT_EQ(temp_.Get("out.csv").rfind("zolp-score (ZOLP) ", 0), 0u);
}

}  // namespace
}  // namespace zolp
