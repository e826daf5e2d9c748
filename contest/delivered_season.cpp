/*
 * Joins a season's two record files into one table indexed by line number in the results file, and
 * finds the later lines by name. LoadDeliveredSeason sets the file names first, because
 * ReadDeliveredSeason quotes them in its messages, then hands it the bytes of both files. Both
 * return an optional text: none means success, otherwise it is the reason, and the output may then
 * be only partly filled.
 */
#include "contest/delivered_season.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "contest/season.h"
#include "gamedata/player_record.h"
#include "platform/text_lines.h"

namespace zolp {

std::string_view TrimName(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// Lowers only A to Z, whatever the locale, so other bytes must match exactly: "SMITH  " becomes
// "smith".
std::string NameKey(std::string_view name) {
  std::string key(TrimName(name));
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

int DeliveredSeason::FreeAgentLine(std::string_view name) const {
  auto it = later_by_name.find(NameKey(name));
  return it == later_by_name.end() ? 0 : it->second;
}

std::optional<std::string> ReadDeliveredSeason(std::string_view player_base,
                                               std::string_view results, DeliveredSeason& out) {
  out.player_base.assign(player_base);
  out.record_count = static_cast<int>(CountPlayerRecords(player_base.size()));
  out.players.assign(1, DeliveredSeason::Player{});
  out.later_by_name.clear();
  int n = 0;
  ForEachLine(player_base, [&](std::string_view line) {
    // Lines past the count worked out from the file's size are left out, so the table holds at
    // most N players here.
    if (++n > out.record_count) return;
    const PlayerRecord record = ParsePlayerRecord(line);
    out.players.push_back({std::string(TrimName(record.name)), record.position, record.points, 0});
  });
  // With the unused slot 0, N records make N + 1 entries; N or fewer mean the bytes held too few
  // lines.
  if (static_cast<int>(out.players.size()) <= out.record_count) {
    return out.player_base_name + " holds " + std::to_string(out.players.size() - 1) +
           " lines for its " + std::to_string(out.record_count) + " records";
  }
  int line_number = 0;
  std::optional<std::string> problem;
  ForEachLine(results, [&](std::string_view line) {
    // The walk goes on after a mismatch, so the remaining lines are passed over and the first
    // reason is kept.
    if (problem) return;
    ++line_number;
    const PlayerRecord record = ParsePlayerRecord(line);
    if (line_number <= out.record_count) {
      DeliveredSeason::Player& player = out.players[line_number];
      if (TrimName(record.name) != player.name) {
        problem = out.results_name + " line " + std::to_string(line_number) + " holds " +
                  std::string(TrimName(record.name)) + ", not " + player.name + " of " +
                  out.player_base_name;
        return;
      }
      player.played = record.points;
      return;
    }
    // Entries 0..N already exist, so line N + 1 lands at index N + 1 and the line number in the
    // map is also the index.
    out.players.push_back({std::string(TrimName(record.name)), record.position, 0, record.points});
    // emplace leaves an existing key alone: of two later players with one name, the first line
    // wins.
    out.later_by_name.emplace(NameKey(record.name), line_number);
  });
  if (problem) return problem;
  if (line_number < out.record_count) {
    return out.results_name + " holds " + std::to_string(line_number) +
           " players, fewer than the " + std::to_string(out.record_count) + " of " +
           out.player_base_name;
  }
  return std::nullopt;
}

namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::strerror(errno);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::strerror(errno);
  content = bytes.str();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadDeliveredSeason(const std::filesystem::path& data, int season,
                                               DeliveredSeason& out) {
  out.season = season;
  out.player_base_name = SeasonPlayerBaseName(season);
  out.results_name = SeasonResultsName(season);
  const std::filesystem::path folder = SeasonFolder(data, season);
  std::string player_base, results;
  for (auto [name, content] :
       {std::pair{&out.player_base_name, &player_base}, std::pair{&out.results_name, &results}}) {
    const std::filesystem::path path = folder / *name;
    std::error_code ec;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
      return "the delivered " + *name + " of the " + std::to_string(season) + " season is not in " +
             folder.string();
    }
    if (std::optional<std::string> why = ReadWhole(path, *content)) {
      return "cannot read " + path.string() + ": " + *why;
    }
  }
  return ReadDeliveredSeason(player_base, results, out);
}

}  // namespace zolp
