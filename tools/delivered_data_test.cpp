// Checks of the files delivered in data/: their form, and a few facts of the
// 1989 season that the player data base must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pickshop/player_base.h"
#include "pickshop/team_file.h"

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

  // 23 wins, 193 strikeouts and an ERA of 2.16 for Kansas City.
  const PlayerRecord* starter = Find(*base, "Saberhagen, Bret");
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->position, 1);
  EXPECT_EQ(starter->category, (std::array<int, 5>{216, 193, 23, 0, 0}));
  EXPECT_EQ(starter->points, 230 + 193 + 600 - 216);
  EXPECT_EQ(teams.Code(starter->real_team), "KCR");

  // Traded from New York to Oakland in June; Oakland's again in 1990.
  const PlayerRecord* traded = Find(*base, "Henderson, Rickey");
  ASSERT_NE(traded, nullptr);
  EXPECT_EQ(traded->position, 8);
  EXPECT_EQ(traded->category[1], 41 + 72);  // runs of both teams
  EXPECT_EQ(traded->category[4], 25 + 52);  // stolen bases
  EXPECT_EQ(teams.Code(traded->real_team), "OAK");

  // The home-run leader: 47 for San Francisco.
  const PlayerRecord* slugger = Find(*base, "Mitchell, Kevin");
  ASSERT_NE(slugger, nullptr);
  EXPECT_EQ(slugger->home_runs, 47);
  EXPECT_EQ(teams.Code(slugger->real_team), "SFG");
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
