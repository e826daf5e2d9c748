/*
 * Checks the team file from single lines up to whole files: how items are split, how names are
 * padded, and how the league choice and the number of lines decide the teams in play. Whole files
 * are made by TeamLines, whose codes carry the line number, so a code such as T20 shows which line
 * ended up in a place.
 */
#include "gamedata/team_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamedata/gamedata_fixture.h"

namespace zolp {
namespace {

// An unfinished quote swallows the comma, so that row has no code. Blanks are dropped around
// unquoted items but kept inside quotes.
TEST(TeamFileTest, SplitsItemsByTheCommaRules) {
  struct Case {
    const char* name;
    std::string_view line;
    std::string_view team, code;
  } cases[] = {
      {"quoted items", R"("California Angels","CAL")", "California Angels", "CAL"},
      {"unquoted items", "Boston Red Sox,BOS", "Boston Red Sox", "BOS"},
      {"leading and trailing blanks", "   Texas Rangers  ,  TEX ", "Texas Rangers", "TEX"},
      {"comma inside quotes", R"("Washington, D.C. Senators",WAS)", "Washington, D.C. Senators",
       "WAS"},
      {"doubled quote", R"("The ""Big"" Team","BIG")", R"(The "Big" Team)", "BIG"},
      {"text after the closing quote", R"("Expos" (Montreal),MON)", "Expos", "MON"},
      {"no comma", "Montreal Expos", "Montreal Expos", ""},
      {"unterminated quote", R"("Montreal, Expos)", "Montreal, Expos", ""},
      {"empty line", "", "", ""},
      {"third item ignored", "Name,ABC,extra", "Name", "ABC"},
      {"blanks inside quotes kept", R"(" Padded ",  "C ")", " Padded ", "C "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TeamLine team = SplitTeamLine(c.line);
    EXPECT_EQ(team.name, c.team);
    EXPECT_EQ(team.code, c.code);
  }
}

// Names on both sides of the limit: 19 characters are padded, 20 and 21 are left alone, and an
// empty name becomes 24 blanks.
TEST(TeamFileTest, NamesUnder20CharactersArePaddedTo24) {
  EXPECT_EQ(PadTeamName("Los Angeles Dodgers"), "Los Angeles Dodgers     ");  // 19
  EXPECT_EQ(PadTeamName("Los Angeles Dodgers!"), "Los Angeles Dodgers!");     // 20
  EXPECT_EQ(PadTeamName("Philadelphia Phillies"), "Philadelphia Phillies");   // 21
  EXPECT_EQ(PadTeamName(""), std::string(24, ' '));
}

// "Team 01" .. with codes "T01" ...
std::string TeamLines(int count) {
  return testing_gamedata::TeamFileText(testing_gamedata::NumberedTeams(count, 2));
}

TEST(TeamFileTest, LeagueChoiceDecidesTheTeamsInPlay) {
  struct Case {
    const char* name;
    LeagueChoice choice;
    int in_play;
    int team;  // a place in the table
    std::string_view code;
  } cases[] = {
      {"both leagues", LeagueChoice::kBoth, 26, 15, "T15"},
      {"American League", LeagueChoice::kAmerican, 14, 14, "T14"},
      {"American League keeps the rest in memory", LeagueChoice::kAmerican, 14, 26, "T26"},
      {"National League renumbered from 1", LeagueChoice::kNational, 12, 1, "T15"},
      {"National League ends with line 26", LeagueChoice::kNational, 12, 12, "T26"},
      {"no line 27", LeagueChoice::kNational, 12, 13, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TeamTable table;
    ReadTeamFile(TeamLines(26), c.choice, table);
    EXPECT_EQ(table.lines_read, 26);
    EXPECT_EQ(table.teams_in_play, c.in_play);
    EXPECT_EQ(table.Code(c.team), c.code);
  }
  TeamTable national;
  ReadTeamFile(TeamLines(26), LeagueChoice::kNational, national);
  // Team 15 has 7 characters, so 17 blanks bring it to 24; the padding moves with the name.
  EXPECT_EQ(national.Name(1), "Team 15" + std::string(17, ' '));
  EXPECT_EQ(national.TeamOfCode("T20"), 6);
  EXPECT_EQ(national.TeamOfCode("T05"), 0);
}

TEST(TeamFileTest, LongAndShortFiles) {
  // One table serves all the reads below, so each also shows that nothing of the file before it is
  // left over.
  auto table = std::make_unique<TeamTable>();
  ReadTeamFile(TeamLines(50), LeagueChoice::kBoth, *table);
  EXPECT_EQ(table->lines_read, 48);
  EXPECT_EQ(table->lines_dropped, 2);
  EXPECT_EQ(table->teams_in_play, 48);
  EXPECT_EQ(table->Code(48), "T48");
  // Place 49 lies past the end of the array, so this relies on the range check in Code.
  EXPECT_EQ(table->Code(49), "");
  EXPECT_EQ(table->Name(0), "");

  // National League lines that the file does not have are never in play.
  ReadTeamFile(TeamLines(20), LeagueChoice::kNational, *table);
  EXPECT_EQ(table->teams_in_play, 6);
  EXPECT_EQ(table->Code(6), "T20");
  ReadTeamFile(TeamLines(10), LeagueChoice::kNational, *table);
  // Fewer lines than the American League has must give 0, not a negative count.
  EXPECT_EQ(table->teams_in_play, 0);
  ReadTeamFile(TeamLines(10), LeagueChoice::kAmerican, *table);
  // The American League choice is held down to the 10 lines there are, not raised to 14.
  EXPECT_EQ(table->teams_in_play, 10);

  // A line without a comma still yields a name; an empty line is a team.
  ReadTeamFile("Lonely Name\r\n\r\nLast,LST", LeagueChoice::kBoth, *table);
  // The last line counts although no line end follows it, and so does the empty one between.
  EXPECT_EQ(table->lines_read, 3);
  // 11 characters and 13 blanks make 24.
  EXPECT_EQ(table->Name(1), "Lonely Name" + std::string(13, ' '));
  EXPECT_EQ(table->Code(1), "");
  EXPECT_EQ(table->Name(2), std::string(24, ' '));
  EXPECT_EQ(table->Code(3), "LST");
}

}  // namespace
}  // namespace zolp
