/*
 * Checks the editor's in-memory half without a screen: loading, markers, menu commands, bid
 * answers and message texts. The fixture loads three records into a table, the commands change
 * that table, and WriteBack carries one player's four fields into a copy of the file's bytes,
 * which is then compared whole. A command must run before WriteBack, which writes what the table
 * holds at that moment. The tests of answers and texts at the end need no table.
 */
#include "poolfix/player_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamedata/gamedata_fixture.h"
#include "poolfix/editor_texts.h"

namespace zolp {
namespace {

// Three players: an inactive starting pitcher of team 3, an outfielder and a
// starting pitcher of team 12; the third has blank columns 5-10.
const std::string kRecords[] = {
    std::string("    1  351Abbott, Jim         1 3  5443 392115 12  0") + std::string(28, ' '),
    std::string("    8 150 Henderson, Rickey   812122669 274113148 57 77") + std::string(25, ' '),
    std::string("          Zimmer, Bob         112  7321 301 88 11  0") + std::string(28, ' '),
};

// With CR LF each 80-character record takes 82 bytes, so player n starts at byte (n - 1) * 82. A
// text of another length in kRecords would shift every player behind it.
std::string Base() {
  return kRecords[0] + "\r\n" + kRecords[1] + "\r\n" + kRecords[2] + "\r\n";
}

std::string Teams() {
  return testing_gamedata::TeamFileText(testing_gamedata::NumberedTeams(26));
}

class PlayerTableTest : public testing::Test {
 protected:
  PlayerTableTest() {
    // table_ exists already, since member initializers run before the constructor's body. Loading
    // needs neither teams nor positions; ListSourceOf takes both.
    LoadPlayerTable(Base(), *table_);
    ReadTeamFile(Teams(), LeagueChoice::kBoth, teams_);
    SetUpPositionTable(LeagueChoice::kBoth, positions_);
  }
  // What a closing command menu does with player n's record in `content`.
  void WriteBack(std::string& content, int n) {
    // Player 3 starts at 2 * 82 = 164.
    std::size_t at = static_cast<std::size_t>(n - 1) * kRecordLength;
    std::optional<std::string> text =
        RecordTextOf(std::string_view(content).substr(at, kRecordLength));
    // A failed ASSERT leaves this helper but not the calling test; content is then still
    // unchanged, so the caller's comparison fails as well.
    ASSERT_TRUE(text);
    ASSERT_TRUE(PutRecordFields(*text, table_->FieldsOf(n)));
    // As many bytes must go in as come out, or the offsets of the later players would no longer
    // hold.
    content.replace(at, kRecordLength, RecordBytes(*text));
  }

  // The table has room for kMaxPlayerEntries markers however few records are loaded, so it is kept
  // on the heap.
  std::unique_ptr<PlayerTable> table_ = std::make_unique<PlayerTable>();
  TeamTable teams_;
  PositionTable positions_;
};

TEST_F(PlayerTableTest, InactivePlayersAreMarkedAtLoad) {
  ASSERT_EQ(table_->base.record_count, 3);
  // The marker overwrites characters 14 to 16 of the 20-character name and leaves the rest.
  EXPECT_EQ(table_->ListedName(1), "Abbott, Jim  -NA    ");
  EXPECT_EQ(table_->ListedName(2), "Henderson, Rickey   ");
  EXPECT_EQ(table_->first_misaligned, 0);

  auto list = std::make_unique<PlayerList>();
  BuildPositionList(ListSourceOf(*table_, teams_, positions_, {}), 1, *list);
  ASSERT_EQ(list->count, 2);
  EXPECT_EQ(list->line[0], "Abbott, Jim  -NA-T3 ");
  EXPECT_EQ(list->line[1], "Zimmer, Bob     -T12");
}

TEST_F(PlayerTableTest, CommandKeys) {
  struct Case {
    const char* name;
    Key key;
    bool inactive;
    Command command;
  } cases[] = {
      {"Escape closes", key::Char(27), false, Command::kClose},
      {"r", key::Char('r'), false, Command::kRealTeam},
      {"B", key::Char('B'), true, Command::kBidPrice},
      {"p", key::Char('p'), false, Command::kPosition},
      {"i for an active player", key::Char('i'), false, Command::kMakeInactive},
      {"I for an inactive player does nothing", key::Char('I'), true, Command::kNone},
      {"a for an inactive player", key::Char('a'), true, Command::kActivate},
      {"A for an active player does nothing", key::Char('A'), false, Command::kNone},
      {"Enter", key::Char(13), false, Command::kNone},
      {"an arrow", key::Ext(key::kUp), false, Command::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CommandOfKey(c.key, c.inactive), c.command);
  }
}

TEST_F(PlayerTableTest, InactiveThenActiveInOneMenuWritesTheMarkAsActive) {
  MakeInactive(*table_, 2);
  // A long name loses letters to the marker: "cke" at characters 14 to 16 becomes "-NA" and the
  // "y" behind it stays.
  EXPECT_EQ(table_->ListedName(2), "Henderson, Ri-NAy   ");
  // The menu line follows the player's present state, offering the command that would reverse it.
  EXPECT_EQ(CommandLineText(table_->Entry(2).inactive()),
            "Edit (R)eal Team, (P)osition, (A)ctivate, edit (B)id price, or ESCape");
  Activate(*table_, 2);
  EXPECT_EQ(table_->Entry(2).inactive_mark, 0);
  EXPECT_EQ(table_->ListedName(2), "Henderson, Ri-OKy   ");
  EXPECT_EQ(CommandLineText(table_->Entry(2).inactive()),
            "Edit (R)eal Team, (P)osition, Make (I)nactive, edit (B)id price, or ESCape");

  // The blank column 10 is written back as 0; nothing else changes.
  std::string content = Base();
  WriteBack(content, 2);
  std::string record2 = kRecords[1];
  record2[9] = '0';
  EXPECT_EQ(content, kRecords[0] + "\r\n" + record2 + "\r\n" + kRecords[2] + "\r\n");
}

// Two players are changed and written one after the other into the same content, so the final
// comparison also shows that neither write disturbs the other's record.
TEST_F(PlayerTableTest, ChangesReachOnlyTheirRecordAndColumns) {
  std::string content = Base();

  // Player 3 (blank columns 5-10): made inactive with a new price.
  MakeInactive(*table_, 3);
  EXPECT_TRUE(ChangeBidPrice(*table_, 3, 12.5));
  // Five digits do not fit the price's columns 6-9; the next check shows that the refusal kept
  // 12.5.
  EXPECT_FALSE(ChangeBidPrice(*table_, 3, 12345));
  EXPECT_EQ(table_->Price(3), 12.5);
  auto prices = std::make_unique<PlayerList>();
  BuildPositionList(ListSourceOf(*table_, teams_, positions_, {false, true}), 1, *prices);
  // The price display covers characters 11 to 16 of the name, so the -NA set above is hidden here
  // although the player is inactive.
  EXPECT_EQ(prices->line[1], "Zimmer, Bo- 12.5-T12");
  WriteBack(content, 3);

  // Player 2 moves from team 12 to team 7.
  EXPECT_TRUE(ChangeRealTeam(*table_, 2, 7));
  EXPECT_FALSE(ChangeRealTeam(*table_, 2, 0));
  WriteBack(content, 2);

  std::string record3 = kRecords[2];
  record3.replace(4, 6, "012.51");  // columns 5-10: the blank column 5 becomes 0
  std::string record2 = kRecords[1];
  record2.replace(9, 1, "0");
  record2.replace(31, 2, " 7");
  EXPECT_EQ(content, kRecords[0] + "\r\n" + record2 + "\r\n" + record3 + "\r\n");

  // The former team's list no longer holds him; a reload marks player 3.
  auto list = std::make_unique<PlayerList>();
  // The list is built from the table in memory, not from content, so the move shows without a
  // reload.
  BuildTeamList(ListSourceOf(*table_, teams_, positions_, {}), 12, *list);
  ASSERT_EQ(list->count, 1);
  EXPECT_EQ(list->PlayerOfLine(1), 3);
  auto reloaded = std::make_unique<PlayerTable>();
  LoadPlayerTable(content, *reloaded);
  // The marker comes from the 1 in column 10. An -OK would not return this way: an active player
  // is loaded without a marker.
  EXPECT_EQ(reloaded->ListedName(3), "Zimmer, Bob  -NA    ");
  EXPECT_EQ(reloaded->Entry(2).real_team, 7);
  EXPECT_EQ(reloaded->Price(3), 12.5);
}

TEST_F(PlayerTableTest, TheLoadFindsTheFirstLineThatIsNotAWholeRecord) {
  auto table = std::make_unique<PlayerTable>();
  LoadPlayerTable(kRecords[0] + "\r\n" + kRecords[1].substr(0, 60) + "\r\n" + kRecords[2] + "\r\n",
                  *table);
  EXPECT_EQ(table->first_misaligned, 2);
  EXPECT_EQ(table->base.record_count, 3);
}

// Form is judged before size: "1,000" is not a number at all, while "10000" is one that is too
// wide. A refused number is still handed back in price; an answer that is no number gives 0.
TEST(BidAnswerTest, TheNumberAtTheStartOfTheAnswer) {
  using Kind = BidAnswer::Kind;
  struct Case {
    const char* name;
    std::string_view answer;
    BidAnswer result;
  } cases[] = {
      {"empty", "", {Kind::kKeep, 0}},
      {"zero", "0", {Kind::kKeep, 0}},
      {"blanks only", "   ", {Kind::kKeep, 0}},
      {"zero with a sign and a fraction", "-0.0", {Kind::kKeep, 0}},
      {"a price", "25", {Kind::kSet, 25}},
      {"blanks around it", "  25 ", {Kind::kSet, 25}},
      {"negative", "-5", {Kind::kSet, -5}},
      {"a plus sign", "+5", {Kind::kSet, 5}},
      {"a fraction", "12.5", {Kind::kSet, 12.5}},
      {"letters only", "abc", {Kind::kNotANumber, 0}},
      {"letters after the number", "7x", {Kind::kNotANumber, 0}},
      {"a thousands comma", "1,000", {Kind::kNotANumber, 0}},
      {"an exponent", "1e3", {Kind::kNotANumber, 0}},
      {"a blank inside", "1 000", {Kind::kNotANumber, 0}},
      {"two points", "1.2.3", {Kind::kNotANumber, 0}},
      {"a sign alone", "-", {Kind::kNotANumber, 0}},
      {"a point alone", ".", {Kind::kNotANumber, 0}},
      {"a fraction without its 0", ".5", {Kind::kSet, 0.5}},
      {"four digits", "9999", {Kind::kSet, 9999}},
      {"five digits refused", "10000", {Kind::kRefused, 10000}},
      {"a fraction of five characters refused", "12.55", {Kind::kRefused, 12.55}},
      {"below -999 refused", "-1000", {Kind::kRefused, -1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The comparison of prices is exact, so "12.55" must be read as the very double the literal
    // gives. A negative zero would still equal 0.
    EXPECT_EQ(ReadBidAnswer(c.answer), c.result);
  }
}

// The bar names what a key would do next: F2 the other search, F3 and F4 Hide once their display
// is on.
TEST(EditorTextsTest, KeyBarFollowsTheSearchAndTheDisplays) {
  EXPECT_EQ(KeyBarText(SearchMode::kPosition, {}),
            "F1-Help F2-Find Player by Real Team F3-Show New Position F4-Show Bid Price");
  EXPECT_EQ(KeyBarText(SearchMode::kTeam, {true, true}),
            "F1-Help F2-Find Player by Position F3-Hide New Position F4-Hide Bid Price");
  // "Real Team" is one character longer than "Position", and Show is as long as Hide, so this is
  // the longest bar: 74 characters.
  EXPECT_LE(KeyBarText(SearchMode::kPosition, {}).size(), 79u);
  // A number that is not negative gets a blank in the place of its sign, hence two blanks before
  // 25 and one before -5.
  EXPECT_EQ(BidQuestionText(25), "Recommended price:  25 Enter new price or ENTER");
  EXPECT_EQ(BidQuestionText(-5), "Recommended price: -5 Enter new price or ENTER");
  EXPECT_EQ(BidQuestionText(12.5), "Recommended price:  12.5 Enter new price or ENTER");
  // A refusal names the price kept after one blank, whatever its sign.
  EXPECT_EQ(PriceRefusedText(-5),
            "A bid price must fit in 4 characters (-999 to 9999) - the price stays -5");
  EXPECT_EQ(PriceNotANumberText(12.5),
            "A bid price is a plain number, such as 25 or 12.5 - the price stays 12.5");
  // -999 fills all four columns, so no price that can be kept makes this text longer; it comes to
  // 74 characters.
  EXPECT_LE(PriceRefusedText(-999).size(), 79u);
}

}  // namespace
}  // namespace zolp
