/*
 * Checks the browser's lines and lists against a tiny player base written as file text. The
 * fixture reads that text and a made-up team file through the real readers, so the expected
 * strings depend on the column layout as well as on the tag code. The line tests format single
 * players, and the list tests build whole lists and look at title, order and count. A separate
 * test without the fixture fills a team beyond the line limit.
 */
#include "browser/player_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_fixture.h"

namespace zolp {
namespace {

// A record from its fields: assigned position (column 5), bid price (6-9),
// inactive mark (10), name (11-30), data-base position (31), team (32-33).
std::string Record(std::string assigned, std::string price, std::string inactive, std::string name,
                   std::string position, std::string team) {
  // The fields must have their full widths, since the readers go by column: 4 blanks + 1 + 4 + 1 +
  // 20 + 1 + 2 make 33 characters, and blanks fill the record to 80.
  std::string text = "    " + assigned + price + inactive + name + position + team;
  return text + std::string(80 - text.size(), ' ');
}

// Three players: an inactive starting pitcher of team 3, an outfielder of
// team 12 and a starting pitcher of team 12 whose columns 5-10 are blank.
const std::string kBase = Record("1", "  35", "1", "Abbottsford-Smith, J", "1", " 3") + "\r\n" +
                          Record("8", " 150", " ", "Henderson, Rickey   ", "8", "12") + "\r\n" +
                          Record(" ", "    ", " ", "Zimmer, Blank Fields", "1", "12") + "\r\n";

// Twelve teams; team 3 has a two-character code.
std::string TeamFile() {
  std::vector<testing_gamedata::TeamLine> teams = testing_gamedata::NumberedTeams(12);
  teams[2].code = "CA";
  teams[11].code = "MIN";
  return testing_gamedata::TeamFileText(teams);
}

// Holds one parsed base for each test. Source() hands out references and a span into these
// members, so a ListSource must not outlive the fixture.
class PlayerListTest : public testing::Test {
 protected:
  PlayerListTest() {
    ReadPlayerBase(kBase, *base_);
    ReadTeamFile(TeamFile(), LeagueChoice::kBoth, teams_);
    SetUpPositionTable(LeagueChoice::kBoth, positions_);
    // The marker is set by hand because the formatter looks only at the marker span, not at the
    // inactive mark in the record. Players 2 and 3 keep kNone.
    markers_[0] = NameMarker::kInactive;
  }
  ListSource Source(DisplayFlags flags) const {
    return ListSource{*base_, teams_, positions_, markers_, flags};
  }

  std::unique_ptr<PlayerBase> base_ = std::make_unique<PlayerBase>();
  TeamTable teams_;
  PositionTable positions_;
  std::array<NameMarker, 3> markers_{};
  std::unique_ptr<PlayerList> list_ = std::make_unique<PlayerList>();
};

// Each expected line is 20 characters. With both displays on, player 2 in a position list reads
// "Henders" in 1-7, "-  150" in 8-13, "-OF" in 14-16 and "-MIN" in 17-20. For player 1 the code
// "CA" writes only 17-19, so the J of his name remains at 20. For player 3 the blank assigned
// position writes a dash at 14 and leaves "Fi" at 15-16.
TEST_F(PlayerListTest, LinesCarryTheTagsOverTheName) {
  const DisplayFlags kNone{}, kNewPosition{true, false}, kPrice{false, true}, kBoth{true, true};
  struct Case {
    const char* name;
    ListKind kind;
    DisplayFlags flags;
    int player;
    std::string_view line;
  } cases[] = {
      {"marker, and a short team code covers only its characters", ListKind::kPosition, kNone, 1,
       "Abbottsford-S-NA-CAJ"},
      {"position list, both displays", ListKind::kPosition, kBoth, 2, "Henders-  150-OF-MIN"},
      {"position list, price only", ListKind::kPosition, kPrice, 2, "Henderson,-  150-MIN"},
      {"position list, new position hides the marker", ListKind::kPosition, kNewPosition, 1,
       "Abbottsford-S-SP-CAJ"},
      {"team list", ListKind::kTeam, kNone, 2, "Henderson, Rickey-OF"},
      {"team list, both displays", ListKind::kTeam, kBoth, 2, "Henderso-  150-OF-OF"},
      {"team list, price only", ListKind::kTeam, kPrice, 1, "Abbottsford-   35-SP"},
      {"blank assigned position writes the dash alone", ListKind::kPosition, kNewPosition, 3,
       "Zimmer, Blank-Fi-MIN"},
      {"blank price is 0", ListKind::kTeam, kPrice, 3, "Zimmer, Bla-    0-SP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatPlayerLine(Source(c.flags), c.kind, c.player), c.line);
  }
}

TEST_F(PlayerListTest, PricesKeepTheirSignAndLastFiveCharacters) {
  struct Case {
    const char* name;
    int price;
    std::string_view line;
  } cases[] = {
      {"one digit", 5, "Henderson,-    5-MIN"},
      {"negative", -5, "Henderson,-   -5-MIN"},
      {"four digits", 9999, "Henderson,- 9999-MIN"},
      {"lowest", -999, "Henderson,- -999-MIN"},
      {"wider than five keeps the last five", 123456, "Henderson,-23456-MIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The price is set in the record itself, because the four-character field of the file could
    // not hold 123456. Index 1 is player 2. For -999 the padded text is "   -999", whose last five
    // characters are " -999".
    base_->records[1].bid_price = c.price;
    EXPECT_EQ(FormatPlayerLine(Source({false, true}), ListKind::kPosition, 2), c.line);
  }
}

TEST_F(PlayerListTest, MarkedNamesArePaddedTo20) {
  EXPECT_EQ(MarkedName("Short", NameMarker::kNone), "Short               ");
  EXPECT_EQ(MarkedName("Short", NameMarker::kActivated), "Short        -OK    ");
  // The marker replaces characters 14-16, here "cke", and the y at 17 shows that nothing beyond
  // them is touched.
  EXPECT_EQ(MarkedName("Henderson, Rickey   ", NameMarker::kInactive), "Henderson, Ri-NAy   ");
}

TEST_F(PlayerListTest, PositionListsTakeTheirPlayersInFileOrderInactiveIncluded) {
  // Players 1 and 3 have data-base position 1. Player 1 is inactive and must still come first.
  BuildPositionList(Source({}), 1, *list_);
  EXPECT_EQ(list_->title, "Starting Pitchers");
  ASSERT_EQ(list_->count, 2);
  EXPECT_EQ(list_->PlayerOfLine(1), 1);
  EXPECT_EQ(list_->PlayerOfLine(2), 3);
  EXPECT_EQ(list_->PlayerOfLine(3), 0);

  // The same list object is used again, so this also checks that building an empty list discards
  // the two lines from before.
  BuildPositionList(Source({}), 3, *list_);
  EXPECT_EQ(list_->count, 0);
  EXPECT_EQ(list_->title, "Catchers");

  struct Case {
    const char* name;
    int position;
    std::string_view title;
  } titles[] = {
      {"plural", 2, "Relief Pitchers"},
      {"first base stays singular", 4, "First Base"},
      {"third base stays singular", 6, "Third Base"},
      {"outfield of both leagues", 8, "Outfield/DHs"},
      {"no such position", 9, ""},
  };
  for (const Case& c : titles) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PositionListTitle(positions_, c.position), c.title);
  }
}

TEST_F(PlayerListTest, TeamListsScanTheWholeBase) {
  BuildTeamList(Source({}), 12, *list_);
  // The team's name comes padded to 24 characters, 7 for "Team 12" and 17 blanks, and the title
  // keeps the padding.
  EXPECT_EQ(list_->title, "Team 12" + std::string(17, ' '));
  ASSERT_EQ(list_->count, 2);
  EXPECT_EQ(list_->line[0], "Henderson, Rickey-OF");
  EXPECT_EQ(list_->line[1], "Zimmer, Blank Fie-SP");

  // No team chosen: only players without a team, under an empty title.
  BuildTeamList(Source({}), 0, *list_);
  EXPECT_EQ(list_->count, 0);
  EXPECT_EQ(list_->title, "");
  // Changing the record is enough, with no second read of the file, because the team list compares
  // each record's real_team at the time it is built.
  base_->records[2].real_team = 0;
  BuildTeamList(Source({}), 0, *list_);
  EXPECT_EQ(list_->count, 1);
  EXPECT_EQ(list_->PlayerOfLine(1), 3);
}

// All 203 records belong to team 5, so line n holds player n: the first 200 are kept and the last
// 3 only counted. The team table stays unfilled because the title is not checked here.
TEST(PlayerListLimitTest, ATeamListHoldsAt200Lines) {
  std::string content;
  for (int n = 1; n <= 203; ++n) {
    std::string name = "P" + std::to_string(n);
    // The name must be exactly 20 characters, or the position and team after it would land in the
    // wrong columns.
    name.resize(20, ' ');
    content += Record(" ", "    ", " ", name, "8", " 5") + "\r\n";
  }
  auto base = std::make_unique<PlayerBase>();
  ReadPlayerBase(content, *base);
  TeamTable teams;
  PositionTable positions;
  SetUpPositionTable(LeagueChoice::kBoth, positions);
  auto list = std::make_unique<PlayerList>();
  BuildTeamList(ListSource{*base, teams, positions, {}, {}}, 5, *list);
  EXPECT_EQ(list->count, 200);
  EXPECT_EQ(list->dropped, 3);
  EXPECT_EQ(list->PlayerOfLine(200), 200);
}

}  // namespace
}  // namespace zolp
