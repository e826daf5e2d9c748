#include "tools/season_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/player_base.h"
#include "gamedata/team_file.h"
#include "tools/csv.h"

namespace zolp::databank {
namespace {

// 14 American and 12 National League teams of the contest season 1990,
// listed out of order (the team file sorts each league by name). Team ids
// differ from the codes. A team of 1989, the year of the figures, has another
// name: the team file holds the contest season's teams.
std::string Teams(int american = 14, int national = 12) {
  std::string csv = "yearID,lgID,teamID,name,teamIDBR\n";
  csv += "1989,\"AL\",\"A01X\",\"Former 01\",\"F01\"\n";
  for (int k = national; k >= 1; --k) {
    std::string n = (k < 10 ? "0" : "") + std::to_string(k);
    csv += "1990,\"NL\",\"N" + n + "X\",\"National " + n + "\",\"N" + n + "\"\n";
  }
  for (int k = american; k >= 1; --k) {
    std::string n = (k < 10 ? "0" : "") + std::to_string(k);
    csv += "1990,\"AL\",\"A" + n + "X\",\"American " + n + "\",\"A" + n + "\"\n";
  }
  return csv;
}

// The players, with their figures of 1989 for the contest season 1990:
//   qualpi01  starter, 200 innings, ERA 2.70: ERA points count
//   unqual01  reliever, 30 innings in 15 games: no ERA points
//   games01   reliever, 40 innings in 25 games: qualified by appearances
//   traded01  second baseman traded from A02X to N01X, with A05X in 1990
//   traded02  traded from A03X to N02X; his 1990 team COL is no team of 1990
//   deeaich1  designated hitter who also played first base: outfield/DH
//   shortab1  outfielder with 80 at bats: no average points
//   mopup01   shortstop who pitched once
//   bench01   in People only
//   father01 and son01, outfielders of the same name
const char* kPeople =
    "playerID,nameFirst,nameLast,birthYear\n"
    "qualpi01,Quincy,Qualified\n"
    "unqual01,Ulysses,Unqualified\n"
    "games01,Gus,Games\n"
    "traded01,Ted,Traded\n"
    "traded02,Tim,Traded\n"
    "deeaich1,Dee,Aitch\n"
    "shortab1,Short,Atbats\n"
    "mopup01,\"Mo, Jr.\",Upman\n"
    "bench01,Ben,Bench\n"
    "father01,Kenneth Albert,Junior-Senior,1950\n"
    "son01,Kenneth Albert,Junior-Senior,1969\n";

const char* kPitching =
    "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,ER,SO,ERA\n"
    "qualpi01,1989,1,A01X,AL,15,8,30,30,0,600,60,150,2.70\n"
    "unqual01,1989,1,N03X,NL,2,1,15,0,5,90,5,30,1.50\n"
    "games01,1989,1,A04X,AL,3,2,25,0,20,120,10,45,2.25\n"
    "mopup01,1989,1,A06X,AL,0,0,1,0,0,3,2,0,18.00\n";

const char* kBatting =
    "playerID,yearID,stint,teamID,lgID,G,AB,R,H,HR,RBI,SB\n"
    "qualpi01,1989,1,A01X,AL,30,0,0,0,0,0,0\n"
    "unqual01,1989,1,N03X,NL,15,0,0,0,0,0,0\n"
    "games01,1989,1,A04X,AL,25,0,0,0,0,0,0\n"
    "traded01,1989,1,A02X,AL,60,200,30,60,5,25,10\n"
    "traded01,1989,2,N01X,NL,90,300,40,90,10,40,5\n"
    "traded01,1990,2,N04X,NL,50,150,20,40,3,15,2\n"
    "traded01,1990,1,A05X,AL,50,150,20,40,3,15,2\n"
    "traded02,1989,1,A03X,AL,70,250,30,70,2,20,3\n"
    "traded02,1989,2,N02X,NL,70,250,30,70,2,20,3\n"
    "traded02,1990,1,COL,NL,100,300,30,70,2,20,3\n"
    "deeaich1,1989,1,A07X,AL,150,450,60,117,25,80,1\n"
    "shortab1,1989,1,N05X,NL,40,80,10,30,1,8,2\n"
    "mopup01,1989,1,A06X,AL,140,500,70,140,8,50,20\n"
    "bench01,1988,1,A06X,AL,10,20,1,5,0,1,0\n"
    "father01,1989,1,N06X,NL,100,300,30,80,5,30,2\n"
    "son01,1989,1,A08X,AL,120,400,50,100,15,60,15\n";

const char* kAppearances =
    "yearID,teamID,lgID,playerID,G_all,G_p,G_c,G_1b,G_2b,G_3b,G_ss,G_lf,G_cf,G_rf,G_of,G_dh\n"
    "1989,A01X,AL,qualpi01,30,30,0,0,0,0,0,0,0,0,0,0\n"
    "1989,N03X,NL,unqual01,15,15,0,0,0,0,0,0,0,0,0,0\n"
    "1989,A04X,AL,games01,25,25,0,0,0,0,0,0,0,0,0,0\n"
    "1989,A02X,AL,traded01,60,0,0,0,40,20,0,0,0,0,0,0\n"
    "1989,N01X,NL,traded01,90,0,0,0,50,30,0,0,0,0,0,0\n"
    "1989,A03X,AL,traded02,70,0,0,0,0,70,0,0,0,0,0,0\n"
    "1989,N02X,NL,traded02,70,0,0,0,0,70,0,0,0,0,0,0\n"
    "1989,A07X,AL,deeaich1,150,0,0,30,0,0,0,0,0,0,0,120\n"
    "1989,N05X,NL,shortab1,40,0,0,0,0,0,0,10,20,10,38,0\n"
    "1989,A06X,AL,mopup01,140,1,0,0,0,0,139,0,0,0,0,0\n"
    "1989,N06X,NL,father01,100,0,0,0,0,0,0,100,0,0,100,0\n"
    "1989,A08X,AL,son01,120,0,0,0,0,0,0,0,120,0,120,0\n";

SourceFiles Fixture() {
  return {kPeople, kBatting, kPitching, kAppearances, Teams()};
}

std::map<std::string, SeasonPlayer> ById(const SeasonData& data) {
  std::map<std::string, SeasonPlayer> players;
  for (const SeasonPlayer& p : data.players) players[p.id] = p;
  return players;
}

TEST(SeasonBuilderTest, PositionsPointsAndTeamsByTheRules) {
  SeasonData data = BuildSeason(Fixture(), BuildRules{});
  auto players = ById(data);
  ASSERT_EQ(players.size(), 10u);
  EXPECT_EQ(players.count("bench01"), 0u);

  struct Case {
    const char* name;
    const char* id;
    int position, team, points;
  } cases[] = {
      // 10 x 15 wins + 150 strikeouts + (600 - 270).
      {"qualified starter", "qualpi01", 1, 1, 630},
      // 10 x 2 + 5 x 5 + 30, no ERA points below 54 innings and 20 games.
      {"unqualified reliever", "unqual01", 2, 17, 75},
      // 10 x 3 + 5 x 20 + 45 + (600 - 225).
      {"reliever qualified by appearances", "games01", 2, 4, 550},
      // Totals of both stints: 70 + 150 + 65 + 15 + .300; his 1990 team.
      {"traded hitter", "traded01", 5, 5, 600},
      // His 1990 team is not in the team file: his last 1989 team.
      {"traded hitter, next team unknown", "traded02", 6, 16, 60 + 140 + 40 + 6 + 280},
      // Designated-hitter games count as outfield.
      {"designated hitter", "deeaich1", 8, 7, 60 + 117 + 80 + 1 + 260},
      // Average .375 shown but not scored under 100 at bats.
      {"short of 100 at bats", "shortab1", 8, 19, 10 + 30 + 8 + 2},
      {"shortstop who pitched once", "mopup01", 7, 6, 70 + 140 + 50 + 20 + 280},
      {"father", "father01", 8, 20, 30 + 80 + 30 + 2 + 267},
      {"son", "son01", 8, 8, 50 + 100 + 60 + 15 + 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SeasonPlayer& p = players[c.id];
    EXPECT_EQ(p.position, c.position);
    EXPECT_EQ(p.team, c.team);
    EXPECT_EQ(p.points, c.points);
  }
  EXPECT_EQ(players["unqual01"].era100, 150);
  EXPECT_EQ(players["shortab1"].average, 375);
  EXPECT_EQ(players["traded01"].home_runs, 15);
  EXPECT_EQ(players["mopup01"].name, "Upman, Mo, Jr.");
  // Two players of one name are told apart by the year of their birth.
  EXPECT_EQ(players["father01"].name, "Junior-Senior, K '50");
  EXPECT_EQ(players["son01"].name, "Junior-Senior, K '69");
}

TEST(SeasonBuilderTest, FilesReadBackThroughTheSuitesReaders) {
  SeasonData data = BuildSeason(Fixture(), BuildRules{});

  TeamTable teams;
  ReadTeamFile(TeamFileText(data), LeagueChoice::kBoth, teams);
  ASSERT_EQ(teams.lines_read, 26);
  EXPECT_EQ(teams.Name(1), "American 01" + std::string(13, ' '));
  EXPECT_EQ(teams.Code(14), "A14");
  EXPECT_EQ(teams.Code(15), "N01");
  EXPECT_EQ(teams.Code(26), "N12");

  auto base = std::make_unique<PlayerBase>();
  std::string text = PlayerBaseText(data);
  EXPECT_EQ(text.size(), 10 * kRecordLength);
  ReadPlayerBase(text, *base);
  ASSERT_EQ(base->record_count, 10);
  // Position, then name: the starter, the relievers Games and Unqualified, ...
  EXPECT_EQ(base->Entry(1).name, "Qualified, Quincy   ");
  EXPECT_EQ(base->Entry(2).name.substr(0, 6), "Games,");
  EXPECT_EQ(base->Entry(7).name.substr(0, 6), "Aitch,");
  EXPECT_EQ(base->Entry(8).name.substr(0, 6), "Atbats");

  const PlayerRecord& pitcher = base->Entry(1);
  EXPECT_EQ(pitcher.assigned_position, 1);
  EXPECT_EQ(pitcher.category, (std::array<int, 5>{270, 150, 15, 0, 0}));
  EXPECT_EQ(pitcher.points, 630);
  const PlayerRecord& traded = base->Entry(4);
  ASSERT_EQ(traded.name.substr(0, 10), "Traded, Te");
  // Hitters: average, runs, hits, runs batted in, stolen bases.
  EXPECT_EQ(traded.category, (std::array<int, 5>{300, 70, 150, 65, 15}));
  EXPECT_EQ(traded.home_runs, 15);
  EXPECT_EQ(traded.real_team, 5);
  for (int n = 1; n <= base->record_count; ++n) {
    EXPECT_GE(base->Entry(n).bid_price, 1);
    EXPECT_GE(base->Entry(n).draft_tier, 1);
    EXPECT_LE(base->Entry(n).draft_tier, 8);
  }
}

// The fixture with more pitchers. Relievers by games and outs: sameg01 25
// and 150, games01 25 and 120 (20 saves), tieg01 25 and 100, longman1 22
// and 300, setup19 20 and 66 (19 saves), closer01 18 and 57 (20 saves),
// unqual01 15 and 90. Starters by outs: qualpi01 600, swing01 300 (20 saves
// in his 15 games out of the bullpen).
SourceFiles FixtureWithMorePitchers() {
  SourceFiles source = Fixture();
  source.people +=
      "longman1,Long,Man\nsameg01,Same,Games\ntieg01,Tie,Games\nsetup19,Set,Up\n"
      "closer01,Clo,Ser\nswing01,Swing,Man\n";
  source.pitching +=
      "longman1,1989,1,A09X,AL,4,4,22,0,1,300,40,60,3.60\n"
      "sameg01,1989,1,A10X,AL,2,2,25,0,8,150,15,50,2.70\n"
      "tieg01,1989,1,A11X,AL,1,2,25,0,3,100,12,30,3.24\n"
      "setup19,1989,1,N07X,NL,3,1,20,0,19,66,6,25,2.45\n"
      "closer01,1989,1,N08X,NL,1,3,18,0,20,57,5,22,2.37\n"
      "swing01,1989,1,N09X,NL,9,6,30,15,20,300,35,120,3.15\n";
  source.appearances +=
      "1989,A09X,AL,longman1,22,22,0,0,0,0,0,0,0,0,0,0\n"
      "1989,A10X,AL,sameg01,25,25,0,0,0,0,0,0,0,0,0,0\n"
      "1989,A11X,AL,tieg01,25,25,0,0,0,0,0,0,0,0,0,0\n"
      "1989,N07X,NL,setup19,20,20,0,0,0,0,0,0,0,0,0,0\n"
      "1989,N08X,NL,closer01,18,18,0,0,0,0,0,0,0,0,0,0\n"
      "1989,N09X,NL,swing01,30,30,0,0,0,0,0,0,0,0,0,0\n";
  return source;
}

TEST(SeasonBuilderTest, QuotasKeepTheMostPlayingTimeAndEveryCloser) {
  struct Case {
    const char* name;
    int position, quota;
    std::vector<std::string> kept, left_out;
  } cases[] = {
      {"outfielders by at bats", 8, 1, {"deeaich1"}, {"son01", "father01", "shortab1"}},
      {"relievers by games, not outs",
       2,
       3,
       {"sameg01", "games01", "tieg01"},
       {"longman1", "setup19", "unqual01"}},
      {"relievers of as many games by outs", 2, 2, {"sameg01", "games01"}, {"tieg01"}},
      // 20 saves keep a reliever beyond the quota, 19 do not.
      {"closers beyond the quota",
       2,
       0,
       {"games01", "closer01"},
       {"sameg01", "tieg01", "longman1", "setup19", "unqual01"}},
      {"a starter with 20 saves", 1, 0, {"swing01"}, {"qualpi01"}},
      {"every reliever within the quota",
       2,
       7,
       {"sameg01", "games01", "tieg01", "longman1", "setup19", "closer01", "unqual01"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildRules rules;
    rules.quota[static_cast<std::size_t>(c.position)] = c.quota;
    auto players = ById(BuildSeason(FixtureWithMorePitchers(), rules));
    for (const std::string& id : c.kept) EXPECT_EQ(players.count(id), 1u) << id;
    for (const std::string& id : c.left_out) EXPECT_EQ(players.count(id), 0u) << id;
  }
}

// Seasons of the full tables in which the quotas alone left real closers
// out: each of them and every other pitcher with 20 saves or more is in, and
// nobody else joins or leaves the data base.
TEST(SeasonBuilderTest, TheFullTablesKeepEveryPitcherWith20Saves) {
  const std::filesystem::path dir = std::filesystem::path(ZOLP_SOURCE_DIR) / "data" / "source";
  SourceFiles tables;
  std::string* members[] = {&tables.people, &tables.batting, &tables.pitching, &tables.appearances,
                            &tables.teams};
  for (std::size_t i = 0; i < kSourceFileNames.size(); ++i) {
    std::ifstream in(dir / kSourceFileNames[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    *members[i] = text.str();
  }
  // Saves by year and player, summed over his stints.
  std::map<std::pair<int, std::string>, int> saves;
  CsvTable pitching = ParseCsv(tables.pitching);
  std::size_t year = pitching.Column("yearID", "Pitching.csv"),
              id = pitching.Column("playerID", "Pitching.csv"),
              sv = pitching.Column("SV", "Pitching.csv");
  for (const auto& row : pitching.rows) {
    saves[{std::stoi(row[year]), row[id]}] += row[sv].empty() ? 0 : std::stoi(row[sv]);
  }

  struct Case {
    const char* name;
    int season;
    const char* id;
    int saves, tier, price;
  } cases[] = {
      // Contest seasons and the figures of the year before them.
      // 1984: 23 saves in 33 games.
      {"1985, Rollie Fingers", 1985, "fingero01", 23, 2, 1},
      // 1989: 20 saves in 47 games; 70 relievers pitched in more.
      {"1990, Todd Worrell", 1990, "worreto01", 20, 5, 1},
      // 1990: 30 saves in 49 games.
      {"1991, Mike Schooler", 1991, "schoomi01", 30, 2, 1},
      // 1991: 32 saves in 49 games, which lifts the replacement level.
      {"1992, Tom Henke", 1992, "henketo01", 32, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildRules rules;
    rules.season = c.season;
    auto kept = ById(BuildSeason(tables, rules));
    BuildRules quotas_alone = rules;
    quotas_alone.closer_saves = 1000;
    auto cut = ById(BuildSeason(tables, quotas_alone));

    EXPECT_EQ(cut.count(c.id), 0u);
    ASSERT_EQ(kept.count(c.id), 1u);
    const SeasonPlayer& closer = kept[c.id];
    EXPECT_EQ(closer.position, 2);
    EXPECT_EQ(closer.saves, c.saves);
    EXPECT_EQ(closer.tier, c.tier);
    EXPECT_EQ(closer.price, c.price);
    for (const auto& [key, season_saves] : saves) {
      if (key.first == c.season - 1 && season_saves >= 20) {
        EXPECT_EQ(kept.count(key.second), 1u) << key.second;
      }
    }
    for (const auto& [player, p] : cut) EXPECT_EQ(kept.count(player), 1u) << player;
    for (const auto& [player, p] : kept) {
      if (cut.count(player) == 0) {
        EXPECT_GE(p.saves, 20) << player;
      }
    }
  }
}

TEST(SeasonBuilderTest, NamesStartWithACapitalAndSortWithoutCase) {
  // First basemen only, one at bat each; People lists them out of order.
  const std::vector<std::pair<std::string, std::string>> people = {
      {"walling1", "Walling,Denny"},
      {"delos01", "de los Santos,Luis"},
      {"dipino01", "DiPino,Frank"},
      {"dibble01", "Dibble,Rob"},
      {"perez01", "Perez,Melido"},
      {"pena01",
       "Pe\xC3\xB1"
       "a,Tony"},
      {"pendle01", "Pendleton,Terry"},
      {"macdon01", "Macdonald,Bob"},
      {"macdon02", "MacDonald,Bob"},
  };
  SourceFiles source = Fixture();
  source.people = "playerID,nameLast,nameFirst\n";
  source.batting = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,HR,RBI,SB\n";
  source.pitching = "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,ER,SO,ERA\n";
  source.appearances = "yearID,teamID,lgID,playerID,G_p,G_c,G_1b,G_2b,G_3b,G_ss,G_of,G_dh\n";
  for (const auto& [id, name] : people) {
    source.people += id + "," + name + "\n";
    source.batting += id + ",1989,1,A01X,AL,10,1,0,0,0,0,0\n";
    source.appearances += "1989,A01X,AL," + id + ",0,0,10,0,0,0,0,0\n";
  }
  SeasonData data = BuildSeason(source, BuildRules{});
  std::vector<std::string> names;
  for (const SeasonPlayer& p : data.players) names.push_back(p.name);
  // Letters compare without case and the n with a tilde as an n; names that
  // are the same but for case keep the order of their bytes.
  const std::vector<std::string> expected = {
      "De los Santos, Luis",
      "Dibble, Rob",
      "DiPino, Frank",
      "MacDonald, Bob",
      "Macdonald, Bob",
      "Pe\xA4"
      "a, Tony",
      "Pendleton, Terry",
      "Perez, Melido",
      "Walling, Denny",
  };
  EXPECT_EQ(names, expected);
}

TEST(SeasonBuilderTest, TiersAndPricesFollowTheRanking) {
  // One contest team with one player per position: at each position the
  // second best is the replacement level and costs a dollar.
  BuildRules rules;
  rules.contest_teams = 1;
  rules.players_per_position = {0, 1, 1, 1, 1, 1, 1, 1, 1};
  rules.budget_per_team = 108;  // 100 dollars above the 8 one-dollar players
  auto players = ById(BuildSeason(Fixture(), rules));
  // Relievers 550 and 75: 475 above replacement. Outfielders 518, 475, 409
  // and 50: 43. Starter, second baseman, third baseman, shortstop: nobody to
  // replace, their whole points count: 630, 600, 526, 560.
  long long total = 475 + 43 + 630 + 600 + 526 + 560;
  EXPECT_EQ(players["games01"].price, 1 + (2 * 475 * 100 + total) / (2 * total));
  EXPECT_EQ(players["unqual01"].price, 1);
  EXPECT_EQ(players["deeaich1"].price, 1 + (2 * 43 * 100 + total) / (2 * total));
  EXPECT_EQ(players["son01"].price, 1);
  EXPECT_EQ(players["shortab1"].price, 1);
  EXPECT_EQ(players["qualpi01"].price, 1 + (2 * 630 * 100 + total) / (2 * total));
  // Tiers are eighths of the ranking: of two players the first and the fifth,
  // of four the first, third, fifth and seventh.
  EXPECT_EQ(players["games01"].tier, 1);
  EXPECT_EQ(players["unqual01"].tier, 5);
  EXPECT_EQ(players["qualpi01"].tier, 1);
  EXPECT_EQ(players["deeaich1"].tier, 1);
  EXPECT_EQ(players["son01"].tier, 3);
  EXPECT_EQ(players["father01"].tier, 5);
  EXPECT_EQ(players["shortab1"].tier, 7);
}

TEST(SeasonBuilderTest, NamesAreCodePage437AndAtMost20Characters) {
  SourceFiles source = Fixture();
  source.people =
      "playerID,nameFirst,nameLast\n"
      "qualpi01,Alejandro,Pe\xC3\xB1"
      "a\n"
      "unqual01,Christopher,Featherstonehaugh\n";
  source.batting = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,HR,RBI,SB\n";
  source.pitching =
      "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,ER,SO,ERA\n"
      "qualpi01,1989,1,A01X,AL,15,8,30,30,0,600,60,150,2.70\n"
      "unqual01,1989,1,N03X,NL,2,1,15,0,5,90,5,30,1.50\n";
  SeasonData data = BuildSeason(source, BuildRules{});
  auto players = ById(data);
  EXPECT_EQ(players["qualpi01"].name,
            "Pe\xA4"
            "a, Alejandro");
  EXPECT_EQ(players["unqual01"].name, "Featherstonehaugh, C");
}

TEST(SeasonBuilderTest, RefusesSeasonsWithoutTheTwentySixTeams) {
  struct Case {
    const char* name;
    int season;
    std::string teams;
    const char* message;
  } cases[] = {
      // 1977 had the 26 teams, but not the year before it.
      {"before 1978", 1977, Teams(), "season 1977 is outside 1978-1992"},
      {"after 1992", 1993, Teams(), "season 1993 is outside 1978-1992"},
      {"13 American League teams", 1990, Teams(13, 12),
       "season 1990 has 13 American League and 12 National League teams"},
      {"no rows of the season", 1985, Teams(), "Teams.csv has no teams of season 1985"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SourceFiles source = Fixture();
    source.teams = c.teams;
    BuildRules rules;
    rules.season = c.season;
    try {
      BuildSeason(source, rules);
      ADD_FAILURE() << "built";
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The fixture with the contest season 1990 played:
//   qualpi01  traded: 200 outs for A01X, 150 for N02X
//   unqual01  no row of 1990: he did not play
//   deeaich1  99 at bats: no average points
//   traded01  his two stints of 1990 (in the fixture already)
//   mopup01   a shortstop who only pitched in 1990: scored as a shortstop,
//             he did not play
//   rookie01  a reliever new in 1990
//   son02     a first baseman new in 1990, of the name of father01 and son01
//   runner01  sent up only to run, never in the field
SourceFiles FixtureWithTheSeasonPlayed() {
  SourceFiles source = Fixture();
  source.people +=
      "rookie01,Ray,Rookie\nson02,Kenneth Albert,Junior-Senior,1971\nrunner01,Pinch,Runner\n";
  source.pitching +=
      "qualpi01,1990,1,A01X,AL,5,3,10,10,0,200,30,60,4.05\n"
      "qualpi01,1990,2,N02X,NL,4,3,8,8,0,150,20,40,3.60\n"
      "mopup01,1990,1,A06X,AL,0,1,12,0,0,40,9,10,6.08\n"
      "rookie01,1990,1,N03X,NL,3,2,30,0,25,90,10,40,3.00\n";
  source.batting +=
      "qualpi01,1990,1,A01X,AL,10,0,0,0,0,0,0\n"
      "deeaich1,1990,1,A07X,AL,40,99,10,33,4,12,0\n"
      "son02,1990,1,A10X,AL,50,150,20,45,5,20,3\n"
      "runner01,1990,1,A09X,AL,20,0,5,0,0,0,7\n";
  source.appearances +=
      "1990,A01X,AL,qualpi01,10,10,0,0,0,0,0,0,0,0,0,0\n"
      "1990,N02X,NL,qualpi01,8,8,0,0,0,0,0,0,0,0,0,0\n"
      "1990,N03X,NL,rookie01,30,30,0,0,0,0,0,0,0,0,0,0\n"
      "1990,A10X,AL,son02,50,0,0,50,0,0,0,0,0,0,0,0\n";
  return source;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Columns 34-80 of a record: `figures` from column 34 on, blanks after.
std::string From34(const std::string& figures) {
  return figures + std::string(47 - figures.size(), ' ');
}

TEST(SeasonBuilderTest, TheSeasonAsPlayedFollowsTheDataBaseRecordForRecord) {
  SeasonData data = BuildSeason(FixtureWithTheSeasonPlayed(), BuildRules{});
  std::vector<std::string> base = Lines(PlayerBaseText(data));
  std::vector<std::string> played = Lines(PlayedText(data));
  ASSERT_EQ(base.size(), 10u);
  ASSERT_EQ(played.size(), 13u);
  // Lines 1-10 are the data base's players: columns 1-33 as they stand there.
  for (std::size_t n = 0; n < base.size(); ++n) {
    SCOPED_TRACE(base[n]);
    ASSERT_EQ(played[n].size(), kRecordTextLength);
    EXPECT_EQ(played[n].substr(0, 33), base[n].substr(0, 33));
  }
  auto line_of = [&base](const std::string& name) {
    for (std::size_t n = 0; n < base.size(); ++n) {
      if (base[n].substr(10, name.size()) == name) return n;
    }
    ADD_FAILURE() << name << " not in the data base";
    return std::size_t{0};
  };
  struct Case {
    const char* name;
    std::string player;
    std::string figures;  // columns 34-80
  } cases[] = {
      // Both teams: 9 wins, 100 strikeouts, 50 ER in 350 outs (3.86):
      // 90 + 100 + (600 - 386).
      {"traded pitcher", "Qualified", From34("   404 386100  9  0")},
      {"pitcher who did not pitch", "Unqualified", From34("     0")},
      // .333 in 99 at bats, not scored: 10 + 33 + 12.
      {"hitter short of 100 at bats", "Aitch", From34(" 4  55 333 10 33 12  0")},
      // 300 at bats, 40 runs, 80 hits (.267), 30 runs batted in, 4 steals.
      {"traded hitter", "Traded, Ted", From34(" 6 421 267 40 80 30  4")},
      // A hitter in the data base is scored by his batting: none in 1990.
      {"shortstop who only pitched", "Upman", From34("     0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(played[line_of(c.player)].substr(33), c.figures);
  }
  // Then the others who played in 1990, by position and name, without price
  // or tier. The new Junior-Senior shares his name with two of the data
  // base's players and gets the year of his birth.
  EXPECT_EQ(played[10], "    2     Rookie, Ray         217" + From34("   495 300 40  3 25"));
  EXPECT_EQ(played[11], "    4     Junior-Senior, K '71410" + From34(" 5 388 300 20 45 20  3"));
  EXPECT_EQ(played[12], "    8     Runner, Pinch       8 9" + From34(" 0  12   0  5  0  0  7"));
}

TEST(SeasonBuilderTest, ExtractKeepsWhatTheSeasonNeedsAndBuildsTheSame) {
  SourceFiles source = FixtureWithTheSeasonPlayed();
  SourceFiles rows = ExtractSeason(source, 1990);
  EXPECT_EQ(rows.people.find("bench01"), std::string::npos);
  EXPECT_NE(rows.people.find("runner01"), std::string::npos);
  EXPECT_NE(rows.batting.find("traded01,1990,1,A05X"), std::string::npos);
  EXPECT_EQ(rows.batting.find("bench01,1988"), std::string::npos);
  EXPECT_NE(rows.pitching.find("rookie01,1990"), std::string::npos);
  EXPECT_NE(rows.appearances.find("1990,A10X,AL,son02"), std::string::npos);
  EXPECT_EQ(rows.teams.find("1989,"), std::string::npos);
  EXPECT_NE(rows.teams.find("1990,\"AL\",\"A01X\""), std::string::npos);
  EXPECT_EQ(rows.people.rfind("playerID,nameFirst,nameLast,birthYear\n", 0), 0u);

  SeasonData full = BuildSeason(source, BuildRules{});
  SeasonData trimmed = BuildSeason(rows, BuildRules{});
  EXPECT_EQ(PlayerBaseText(trimmed), PlayerBaseText(full));
  EXPECT_EQ(TeamFileText(trimmed), TeamFileText(full));
  EXPECT_EQ(PlayedText(trimmed), PlayedText(full));
}

}  // namespace
}  // namespace zolp::databank
