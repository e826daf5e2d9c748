/*
 * Builds a five-line season in memory and checks which line FindPlayed picks and what AsPlayed
 * makes of it. The lines come from the library's own FormatPlayerRecord, so the tests rest on the
 * writer and the reader agreeing about the columns. Three lines stand for data-base records and
 * two for players reached by name alone.
 */
#include "gamedata/played_season.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

// Gives one record line without its line end, with the position written as both the assigned and
// the data-base position.
std::string Line(const std::string& name, int position, int points,
                 std::array<int, kCategoryCount> category, int home_runs = 0) {
  PlayerRecord r;
  r.name = name;
  r.assigned_position = position;
  r.position = position;
  r.points = points;
  r.category = category;
  r.home_runs = home_runs;
  return FormatPlayerRecord(r);
}

// Records 1-3 stand for the data base's players; lines 4 and 5 are players
// of the season who are not in it.
const std::string kPlayed = Line("Stewart, Dave", 1, 567, {256, 166, 22, 0, 0}) + "\r\n" +
                            Line("Worrell, Todd", 2, 0, {0, 0, 0, 0, 0}).replace(40, 15, 15, ' ') +
                            "\r\n" + Line("Pena, Tony", 3, 402, {263, 62, 129, 56, 8}, 7) + "\r\n" +
                            Line("Newman, Al", 5, 338, {242, 62, 94, 30, 25}) +
                            "\n" +  // an LF alone ends a line too
                            Line("Jones, Tracy", 1, 120, {450, 40, 6, 0, 0}) + "\r\n";

TEST(PlayedSeasonTest, APlayersLineByRecordThenByNameAndNeverOfTheOtherKind) {
  const PlayedSeason played = ReadPlayedSeason(kPlayed);
  ASSERT_EQ(played.lines.size(), 5u);
  struct Row {
    const char* name;
    int record;
    std::string player;
    int position;
    PlayedMatch match;
    int line;
  } rows[] = {
      {"his record's line", 1, "Stewart, Dave", 1, PlayedMatch::kRecord, 1},
      {"one who did not play still has his line", 2, "Worrell, Todd", 2, PlayedMatch::kRecord, 2},
      {"a free agent past the data base, by name", 7, "Newman, Al", 5, PlayedMatch::kName, 4},
      {"by name in another case, trailing blanks aside", 6, "NEWMAN, AL          ", 4,
       PlayedMatch::kName, 4},
      {"a record whose line names another: by name", 1, "Pena, Tony", 3, PlayedMatch::kName, 3},
      {"a pitcher of that name is no hitter", 8, "Jones, Tracy", 8, PlayedMatch::kNone, 0},
      {"a pitcher of either kind", 8, "Jones, Tracy", 2, PlayedMatch::kName, 5},
      {"a name the season does not hold", 3, "Gedman, Rich", 3, PlayedMatch::kNone, 0},
      {"no name at all", 9, "", 3, PlayedMatch::kNone, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PlayedLine found = FindPlayed(played, row.record, row.player, row.position);
    EXPECT_EQ(found.match, row.match);
    EXPECT_EQ(found.line, row.line);
  }
}

TEST(PlayedSeasonTest, ThePlayersRecordWithTheFiguresOfTheSeason) {
  const PlayedSeason played = ReadPlayedSeason(kPlayed);
  PlayerRecord catcher = ParsePlayerRecord(Line("Pena, Tony", 3, 111, {259, 42, 125, 37, 1}, 4));
  // Set after parsing, to show that the bid price comes from the record passed in and not from the
  // season's line.
  catcher.bid_price = 8;
  PlayerRecord scored = AsPlayed(catcher, played, FindPlayed(played, 3, catcher.name, 3));
  EXPECT_EQ(scored.points, 402);
  EXPECT_EQ(scored.home_runs, 7);
  EXPECT_EQ(scored.category, (std::array<int, kCategoryCount>{263, 62, 129, 56, 8}));
  EXPECT_EQ(scored.bid_price, 8);
  EXPECT_EQ(scored.assigned_position, 3);

  // PICKSHOP's free agent: no assigned position, no figures of his own.
  PlayerRecord agent = ParsePlayerRecord("       62 Newman, Al          5 5235");
  // The checks on position 5 below mean something only if the parsed record really starts without
  // an assigned position.
  ASSERT_EQ(agent.assigned_position, 0);
  scored = AsPlayed(agent, played, FindPlayed(played, 5, agent.name, agent.position));
  EXPECT_EQ(scored.points, 338);
  EXPECT_EQ(scored.assigned_position, 5);
  EXPECT_EQ(scored.category[4], 25);

  // No line holds this name, so the match is kNone and every figure must come out as 0.
  agent.name = "Gedman, Rich";
  scored = AsPlayed(agent, played, FindPlayed(played, 5, agent.name, agent.position));
  EXPECT_EQ(scored.points, 0);
  EXPECT_EQ(scored.home_runs, 0);
  EXPECT_EQ(scored.category, (std::array<int, kCategoryCount>{}));
}

}  // namespace
}  // namespace zolp
