// Checks of the files delivered in data/ and data/seasons/: their form, and
// a few facts of the seasons that the player data bases must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gamedata/player_base.h"
#include "gamedata/team_file.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(ZOLP_SOURCE_DIR) / "data";

std::string ReadDelivered(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Delivered(const std::string& name) {
  return ReadDelivered(kData / name);
}

// The contest seasons delivered: 1990 in data/, every other one in a folder
// data/seasons/YEAR of its own, with its data base MASTER.Syy.
constexpr int kFirstSeason = 1978, kLastSeason = 1992, kSeasonWithTheSuite = 1990;

fs::path SeasonFolder(int season) {
  return season == kSeasonWithTheSuite ? kData : kData / "seasons" / std::to_string(season);
}

std::string BaseName(int season) {
  return "MASTER.S" + std::to_string(season % 100);
}

std::string PlayedName(int season) {
  return "PLAYED.S" + std::to_string(season % 100);
}

// The lines of a text that must end every line with CR LF.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line has no CR LF";
      break;
    }
    std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

TEST(DeliveredDataTest, EverySeasonsFolderHoldsItsDataBaseTeamFileAndSeasonAsPlayed) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(kData / "seasons")) {
    folders.insert(entry.path().filename().string());
  }
  std::set<std::string> expected;
  for (int season = kFirstSeason; season <= kLastSeason; ++season) {
    if (season != kSeasonWithTheSuite) expected.insert(std::to_string(season));
  }
  EXPECT_EQ(folders, expected);
  // The programs learn a folder's season from its data base's name, so a
  // folder holds no other season's data base.
  for (int season = kFirstSeason; season <= kLastSeason; ++season) {
    SCOPED_TRACE(season);
    std::set<std::string> bases;
    for (const auto& entry : fs::directory_iterator(SeasonFolder(season))) {
      std::string name = entry.path().filename().string();
      if (name.rfind("MASTER.", 0) == 0) bases.insert(name);
      if (season != kSeasonWithTheSuite) {
        EXPECT_TRUE(name == BaseName(season) || name == "BASEBALL.TEM" ||
                    name == PlayedName(season) || name == "KVX.HLP" || name == "KVXDRAFT.HLP")
            << name;
      }
    }
    EXPECT_EQ(bases, std::set<std::string>{BaseName(season)});
    EXPECT_TRUE(fs::exists(SeasonFolder(season) / PlayedName(season)));
  }
}

TEST(DeliveredDataTest, EverySeasonsPlayerDataBaseHasTheSuitesForm) {
  for (int season = kFirstSeason; season <= kLastSeason; ++season) {
    SCOPED_TRACE(season);
    std::string text = ReadDelivered(SeasonFolder(season) / BaseName(season));
    ASSERT_EQ(text.size() % kRecordLength, 0u);
    std::vector<std::string> lines = CrLfLines(text);
    ASSERT_EQ(lines.size(), CountPlayerRecords(text.size()));
    for (const std::string& line : lines) {
      ASSERT_EQ(line.size(), kRecordTextLength) << line;
      // The record's field table describes every character it holds.
      ASSERT_EQ(FormatPlayerRecord(ParsePlayerRecord(line)), line);
    }

    auto base = std::make_unique<PlayerBase>();
    ReadPlayerBase(text, *base);
    EXPECT_GE(base->record_count, 500);
    // The draft's pool holds 600 players.
    EXPECT_LE(base->record_count, 600);
    EXPECT_EQ(base->unplaced, 0);
    // Several times what two teams need at every position, at most 200; and
    // at every position somebody above the replacement level, who costs more
    // than a dollar.
    const int need[] = {0, 20, 10, 10, 10, 10, 10, 10, 40};
    std::array<double, 9> best_price{};
    std::array<int, 27> team_players{};
    std::set<std::string> names;
    for (int n = 1; n <= base->record_count; ++n) {
      const PlayerRecord& r = base->Entry(n);
      SCOPED_TRACE(r.name);
      EXPECT_EQ(r.assigned_position, r.position);
      ASSERT_GE(r.real_team, 1);
      ASSERT_LE(r.real_team, 26);
      EXPECT_GE(r.draft_tier, 1);
      EXPECT_LE(r.draft_tier, 8);
      EXPECT_GE(r.bid_price, 1);
      EXPECT_EQ(r.points_text.size(), 3u);
      EXPECT_NE(r.name.find(", "), std::string::npos);
      EXPECT_EQ(r.inactive_mark, 0);
      names.insert(r.name);
      ++team_players[static_cast<std::size_t>(r.real_team)];
      auto& best = best_price[static_cast<std::size_t>(r.position)];
      best = std::max(best, r.bid_price);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(base->record_count)) << "duplicate names";
    for (int p = 1; p <= 8; ++p) {
      SCOPED_TRACE(p);
      EXPECT_GE(base->position_count[p], 4 * need[p]);
      EXPECT_EQ(base->position_dropped[p], 0);
      EXPECT_GT(best_price[static_cast<std::size_t>(p)], 1);
    }
    // Every team has players, the expansion teams of 1977 and the teams of
    // the strike year 1981 too.
    for (int t = 1; t <= 26; ++t) EXPECT_GE(team_players[static_cast<std::size_t>(t)], 10) << t;
  }
}

const PlayerRecord* Find(const PlayerBase& base, std::string_view name) {
  for (int n = 1; n <= base.record_count; ++n) {
    if (base.Entry(n).name.rfind(name, 0) == 0) return &base.Entry(n);
  }
  return nullptr;
}

TEST(DeliveredDataTest, PlayerDataBaseHoldsThe1989Season) {
  auto base = std::make_unique<PlayerBase>();
  ReadPlayerBase(Delivered("MASTER.S90"), *base);
  TeamTable teams;
  ReadTeamFile(Delivered("BASEBALL.TEM"), LeagueChoice::kBoth, teams);

  // Figures summed from the databank's 1989 rows. ERA is 27 x ER / outs and
  // the average H / AB, both rounded; the points follow the contest's rules.
  struct Case {
    const char* name;
    int position;
    const char* team;
    int home_runs;
    std::array<int, 5> category;
    int points;
  } cases[] = {
      // 23-6 for Kansas City: 63 ER in 787 outs, an ERA of 2.16.
      {"Saberhagen, Bret", 1, "KCR", 0, {216, 193, 23, 0, 0}, 10 * 23 + 193 + (600 - 216)},
      // 44 saves for San Diego, 19 ER in 278 outs (1.85); Kansas City's in
      // 1990, so that is his team.
      {"Davis, Mark", 2, "KCR", 0, {185, 92, 4, 44, 0}, 10 * 4 + 5 * 44 + 92 + (600 - 185)},
      // 38 saves in 71 games but only 218 outs: 16 ER, an ERA of 1.98.
      {"Russell, Jeff", 2, "TEX", 0, {198, 77, 6, 38, 0}, 10 * 6 + 5 * 38 + 77 + (600 - 198)},
      // 33 saves in 51 games, 10 ER in 173 outs (1.56).
      {"Eckersley, Dennis", 2, "OAK", 0, {156, 55, 4, 33, 0}, 10 * 4 + 5 * 33 + 55 + (600 - 156)},
      // 75 games behind the plate, 43 as designated hitter; 106 hits in 411
      // at bats (.258).
      {"Tettleton, Mickey", 3, "BAL", 26, {258, 72, 106, 65, 3}, 72 + 106 + 65 + 3 + 258},
      // New York (235 AB, 41 R, 58 H, 22 RBI, 25 SB, 3 HR) until June, then
      // Oakland (306, 72, 90, 35, 52, 9), Oakland's again in 1990; 148 hits
      // in 541 at bats (.274).
      {"Henderson, Rickey",
       8,
       "OAK",
       3 + 9,
       {274, 41 + 72, 58 + 90, 22 + 35, 25 + 52},
       113 + 148 + 57 + 77 + 274},
      // The home-run leader: 47 for San Francisco, 158 hits in 543 at bats
      // (.291).
      {"Mitchell, Kevin", 8, "SFG", 47, {291, 100, 158, 125, 3}, 100 + 158 + 125 + 3 + 291},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRecord* r = Find(*base, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->position, c.position);
    EXPECT_EQ(teams.Code(r->real_team), c.team);
    EXPECT_EQ(r->home_runs, c.home_runs);
    EXPECT_EQ(r->category, c.category);
    EXPECT_EQ(r->points, c.points);
  }
}

// The relievers kept are those with most games pitched, so the closers, who
// record fewer outs than the long relievers, are in: the ten with most saves
// in 1989. A pitcher with 20 saves is kept whatever his games: Todd Worrell,
// 20 saves in 47 games, fewer than the 70 relievers with most games.
// Other seasons: each data base holds the figures of the year before and
// each player's team of the season itself.
TEST(DeliveredDataTest, PlayerDataBasesHoldTheYearBefore) {
  struct Case {
    const char* name;
    int season;
    const char* player;
    int position;
    const char* team;
    int home_runs;
    std::array<int, 5> category;
    int points;
  } cases[] = {
      // 1977, the first year of Seattle and Toronto: 24 home runs, 157 hits
      // in 597 at bats (.263).
      {"1978, a Mariner",
       1978,
       "Jones, Ruppert",
       8,
       "SEA",
       24,
       {263, 85, 157, 76, 13},
       85 + 157 + 76 + 13 + 263},
      // 13-16 for Toronto, 119 ER in 756 outs (4.25).
      {"1978, a Blue Jay",
       1978,
       "Lemanczyk, Dave",
       1,
       "TOR",
       0,
       {425, 105, 13, 0, 0},
       10 * 13 + 105 + (600 - 425)},
      // The strike year 1981: 13-7 in 25 starts, 53 ER in 577 outs (2.48).
      {"1982, short season starter",
       1982,
       "Valenzuela, Fernan",
       1,
       "LAD",
       0,
       {248, 180, 13, 0, 0},
       10 * 13 + 180 + (600 - 248)},
      // 28 saves in 47 games, 9 ER in 234 outs (1.04).
      {"1982, short season closer",
       1982,
       "Fingers, Rollie",
       2,
       "MIL",
       0,
       {104, 61, 6, 28, 0},
       10 * 6 + 5 * 28 + 61 + (600 - 104)},
      // Oakland's in 1984, New York's in 1985: 147 hits in 502 at bats
      // (.293).
      {"1985, traded in the winter",
       1985,
       "Henderson, Rickey",
       8,
       "NYY",
       16,
       {293, 113, 147, 58, 66},
       113 + 147 + 58 + 66 + 293},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto base = std::make_unique<PlayerBase>();
    ReadPlayerBase(ReadDelivered(SeasonFolder(c.season) / BaseName(c.season)), *base);
    TeamTable teams;
    ReadTeamFile(ReadDelivered(SeasonFolder(c.season) / "BASEBALL.TEM"), LeagueChoice::kBoth,
                 teams);
    const PlayerRecord* r = Find(*base, c.player);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->position, c.position);
    EXPECT_EQ(teams.Code(r->real_team), c.team);
    EXPECT_EQ(r->home_runs, c.home_runs);
    EXPECT_EQ(r->category, c.category);
    EXPECT_EQ(r->points, c.points);
  }
}

TEST(DeliveredDataTest, TheSaveLeadersAreAmongTheRelievers) {
  auto base = std::make_unique<PlayerBase>();
  ReadPlayerBase(Delivered("MASTER.S90"), *base);
  struct Case {
    const char* name;
    int saves;
  } cases[] = {
      {"Davis, Mark", 44},    {"Russell, Jeff", 38},     {"Williams, Mitch", 36},
      {"Thigpen, Bobby", 34}, {"Eckersley, Dennis", 33}, {"Plesac, Dan", 33},
      {"Schooler, Mike", 33}, {"Franco, John", 32},      {"Jones, Doug", 32},
      {"Reardon, Jeff", 31},  {"Worrell, Todd", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRecord* r = Find(*base, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->position, 2);
    EXPECT_EQ(r->category[3], c.saves);
  }
}

TEST(DeliveredDataTest, TeamFilesListTheAmericanLeagueFirst) {
  const std::set<std::string> american = {"BAL", "BOS", "CAL", "CHW", "CLE", "DET", "KCR",
                                          "MIL", "MIN", "NYY", "OAK", "SEA", "TEX", "TOR"};
  for (int season = kFirstSeason; season <= kLastSeason; ++season) {
    SCOPED_TRACE(season);
    std::string text = ReadDelivered(SeasonFolder(season) / "BASEBALL.TEM");
    ASSERT_EQ(CrLfLines(text).size(), 26u);
    TeamTable teams;
    ReadTeamFile(text, LeagueChoice::kBoth, teams);
    std::set<std::string> codes;
    for (int t = 1; t <= 26; ++t) {
      SCOPED_TRACE(t);
      std::string code(teams.Code(t));
      EXPECT_EQ(code.size(), 3u);
      EXPECT_EQ(american.count(code), t <= 14 ? 1u : 0u);
      EXPECT_GE(teams.Name(t).size(), 20u);
      codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 26u);
    EXPECT_EQ(teams.TeamOfCode("LAD"), 19);
  }
}

TEST(DeliveredDataTest, TextFilesAreCrLfAndFitTheScreen) {
  for (const char* name : {"KVX.HLP", "KVXDRAFT.HLP", "SAMPLE.CRL", "SERIALNU.MBR"}) {
    SCOPED_TRACE(name);
    for (const std::string& line : CrLfLines(Delivered(name))) {
      EXPECT_LT(line.size(), 80u) << line;
      for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank: " << line;
    }
  }
  // F1 leaves the last 23 lines of a longer help file on the screen: they
  // are the keys summary, heading included.
  for (const char* name : {"KVX.HLP", "KVXDRAFT.HLP"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines = CrLfLines(Delivered(name));
    ASSERT_GE(lines.size(), 23u);
    EXPECT_NE(lines[lines.size() - 23].find("KEYS AT A GLANCE"), std::string::npos);
  }
  EXPECT_EQ(CrLfLines(Delivered("SERIALNU.MBR")).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(std::string(ZOLP_SOURCE_DIR) + "/data/COLORS.QPM"));
}

TEST(DeliveredDataTest, SampleSetupIsAComplete14LineForm) {
  std::vector<std::string> lines = CrLfLines(Delivered("SAMPLE.CRL"));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "BASEBALL");
  // Longest value of each line of the entry form.
  const std::size_t width[] = {8, 10, 30, 40, 40, 30, 2, 1, 10, 20, 60, 60, 60, 60};
  for (std::size_t i = 0; i < 14; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_LE(lines[i].size(), width[i]);
  }
  EXPECT_FALSE(lines[1].empty());
  EXPECT_FALSE(lines[2].empty());
}

}  // namespace
}  // namespace zolp
