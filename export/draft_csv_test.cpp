/*
 * Checks the CSV text built from a draft and the reasons for which a draft file is refused. The
 * export tests take pick lines and a player data base from a shared fixture, export them, and read
 * the text back with a CSV parser, so that quoting and columns are tested together with the
 * values. The season as played is built here as text and matched to the same six picks. Round and
 * team numbering and the refusals run from tables of cases, with the case's name traced on a
 * failure.
 */
#include "export/draft_csv.h"

#include <gtest/gtest.h>

#include "export/export_fixture.h"
#include "tools/csv.h"

namespace zolp {
namespace {

using testing_export::DraftLines;
using testing_export::PlayerBaseContent;
using Rows = std::vector<std::vector<std::string>>;

// Two teams make six picks in three serpentine rounds. The last two picks find no usable record
// for different reasons, an entry number past the data base and a record of another name, and both
// count in without_statistics, hence 2.
TEST(DraftCsvTest, AFinishedDraftReadsBackRowByRow) {
  const DraftCsv csv = ExportDraftCsv(DraftLines(2, 'S', 3, 6), PlayerBaseContent());
  EXPECT_EQ(csv.picks, 6);
  EXPECT_EQ(csv.without_statistics, 2);

  const databank::CsvTable table = databank::ParseCsv(csv.text);
  EXPECT_EQ(table.columns,
            std::vector<std::string>(kDraftCsvColumns.begin(), kDraftCsvColumns.end()));
  const Rows expected = {
      {"1", "1", "1", "Stewart, Dave", "SP", "OAK", "2.94", "155", "21", "0", "", "", "", "", "",
       "123", "30"},
      {"2", "1", "2", "Eckersley, Dennis", "RP", "OAK", "1.56", "55", "4", "33", "", "", "", "", "",
       "140", "12.5"},
      // serpentine: round 2 starts with team 2
      {"3", "2", "2", "Smith, \"Lonnie\"", "OF", "ATL", "", "", "", "", "0.315", "113", "152", "79",
       "66", "222", "41"},
      {"4", "2", "1", "Pe\u00f1a, Tony", "C", "TOR", "", "", "", "", "0.259", "42", "125", "37",
       "1", "111", "8"},
      // a free agent beyond the data base, and a record that holds another player
      {"5", "3", "1", "Newman, Al", "2B", "MIN", "", "", "", "", "", "", "", "", "", "", ""},
      {"6", "3", "2", "Gedman, Rich", "C", "BOS", "", "", "", "", "", "", "", "", "", "", ""},
  };
  EXPECT_EQ(table.rows, expected);

  // Every row ends with CR LF, and quotes inside a quoted field are doubled.
  std::size_t line_ends = 0;
  // The increment steps past the line feed just found; without it the search would find the same
  // one again. Seven are due: the header and six picks, as no field here holds a line break.
  for (std::size_t at = 0; (at = csv.text.find('\n', at)) != std::string::npos; ++at) {
    EXPECT_EQ(csv.text[at - 1], '\r');
    ++line_ends;
  }
  EXPECT_EQ(line_ends, 7u);
  // The raw text is compared too, since the parser removes the quoting. Index 2 is the third pick,
  // the header not being counted.
  EXPECT_EQ(table.lines[2],
            "3,2,2,\"Smith, \"\"Lonnie\"\"\",OF,ATL,,,,,0.315,113,152,79,66,222,41");
}

// The season as played of the fixture's players: Stewart's season, a
// season without a game for Eckersley, Pena's and Smith's, then two others
// of the season: one who was not drafted and the free agent Newman.
std::string PlayedContent() {
  // Categories are whole numbers in column order: a pitcher's 256 is exported as 2.56 and a
  // hitter's 305 as 0.305. A pitcher uses the first four places, a hitter all five.
  auto line = [](const std::string& name, int position, int points,
                 std::array<int, kCategoryCount> category) {
    PlayerRecord r;
    r.name = name;
    r.position = position;
    r.assigned_position = position;
    r.points = points;
    r.category = category;
    return FormatPlayerRecord(r) + "\r\n";
  };
  // The order of the lines matters, because a line's place is matched against a pick's entry
  // number. Eckersley's 15 characters from offset 40 are blanked, which makes him a player without
  // figures, unlike one with zeros. Peña's name is split into two literals because the a would
  // otherwise be read as part of the hexadecimal escape.
  return line("Stewart, Dave", 1, 567, {256, 166, 22, 0, 0}) +
         line("Eckersley, Dennis", 2, 0, {}).replace(40, 15, 15, ' ') +
         line(
             "Pe\xa4"
             "a, Tony",
             3, 402, {263, 62, 129, 56, 8}) +
         line("Smith, \"Lonnie\"", 8, 371, {305, 72, 146, 42, 10}) +
         line("Other, Guy", 1, 99, {400, 50, 5, 0, 0}) +
         line("Newman, Al", 5, 338, {242, 62, 94, 30, 25});
}

// The same draft is exported without and with the season, and the second must equal the first plus
// the added columns. Only Gedman counts in not_played: Eckersley has no figures, but his line was
// found.
TEST(DraftCsvTest, WithTheSeasonAsPlayedElevenColumnsFollowTheSame) {
  const PlayedSeason played = ReadPlayedSeason(PlayedContent());
  const std::vector<std::string> lines = DraftLines(2, 'S', 3, 6);
  const DraftCsv plain = ExportDraftCsv(lines, PlayerBaseContent());
  const DraftCsv csv = ExportDraftCsv(lines, PlayerBaseContent(), &played);
  EXPECT_EQ(csv.not_played, 1);
  const databank::CsvTable before = databank::ParseCsv(plain.text);
  const databank::CsvTable table = databank::ParseCsv(csv.text);
  std::vector<std::string> columns(kDraftCsvColumns.begin(), kDraftCsvColumns.end());
  columns.insert(columns.end(), kPlayedCsvColumns.begin(), kPlayedCsvColumns.end());
  EXPECT_EQ(table.columns, columns);
  const Rows added = {
      {"2.56", "166", "22", "0", "", "", "", "", "", "567", "record"},
      // he did not play: no figures, 0 points
      {"", "", "", "", "", "", "", "", "", "0", "record"},
      {"", "", "", "", "0.305", "72", "146", "42", "10", "371", "record"},
      {"", "", "", "", "0.263", "62", "129", "56", "8", "402", "record"},
      // the free agent past the data base, by his name
      {"", "", "", "", "0.242", "62", "94", "30", "25", "338", "name"},
      // the season does not hold him
      {"", "", "", "", "", "", "", "", "", "0", "none"},
  };
  // Stops the test when the counts differ, since the loop indexes the parsed rows by the expected
  // ones.
  ASSERT_EQ(table.rows.size(), added.size());
  for (std::size_t i = 0; i < added.size(); ++i) {
    SCOPED_TRACE(i + 1);
    std::vector<std::string> row = before.rows[i];
    row.insert(row.end(), added[i].begin(), added[i].end());
    EXPECT_EQ(table.rows[i], row);
  }
}

// Pick 4 of three teams opens round 2: team 1 makes it in team order, team 3 in serpentine order.
// Pick 7 falls to team 1 in both, so the second round is what tells the orders apart.
TEST(DraftCsvTest, RoundsAndTeamsFollowTheOrderOfAnyPartOfADraft) {
  struct Row {
    const char* name;
    int teams;
    char order;
    int picks;
    std::vector<std::string> rounds, teams_of_picks;
  } rows[] = {
      {"team order, an unfinished third round",
       3,
       'F',
       7,
       {"1", "1", "1", "2", "2", "2", "3"},
       {"1", "2", "3", "1", "2", "3", "1"}},
      {"serpentine, an unfinished third round",
       3,
       'S',
       7,
       {"1", "1", "1", "2", "2", "2", "3"},
       {"1", "2", "3", "3", "2", "1", "1"}},
      {"only a header", 2, 'F', 0, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DraftCsv csv =
        ExportDraftCsv(DraftLines(row.teams, row.order, 3, row.picks), PlayerBaseContent());
    const databank::CsvTable table = databank::ParseCsv(csv.text);
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(row.picks));
    std::vector<std::string> rounds, teams;
    for (const std::vector<std::string>& fields : table.rows) {
      // Guards the reads of fields 1 and 2 below, and shows that rows without a season as played
      // keep to 17 columns.
      ASSERT_EQ(fields.size(), kDraftCsvColumns.size());
      rounds.push_back(fields[1]);
      teams.push_back(fields[2]);
    }
    EXPECT_EQ(rounds, row.rounds);
    EXPECT_EQ(teams, row.teams_of_picks);
  }
}

TEST(DraftCsvTest, OnlyDraftFilesAreExported) {
  const std::vector<std::string> draft = DraftLines(2, 'F', 3, 4);
  auto with = [&draft](std::size_t index, std::string line) {
    std::vector<std::string> lines = draft;
    lines[index] = std::move(line);
    return lines;
  };
  // The limits are tried from both sides: 16 teams and 60 rounds pass, 17 or 61 do not; two teams
  // in three rounds may make 6 picks but not 7. The bad headers made by DraftLines break one rule
  // at a time, so the expected message belongs to that rule.
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    std::string problem;  ///< empty: exported
  } rows[] = {
      {"an unfinished draft", draft, ""},
      {"only a header", DraftLines(16, 'S', 60, 0), ""},
      {"all the picks planned", DraftLines(2, 'F', 3, 6), ""},
      {"an empty file", {}, "JUNE.90B is empty: it holds no draft"},
      {"text of another kind",
       {"Dear owner,", "the draft is on."},
       "JUNE.90B is not a draft file: its first line does not name 2 to 16 teams"},
      {"seventeen teams", DraftLines(17, 'F', 60, 0),
       "JUNE.90B is not a draft file: its first line does not name 2 to 16 teams"},
      {"another pick order", DraftLines(2, 'X', 60, 0),
       "JUNE.90B is not a draft file: its pick order is neither F nor S"},
      {"61 rounds", DraftLines(2, 'F', 61, 0),
       "JUNE.90B is not a draft file: its first line does not plan 1 to 60 rounds"},
      {"more picks than planned", DraftLines(2, 'S', 3, 7),
       "JUNE.90B holds more picks than its 2 teams make in 3 rounds"},
      {"an empty line", with(3, ""), "JUNE.90B line 4 is not a pick line"},
      {"a line cut short", with(2, draft[2].substr(0, 26)), "JUNE.90B line 3 is not a pick line"},
      {"entry number 0", with(4, FormatPickLine(0, "Nobody", "SP", "OAK")),
       "JUNE.90B line 5 is not a pick line"},
      {"a header that runs on", with(0, draft[0] + "  " + draft[1]),
       "JUNE.90B is damaged: its first line holds more than a draft header"},
      {"two picks on one line", with(2, draft[2] + draft[3]),
       "JUNE.90B is damaged: line 3 holds more than a pick line"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No problem is turned into an empty text, to compare with the table's empty entry.
    EXPECT_EQ(DraftExportProblem(row.lines, "JUNE.90B").value_or(""), row.problem);
  }
}

}  // namespace
}  // namespace zolp
