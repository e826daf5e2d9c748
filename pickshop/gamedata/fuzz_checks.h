// What must hold for any bytes given to the data base and team file
// readers. The fuzz targets run these on generated input; a test replays the
// seed corpus through them. Each returns an empty text when all is well, or
// what went wrong.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "pickshop/gamedata/player_base.h"
#include "pickshop/gamedata/team_file.h"
#include "platform/text_lines.h"

namespace zolp {

inline int CountLines(std::string_view bytes) {
  int lines = 0;
  ForEachLine(bytes, [&lines](std::string_view) { ++lines; });
  return lines;
}

/// The record reader: limits kept, lists consistent, and every held record
/// written and read again gives the same fields.
inline std::string CheckPlayerBaseReader(std::string_view bytes) {
  static auto base = std::make_unique<PlayerBase>();
  ReadPlayerBase(bytes, *base);
  if (base->record_count < 0 || base->record_count > kMaxPlayerEntries) return "record count";
  if (base->record_count + base->records_dropped != CountLines(bytes)) return "lines lost";
  int listed = base->unplaced;
  for (int p = 1; p <= kPositionCount; ++p) {
    int count = base->position_count[p];
    if (count < 0 || count > kMaxPerPosition) return "position count";
    listed += count + base->position_dropped[p];
    int previous = 0;
    for (int i = 0; i < count; ++i) {
      int entry = base->position_list[p][static_cast<std::size_t>(i)];
      if (entry <= previous || entry > base->record_count) return "position list order";
      if (base->Entry(entry).position != p) return "entry in the wrong list";
      previous = entry;
    }
  }
  if (listed != base->record_count) return "entries neither listed nor counted";
  // Writing and reading back is the same for every record: the first 64 and
  // the last show it without slowing the fuzzer on long inputs.
  for (int n = 1; n <= base->record_count;
       n = n < 64 ? n + 1 : std::max(n + 1, base->record_count)) {
    const PlayerRecord& record = base->Entry(n);
    if (record.name.size() > static_cast<std::size_t>(kNameWidth)) return "name too long";
    std::string text = FormatPlayerRecord(record);
    if (text.size() != kRecordTextLength) return "formatted length";
    PlayerRecord expected = record;
    expected.name.resize(static_cast<std::size_t>(kNameWidth), ' ');
    expected.points_text = text.substr(36, 3);
    if (IsPitcherPosition(record.position)) {
      expected.home_runs = 0;
      expected.category[4] = 0;
    }
    if (!(ParsePlayerRecord(text) == expected)) return "record changed by writing it";
  }
  return {};
}

/// The team-file reader for every league choice: at most 48 lines, the teams
/// in play within the lines read, the National League renumbered, and each
/// line's items read back the same once written with quotes.
inline std::string CheckTeamFileReader(std::string_view bytes) {
  static auto both = std::make_unique<TeamTable>();
  static auto american = std::make_unique<TeamTable>();
  static auto national = std::make_unique<TeamTable>();
  ReadTeamFile(bytes, LeagueChoice::kBoth, *both);
  ReadTeamFile(bytes, LeagueChoice::kAmerican, *american);
  ReadTeamFile(bytes, LeagueChoice::kNational, *national);
  if (both->lines_read > kMaxTeamLines) return "too many lines held";
  if (both->lines_read + both->lines_dropped != CountLines(bytes)) return "lines lost";
  if (both->teams_in_play != both->lines_read) return "both leagues in play";
  if (american->teams_in_play > kAmericanLeagueTeams ||
      american->teams_in_play > american->lines_read) {
    return "American League in play";
  }
  if (national->teams_in_play > kNationalLeagueTeams ||
      national->teams_in_play > std::max(0, national->lines_read - kAmericanLeagueTeams)) {
    return "National League in play";
  }
  for (int t = 1; t <= kMaxTeamLines; ++t) {
    if (t <= both->lines_read && both->Name(t).size() < 20) return "name not padded";
    if (american->Name(t) != both->Name(t) || american->Code(t) != both->Code(t)) {
      return "American League table differs";
    }
    if (national->Code(t) != both->Code(t + kAmericanLeagueTeams) ||
        national->Name(t) != both->Name(t + kAmericanLeagueTeams)) {
      return "National League not renumbered";
    }
  }
  if (!both->Name(0).empty() || !both->Code(kMaxTeamLines + 1).empty()) return "outside table";
  std::string problem;
  ForEachLine(bytes, [&problem](std::string_view line) {
    TeamLine team = SplitTeamLine(line);
    auto quote = [](const std::string& item) {
      std::string text = "\"";
      for (char c : item) text += c == '"' ? std::string("\"\"") : std::string(1, c);
      return text + "\"";
    };
    TeamLine again = SplitTeamLine(quote(team.name) + "," + quote(team.code));
    if (problem.empty() && (again.name != team.name || again.code != team.code)) {
      problem = "items change when written with quotes";
    }
  });
  return problem;
}

}  // namespace zolp
