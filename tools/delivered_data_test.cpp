// Checks of the files delivered in data/: their form, and a few facts of the
// 1989 season that the player data base must show.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pickshop/gamedata/player_base.h"
#include "pickshop/gamedata/team_file.h"

namespace zolp {
namespace {

std::string Delivered(const std::string& name) {
  std::ifstream in(std::string(ZOLP_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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

TEST(DeliveredDataTest, PlayerDataBaseHasTheSuitesForm) {
  std::string text = Delivered("MASTER.S90");
  ASSERT_EQ(text.size() % kRecordLength, 0u);
  std::vector<std::string> lines = CrLfLines(text);
  ASSERT_EQ(lines.size(), CountPlayerRecords(text.size()));
  for (const std::string& line : lines) ASSERT_EQ(line.size(), kRecordTextLength) << line;

  auto base = std::make_unique<PlayerBase>();
  ReadPlayerBase(text, *base);
  EXPECT_GE(base->record_count, 500);
  EXPECT_LE(base->record_count, 600);
  EXPECT_EQ(base->unplaced, 0);
  // Several times what two teams need at every position, at most 200.
  const int need[] = {0, 20, 10, 10, 10, 10, 10, 10, 40};
  for (int p = 1; p <= 8; ++p) {
    SCOPED_TRACE(p);
    EXPECT_GE(base->position_count[p], 4 * need[p]);
    EXPECT_EQ(base->position_dropped[p], 0);
  }
  std::set<std::string> names;
  for (int n = 1; n <= base->record_count; ++n) {
    const PlayerRecord& r = base->Entry(n);
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.assigned_position, r.position);
    EXPECT_GE(r.real_team, 1);
    EXPECT_LE(r.real_team, 26);
    EXPECT_GE(r.draft_tier, 1);
    EXPECT_LE(r.draft_tier, 8);
    EXPECT_GE(r.bid_price, 1);
    EXPECT_EQ(r.points_text.size(), 3u);
    EXPECT_NE(r.name.find(", "), std::string::npos);
    EXPECT_EQ(r.inactive_mark, 0);
    names.insert(r.name);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(base->record_count)) << "duplicate names";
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

TEST(DeliveredDataTest, TeamFileListsTheAmericanLeagueFirst) {
  std::string text = Delivered("BASEBALL.TEM");
  ASSERT_EQ(CrLfLines(text).size(), 26u);
  TeamTable teams;
  ReadTeamFile(text, LeagueChoice::kBoth, teams);
  const std::set<std::string> american = {"BAL", "BOS", "CAL", "CHW", "CLE", "DET", "KCR",
                                          "MIL", "MIN", "NYY", "OAK", "SEA", "TEX", "TOR"};
  for (int t = 1; t <= 26; ++t) {
    SCOPED_TRACE(t);
    std::string code(teams.Code(t));
    EXPECT_EQ(code.size(), 3u);
    EXPECT_EQ(american.count(code), t <= 14 ? 1u : 0u);
    EXPECT_GE(teams.Name(t).size(), 20u);
  }
  EXPECT_EQ(teams.TeamOfCode("LAD"), 19);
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
