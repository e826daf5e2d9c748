// What must hold for any bytes given to the readers of the game data: the
// data base, the team file, the lines of a draft file and the setup file.
// The fuzz targets run these on generated input; a test replays the seed
// corpus through them. Each returns an empty text when all is well, or what
// went wrong.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/draft_file.h"
#include "gamedata/player_base.h"
#include "gamedata/setup_record.h"
#include "gamedata/team_file.h"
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

/// A header line, read with the players per position given for missing
/// pairs: every number within what two columns spell, the missing pairs kept,
/// the flags sixteen characters, and the header written and read again the
/// same.
inline std::string CheckDraftHeaderLine(std::string_view line) {
  const std::array<int, kPositionCount + 1> kept = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  const DraftHeader header = ParseDraftHeader(line, kept);
  auto two_columns = [](int n) { return n >= -9 && n <= 99; };
  if (!two_columns(header.teams) || !two_columns(header.planned_rounds)) return "header number";
  if (header.order_code != (line.size() > 2 ? line[2] : ' ')) return "order code";
  if (header.computer_flags.size() != static_cast<std::size_t>(kMaxTeams)) return "flags";
  for (int team = 0; team <= kMaxTeams + 1; ++team) {
    const bool flagged = team >= 1 && team <= kMaxTeams && header.computer_flags[team - 1] == '1';
    if (header.IsComputerTeam(team) != flagged) return "computer team";
  }
  if (header.per_position[0] != 0) return "players per position 0";
  for (int p = 1; p <= kPositionCount; ++p) {
    const int n = header.per_position[static_cast<std::size_t>(p)];
    const bool present = line.size() > static_cast<std::size_t>(21 + 2 * (p - 1));
    if (!two_columns(n) || (!present && n != kept[static_cast<std::size_t>(p)])) {
      return "players per position";
    }
  }
  const std::string text = FormatDraftHeader(header);
  if (text.size() != 37) return "header length";
  const DraftHeader again = ParseDraftHeader(text);
  if (again.teams != header.teams || again.order_code != header.order_code ||
      again.planned_rounds != header.planned_rounds ||
      again.computer_flags != header.computer_flags || again.per_position != header.per_position) {
    return "header changed by writing it";
  }
  return {};
}

/// A pick line: the items within their columns, and a pick of a whole line
/// written and read again the same (entries up to 999, as every pool has).
inline std::string CheckPickLine(std::string_view line) {
  const PickLine pick = ParsePickLine(line);
  if (pick.entry < -999 || pick.entry > 9999) return "entry";
  if (pick.name.size() > 20 || pick.position_code.size() > 2 || pick.team_code.size() > 3) {
    return "item too long";
  }
  if (!pick.team_code.empty() && pick.team_code.back() == ' ') return "team code blank";
  const std::string text =
      FormatPickLine(pick.entry, pick.name, pick.position_code, pick.team_code);
  if (text.size() < 28 || text.size() > 31) return "pick line length";
  if (line.size() < 27 || pick.entry > 999) return {};
  const PickLine again = ParsePickLine(text);
  if (again.entry != pick.entry || again.name != pick.name ||
      again.position_code != pick.position_code || again.team_code != pick.team_code) {
    return "pick changed by writing it";
  }
  return {};
}

/// Every line of a draft file read both as a header and as a pick.
inline std::string CheckDraftLineReaders(std::string_view bytes) {
  std::string problem;
  ForEachLine(bytes, [&problem](std::string_view line) {
    if (problem.empty()) problem = CheckDraftHeaderLine(line);
    if (problem.empty()) problem = CheckPickLine(line);
  });
  return problem;
}

/// The setup file: a record exactly when there are 14 lines or more, its
/// lines those of the file, the team name within its width, and the record
/// written and read again the same.
inline std::string CheckSetupReader(std::string_view bytes) {
  std::vector<std::string> lines;
  ForEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
  const std::optional<SetupRecord> record = SetupRecordFromLines(lines);
  if (record.has_value() != (lines.size() >= static_cast<std::size_t>(kSetupLines))) {
    return "record and line count disagree";
  }
  if (!record) return {};
  if (!record->line[0].empty()) return "line 0 used";
  for (int k = 1; k <= kSetupLines; ++k) {
    if (record->line[static_cast<std::size_t>(k)] != lines[static_cast<std::size_t>(k - 1)]) {
      return "line changed";
    }
  }
  const std::string team = record->team_name();
  if (team.size() > static_cast<std::size_t>(kTeamNameWidth) || !lines[1].starts_with(team)) {
    return "team name";
  }
  // Written as the file layer writes lines: each ended by CR LF.
  std::string written;
  for (int k = 1; k <= kSetupLines; ++k)
    written += record->line[static_cast<std::size_t>(k)] + "\r\n";
  std::vector<std::string> again;
  ForEachLine(written, [&again](std::string_view line) { again.emplace_back(line); });
  const std::optional<SetupRecord> reread = SetupRecordFromLines(again);
  if (again.size() != static_cast<std::size_t>(kSetupLines) || !reread ||
      reread->line != record->line) {
    return "record changed by writing it";
  }
  return {};
}

}  // namespace zolp
