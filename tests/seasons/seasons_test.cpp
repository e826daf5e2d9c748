// Every contest season is played the same way: the zolp script prepares a
// folder of the season's delivered files, and the programs, run in it, take
// the season from its data base: the file names, the years they show, the
// data base they read, draft and copy. 1990 is the default season and the
// suite's files of data/; the others come from data/seasons/YEAR/.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gamedata/gamedata_fixture.h"
#include "gamedata/player_base.h"
#include "homebase/homebase.h"
#include "pickshop/computer_drafter.h"
#include "pickshop/draft_player.h"
#include "pickshop/pickshop.h"
#include "pickshop/prior_picks.h"
#include "platform/test_machine.h"
#include "tallyman/tallyman.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using testing::CrLf;
using testing::FrameTerminal;

const fs::path kSource = ZOLP_SOURCE_DIR;
const Key kSpace = key::Char(' '), kEsc = key::Char('\x1b'), kDown = key::Ext(key::kDown);

struct CommandRun {
  int status = -1;
  std::string err;
};

/// Runs the zolp script with `args` (and ZOLP_HOME set to `home` when it is
/// not empty); never builds: every run here has --prepare or fails first.
CommandRun Zolp(const std::string& args, const fs::path& err_file, const fs::path& home = {}) {
  std::string command = "env -u ZOLP_HOME ";
  if (!home.empty()) command += "ZOLP_HOME='" + home.string() + "' ";
  command += "bash '" + (kSource / "zolp").string() + "' " + args + " </dev/null >/dev/null 2>'" +
             err_file.string() + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(err_file);
  std::stringstream err;
  err << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

/// Where the delivered files of a season are.
fs::path DeliveredFolder(const Season& season) {
  return season == Season::Default() ? kSource / "data"
                                     : kSource / "data" / "seasons" / season.PlayedText();
}

/// Prepares `dir` for `season` as `./zolp --season YEAR DIR` does.
void Prepare(const Season& season, const fs::path& dir) {
  const CommandRun run =
      Zolp("--prepare --season " + season.PlayedText() + " '" + dir.string() + "'",
           dir.parent_path() / (dir.filename().string() + ".err"));
  ASSERT_EQ(run.status, 0) << run.err;
}

EnvLookup EnvOf(const std::map<std::string, std::string>& env) {
  return [&env](const std::string& name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
}

/// A draft of the folder's season played by the computer for every team,
/// seeded as PICKSHOP is by ZOLP_SEED; the file gets `file_header` (which
/// may name team 1 as the user's, as a contest draft does). Returns the
/// state, whose pick table the checks read.
std::unique_ptr<DraftState> ComputerDraft(FileSystem& files, const Season& season,
                                          const std::string& play_header,
                                          const std::string& file_header, const std::string& file,
                                          const std::map<std::string, std::string>& env) {
  auto state = std::make_unique<DraftState>();
  state->season = season;
  SetUpDraft(*state, LeagueChoice::kBoth, files.ReadAll("BASEBALL.TEM"),
             files.ReadAll(season.PlayerBaseName()));
  state->random = DraftRandom(DraftSeed(EnvOf(env), 0));
  const DraftFileCheck check = CheckDraftFile({play_header}, state->positions);
  EXPECT_EQ(check.kind, DraftFileCheck::Kind::kNew) << check.problem;
  BeginDraft(*state, check.header);
  std::vector<std::string> lines{file_header};
  const DrafterStop stop =
      PlayComputerDraft(*state, [&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(stop.end, DrafterEnd::kNone) << DrafterEndMessage(stop);
  files.WriteLines(file, lines);
  return state;
}

long TeamPoints(const DraftState& state, int team) {
  long total = 0;
  for (int round = 1; round <= state.header.planned_rounds; ++round) {
    total += state.pool.Entry(state.pick[team][static_cast<std::size_t>(round)]).points;
  }
  return total;
}

bool AnyRow(const ScreenImage& screen, const std::string& text) {
  for (int r = 1; r <= kRows; ++r) {
    if (testing::RowOf(screen, r).find(text) != std::string::npos) return true;
  }
  return false;
}

class SeasonsTest : public ::testing::TestWithParam<int> {};

TEST_P(SeasonsTest, TheSuitePlaysTheSeasonOfItsFolder) {
  const Season season{GetParam()};
  const std::string yy = season.Digits(), last_year = season.StatisticsYearText();
  const std::map<std::string, std::string> env{{"ZOLP_SEED", "1985"}};

  // The folder: the season's data base, team file and help files, and the
  // sample setup and registration file; no other season's data base.
  testing::TempDir prepared;
  Prepare(season, prepared.path() / "season");
  const fs::path folder = prepared.path() / "season";
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"BASEBALL.TEM", "KVX.HLP", "KVXDRAFT.HLP",
                                                     season.PlayerBaseName(), "PLAYED.S" + yy,
                                                     "SAMPLE.CRL", "SERIALNU.MBR"}));
  for (const std::string& name : Names(folder)) {
    const bool shared = name == "SAMPLE.CRL" || name == "SERIALNU.MBR";
    EXPECT_EQ(ReadFile(folder / name),
              ReadFile((shared ? kSource / "data" : DeliveredFolder(season)) / name))
        << name;
  }
  PlayerBase base;
  ReadPlayerBase(ReadFile(folder / season.PlayerBaseName()), base);
  auto install = [&](auto& t) {
    for (const std::string& name : Names(folder)) t.dir.Put(name, ReadFile(folder / name));
    t.dir.Put("MYPOOL.CRL", CrLf(testing_gamedata::kTigersSetup));
    t.env = env;
  };

  // PICKSHOP: the review by round (F4) at the first turn, two rounds, and
  // Escape in the third.
  {
    testing::BasicTestMachine<testing::DraftPlayer> t;
    install(t);
    testing::DraftPlayer::Plan plan;
    plan.quit_at_round = 3;
    plan.forced = {{key::Ext(key::F(4)), key::Char('S')}};
    t.term.SetPlan(plan);
    HandOverRequest next;
    try {
      next = RunPickshop(t.m, "MYPOOL.CRL", EnvOf(t.env));
    } catch (const KeysExhausted&) {
    }
    ASSERT_EQ(t.term.failure(), "");
    EXPECT_EQ(next.program, "HOMEBASE");
    const std::vector<std::string> lines = ReadDraftLines(t.files, "JUNE." + yy + "B");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Names(t.dir.path()).size(), Names(folder).size() + 2) << "MYPOOL.CRL and the draft";

    const auto& answered = t.term.answered();
    bool review = false, box = false;
    const std::string heading =
        "Team Psn  " + last_year + "  Round Quimboes          Team Psn  " + last_year;
    const PlayerRecord& first_pick = base.Entry(ParsePickLine(lines[1]).entry);
    for (std::size_t n = 0; n < answered.size(); ++n) {
      const ScreenImage& screen = t.term.AnsweredScreen(n);
      if (answered[n] == "notice" && AnyRow(screen, "Review of picks up through round 0")) {
        review = testing::RowOf(screen, 3) == "Round Tigers" + std::string(11, ' ') + heading;
      }
      if (answered[n] == "confirm" && !box) {
        // The LAST YEAR box of the user's first pick: his figures of the
        // year before the season, from the season's data base.
        box = testing::RowOf(screen, 12).substr(0, 11) == first_pick.name.substr(0, 11) &&
              AnyRow(screen, "LAST YEAR") && AnyRow(screen, "TOTAL-" + first_pick.points_text);
      }
    }
    EXPECT_TRUE(review) << "the review's heading names " << last_year;
    EXPECT_TRUE(box) << "the LAST YEAR box of " << first_pick.name;
  }

  // TALLYMAN reads back a short draft the computer made for both teams.
  {
    testing::BasicTestMachine<FrameTerminal> t;
    install(t);
    const auto state =
        ComputerDraft(t.files, season, " 2F 81111111111111111 1 1 1 1 1 1 1 1",
                      " 2F 81111111111111111 1 1 1 1 1 1 1 1", "AUTO." + yy + "B", t.env);
    t.term.Press({kDown, kDown, kSpace});
    t.term.Type("AUTO\r");
    t.term.Press(kSpace);  // the scores by fantasy team
    t.term.Type("n");      // no subtotals
    t.term.Type("fTEAMS.TXT\r");
    t.term.Type("x");
    t.term.Press(kEsc);
    EXPECT_EQ(RunTallyman(t.m, "MYPOOL.CRL").program, "HOMEBASE");
    const std::string report = t.dir.Get("TEAMS.TXT");
    std::string total_line;
    for (std::istringstream in(report); std::getline(in, total_line);) {
      if (total_line.starts_with("TOTAL SCORE")) break;
    }
    std::istringstream totals(total_line.substr(std::string("TOTAL SCORE").size()));
    long first = 0, second = 0;
    totals >> first >> second;
    EXPECT_EQ(first, TeamPoints(*state, 1)) << report;
    EXPECT_EQ(second, TeamPoints(*state, 2)) << report;
    EXPECT_GT(first, 0);
    const PlayerRecord& pick = state->pool.Entry(state->pick[1][1]);
    EXPECT_NE(report.find(pick.name.substr(0, 20)), std::string::npos) << report;
  }

  // HOMEBASE's submission diskette takes a finished contest draft of the
  // season and copies the season's data base.
  {
    testing::BasicTestMachine<FrameTerminal> t;
    install(t);
    const fs::path drive_b = t.dir.path() / "diskB";
    fs::create_directory(drive_b);
    t.env["ZOLP_DRIVE_B"] = drive_b.string();
    ComputerDraft(t.files, season,
                  " 2F601111111111111111"
                  "10 5 5 5 5 5 520",
                  " 2F600111111111111111"
                  "10 5 5 5 5 5 520",
                  "JUNE." + yy + "B", t.env);
    t.term.Press({kDown, kDown, kDown, kSpace});
    t.term.Type("JUNE\rb  ");
    t.term.Press(kEsc);
    EXPECT_EQ(RunHomebase(t.m, "MYPOOL.CRL").program, "");
    EXPECT_TRUE(t.term.Seen(1, "JUNE    ." + yy + "B"));
    EXPECT_TRUE(t.term.Seen(10, std::string(8, ' ') +
                                    "Contest entries are due at Quimbo League Sports on May 1, " +
                                    season.PlayedText()));
    EXPECT_EQ(Names(drive_b), (std::vector<std::string>{"JUNE." + yy + "B", season.PlayerBaseName(),
                                                        "MYPOOL.CRL", "SERIALNU.MBR"}));
    EXPECT_EQ(t.dir.Get("diskB/" + season.PlayerBaseName()), t.dir.Get(season.PlayerBaseName()));
  }
}

INSTANTIATE_TEST_SUITE_P(ContestSeasons, SeasonsTest, ::testing::Values(1978, 1985, 1990, 1992),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Season" + std::to_string(info.param);
                         });

// The zolp script's choice of the season and of its folder, and its
// refusals, each in one line with exit status 2.
TEST(ZolpSeasonTest, TheFolderOfASeasonAndTheRefusals) {
  testing::TempDir temp;
  const fs::path home = temp.path() / "home";
  const fs::path err = temp.path() / "err.txt";
  fs::create_directories(temp.path() / "of1985");
  temp.Put("of1985/master.s85", ReadFile(DeliveredFolder(Season{1985}) / "MASTER.S85"));
  fs::create_directories(temp.path() / "of1990");
  temp.Put("of1990/MASTER.S90", "");
  fs::create_directories(temp.path() / "two");
  temp.Put("two/MASTER.S84", "");
  temp.Put("two/MASTER.S86", "");
  const std::string dir = "'" + temp.path().string() + "/";
  struct Row {
    const char* name;
    std::string args;
    int status;
    std::string err;  ///< the whole of the standard error
  } rows[] = {
      {"1985 in its own folder of the default one", "--prepare --season 1985", 0, ""},
      {"1990 in the default folder itself", "--prepare --season=1990", 0, ""},
      {"no season: the folder's own", "--prepare " + dir + "of1985'", 0, ""},
      {"the folder's own season asked", "--prepare --season 1985 " + dir + "of1985'", 0, ""},
      {"a folder of another season", "--prepare --season 1986 " + dir + "of1985'", 2,
       "zolp: " + temp.path().string() +
           "/of1985 holds the data base of the 1985 season, not of 1986; give another "
           "directory\n"},
      {"a folder of 1990 asked for 1985", "--season 1985 " + dir + "of1990'", 2,
       "zolp: " + temp.path().string() +
           "/of1990 holds the data base of the 1990 season, not of 1985; give another "
           "directory\n"},
      {"a folder of two seasons", "--prepare " + dir + "two'", 2,
       "zolp: " + temp.path().string() +
           "/two holds the data bases of the seasons 1984 1986; keep each season in a "
           "directory of its own\n"},
      {"a folder of two seasons, one of them asked for", "--prepare --season 1984 " + dir + "two'",
       2,
       "zolp: " + temp.path().string() +
           "/two holds the data bases of the seasons 1984 1986; keep each season in a "
           "directory of its own\n"},
      {"a season before the first", "--season 1977", 2,
       "zolp: there is no contest season 1977: the suite plays 1978 to 1992\n"},
      {"a season after the last", "--season 1993 " + dir + "new'", 2,
       "zolp: there is no contest season 1993: the suite plays 1978 to 1992\n"},
      {"two digits", "--season 85", 2,
       "zolp: there is no contest season 85: the suite plays 1978 to 1992\n"},
      {"no year", "--season", 2, "zolp: --season needs a year, 1978 to 1992 (try --help)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandRun run = Zolp(row.args, err, home);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.err, row.err);
  }
  EXPECT_FALSE(fs::exists(temp.path() / "new"));
  EXPECT_EQ(Names(home / "1985"),
            (std::vector<std::string>{"BASEBALL.TEM", "KVX.HLP", "KVXDRAFT.HLP", "MASTER.S85",
                                      "PLAYED.S85", "SAMPLE.CRL", "SERIALNU.MBR"}));
  EXPECT_EQ(ReadFile(home / "1985" / "KVXDRAFT.HLP"),
            ReadFile(DeliveredFolder(Season{1985}) / "KVXDRAFT.HLP"));
  EXPECT_TRUE(fs::exists(home / "MASTER.S90"));
  EXPECT_FALSE(fs::exists(home / "1990"));
  // The folder of 1985 got the season's other files, and no data base of
  // 1990 beside its own.
  EXPECT_EQ(Names(temp.path() / "of1985"),
            (std::vector<std::string>{"BASEBALL.TEM", "KVX.HLP", "KVXDRAFT.HLP", "PLAYED.S85",
                                      "SAMPLE.CRL", "SERIALNU.MBR", "master.s85"}));
  EXPECT_EQ(Names(temp.path() / "two"), (std::vector<std::string>{"MASTER.S84", "MASTER.S86"}));
}

}  // namespace
}  // namespace zolp
