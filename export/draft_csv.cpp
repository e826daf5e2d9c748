/*
 * Writes a draft's lines as comma-separated text, one row per pick, with the player's statistics
 * and, when asked, the figures of the season as played. DraftExportProblem judges whether the
 * lines are a whole draft; ExportDraftCsv does not repeat those tests, so they belong before it. A
 * row is put together from StatisticsFields and PlayedFields as a vector whose positions must
 * match the column lists, and CsvRow does the quoting at the end.
 */
#include "export/draft_csv.h"

#include <cstdlib>

#include "gamedata/draft_file.h"
#include "gamedata/player_base.h"
#include "gamedata/player_record.h"
#include "gamedata/position_table.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "platform/text_lines.h"

namespace zolp {
namespace {

/// A pick line holds at least its entry number, name and position code.
inline constexpr std::size_t kShortestPickLine = 27;

std::string_view TrimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Takes off the blank NumberText can put before a number, so that the field holds the number
// alone.
std::string Text(long n) {
  std::string text = NumberText(n);
  return text[0] == ' ' ? text.substr(1) : text;
}

/// `value` / 10^places with exactly that many decimals: 264, 2 -> "2.64".
std::string FixedPoint(int value, int places) {
  // Works in whole numbers, so nothing is rounded. For 5 and 3 the scale is 1000 and the remainder
  // 5 is padded to 005, giving 0.005. The sign is added apart, since the whole part of -7 / 100 is
  // 0 and would lose it. places must be at least 1, or the padding count goes below zero.
  long scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const long magnitude = std::labs(static_cast<long>(value));
  std::string fraction = std::to_string(magnitude % scale);
  fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
  return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

/// The statistics, points and bid price of a player's record, in the
/// columns from ERA on.
std::vector<std::string> StatisticsFields(std::string_view record_line) {
  const PlayerRecord record = ParsePlayerRecord(record_line);
  const auto category = [&record](int k) {
    return record.category[static_cast<std::size_t>(k - 1)];
  };
  // Nine places in two groups: 0 to 3 for a pitcher, 4 to 8 for other players, with the unused
  // group left empty. Category 5 goes to 5 + 3 = 8. Points and price follow, which makes 11
  // fields.
  std::vector<std::string> fields(9);
  if (IsPitcherPosition(record.position)) {
    fields[0] = FixedPoint(category(1), 2);
    for (int k = 2; k <= 4; ++k) fields[static_cast<std::size_t>(k - 1)] = Text(category(k));
  } else {
    fields[4] = FixedPoint(category(1), 3);
    for (int k = 2; k <= 5; ++k) fields[static_cast<std::size_t>(k + 3)] = Text(category(k));
  }
  fields.push_back(Text(record.points));
  std::string price = DecimalText(record.bid_price);
  fields.push_back(price[0] == ' ' ? price.substr(1) : price);
  return fields;
}

/// The columns of the season as played for a pick.
std::vector<std::string> PlayedFields(const PlayedSeason& played, const PickLine& pick,
                                      std::string_view name) {
  PositionTable positions;
  SetUpPositionTable(LeagueChoice::kBoth, positions);
  const int position = positions.PositionOfCode(pick.position_code);
  const PlayedLine found = FindPlayed(played, pick.entry, name, position);
  std::vector<std::string> fields(kPlayedCsvColumns.size());
  fields.back() = found.match == PlayedMatch::kRecord ? "record"
                  : found.match == PlayedMatch::kName ? "name"
                                                      : "none";
  fields[9] = "0";
  if (found.match == PlayedMatch::kNone) return fields;
  const std::string& line = played.lines[static_cast<std::size_t>(found.line - 1)];
  const PlayerRecord record = ParsePlayerRecord(line);
  // Set before the test for blank figures, so a player without figures keeps the points of the
  // record.
  fields[9] = Text(record.points);
  // A player who did not play has no figures at all.
  if (Columns(line, FieldOf(Field::kCategory1).first, 15).find_first_not_of(' ') ==
      std::string_view::npos) {
    return fields;
  }
  const auto category = [&record](int k) {
    return record.category[static_cast<std::size_t>(k - 1)];
  };
  // The pick's position chooses the group here, not the record's as in StatisticsFields.
  if (IsPitcherPosition(position)) {
    fields[0] = FixedPoint(category(1), 2);
    for (int k = 2; k <= 4; ++k) fields[static_cast<std::size_t>(k - 1)] = Text(category(k));
  } else {
    fields[4] = FixedPoint(category(1), 3);
    for (int k = 2; k <= 5; ++k) fields[static_cast<std::size_t>(k + 3)] = Text(category(k));
  }
  return fields;
}

}  // namespace

// A quote inside the text is doubled: a,"b" becomes "a,""b""".
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += CsvField(fields[i]);
  }
  return row + "\r\n";
}

std::optional<std::string> DraftExportProblem(const std::vector<std::string>& lines,
                                              std::string_view file_name) {
  const std::string name(file_name);
  if (lines.empty()) return name + " is empty: it holds no draft";
  const DraftHeader header = ParseDraftHeader(lines[0]);
  if (header.teams < 2 || header.teams > kMaxTeams) {
    return name + " is not a draft file: its first line does not name 2 to 16 teams";
  }
  if (header.order_code != 'F' && header.order_code != 'S') {
    return name + " is not a draft file: its pick order is neither F nor S";
  }
  if (header.planned_rounds < 1 || header.planned_rounds > kMostPlannedRounds) {
    return name + " is not a draft file: its first line does not plan 1 to 60 rounds";
  }
  if (!HeaderLineIsWhole(lines[0])) {
    return name + " is damaged: its first line holds more than a draft header";
  }
  // The ranges tested above keep the product between 2 and 960. Fewer picks pass, so an unfinished
  // draft can be exported; 2 teams in 60 rounds may have up to 120.
  const std::size_t most = static_cast<std::size_t>(header.teams * header.planned_rounds);
  if (lines.size() - 1 > most) {
    return name + " holds more picks than its " + Text(header.teams) + " teams make in " +
           Text(header.planned_rounds) + " rounds";
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].size() < kShortestPickLine || ParsePickLine(lines[i]).entry < 1) {
      return name + " line " + Text(static_cast<long>(i + 1)) + " is not a pick line";
    }
    if (!PickLineIsWhole(lines[i])) {
      return name + " is damaged: line " + Text(static_cast<long>(i + 1)) +
             " holds more than a pick line";
    }
  }
  return std::nullopt;
}

DraftCsv ExportDraftCsv(const std::vector<std::string>& lines, std::string_view player_base,
                        const PlayedSeason* played) {
  // Views into player_base, which has to outlive them; entry n is records[n - 1].
  std::vector<std::string_view> records;
  ForEachLine(player_base, [&records](std::string_view line) {
    if (records.size() < static_cast<std::size_t>(kMaxPlayerEntries)) records.push_back(line);
  });

  DraftCsv csv;
  std::vector<std::string> columns(kDraftCsvColumns.begin(), kDraftCsvColumns.end());
  if (played != nullptr) {
    columns.insert(columns.end(), kPlayedCsvColumns.begin(), kPlayedCsvColumns.end());
  }
  csv.text = CsvRow(columns);
  if (lines.empty()) return csv;
  const DraftHeader header = ParseDraftHeader(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int k = static_cast<int>(i);
    const PickLine pick = ParsePickLine(lines[i]);
    const PickPlace place = PlaceOfPick(k, header.teams, header.order_code);
    const std::string_view name = TrimmedRight(pick.name);
    std::vector<std::string> row{
        Text(k),
        place.round > 0 ? Text(place.round) : "",
        place.team > 0 ? Text(place.team) : "",
        Cp437ToUtf8(name),
        Cp437ToUtf8(TrimmedRight(pick.position_code)),
        Cp437ToUtf8(pick.team_code),
    };
    const bool held = pick.entry >= 1 && static_cast<std::size_t>(pick.entry) <= records.size();
    const std::string_view record = held ? records[static_cast<std::size_t>(pick.entry - 1)] : "";
    // The name must agree as well as the number, or the figures of another player would be shown.
    // Both sides are still code page 437, as the conversion is made for the row alone.
    if (held && TrimmedRight(FieldText(record, Field::kName)) == name) {
      for (std::string& field : StatisticsFields(record)) row.push_back(std::move(field));
    } else {
      // Fills the row with empty fields up to the draft columns, so that the played columns start
      // in the same place. On the other branch 6 + 11 fields have to add up to the same width.
      row.resize(kDraftCsvColumns.size());
      ++csv.without_statistics;
    }
    if (played != nullptr) {
      std::vector<std::string> fields = PlayedFields(*played, pick, name);
      // The last played column tells how the player was found; PlayedFields puts none there when
      // there was no match.
      if (fields.back() == "none") ++csv.not_played;
      row.insert(row.end(), fields.begin(), fields.end());
    }
    csv.text += CsvRow(row);
    ++csv.picks;
  }
  return csv;
}

}  // namespace zolp
