/*
 * Keeps a season's lines with an index by name, and gives a drafted player's record the figures of
 * his line. ReadPlayedSeason fills both tables, FindPlayed picks a line number from them and
 * AsPlayed parses that line. A PlayedLine is only a number, so it must go to AsPlayed with the
 * same PlayedSeason it was found in.
 */
#include "gamedata/played_season.h"

#include <cctype>

#include "platform/files.h"
#include "platform/text_lines.h"

namespace zolp {

std::string NameKey(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  std::string key(end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1));
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

PlayedSeason ReadPlayedSeason(std::string_view content) {
  PlayedSeason played;
  ForEachLine(content, [&played](std::string_view line) {
    played.lines.emplace_back(line);
    // The line is already held here, so size() is its number counted from 1. try_emplace leaves an
    // existing key alone, which keeps the first line of a repeated name.
    played.first_of_name.try_emplace(NameKey(FieldText(line, Field::kName)),
                                     static_cast<int>(played.lines.size()));
  });
  return played;
}

PlayedSeason ReadPlayedSeason(FileSystem& files, std::string_view name) {
  return ReadPlayedSeason(files.ReadAll(std::string(name)));
}

namespace {

bool SameKind(std::string_view line, int position) {
  return IsPitcherPosition(NumericField(FieldText(line, Field::kPosition))) ==
         IsPitcherPosition(position);
}

}  // namespace

PlayedLine FindPlayed(const PlayedSeason& played, int record_number, std::string_view name,
                      int position) {
  const std::string key = NameKey(name);
  if (record_number >= 1 && static_cast<std::size_t>(record_number) <= played.lines.size()) {
    const std::string& line = played.lines[static_cast<std::size_t>(record_number - 1)];
    if (NameKey(FieldText(line, Field::kName)) == key && SameKind(line, position)) {
      return {PlayedMatch::kRecord, record_number};
    }
  }
  const auto found = played.first_of_name.find(key);
  // A line with a blank name is indexed under the empty key, so a nameless player must be turned
  // away here or he would get that line.
  if (found == played.first_of_name.end() || key.empty()) return {};
  const std::string& line = played.lines[static_cast<std::size_t>(found->second - 1)];
  // Only the first line of a name is tried: when it is of the other kind the result is kNone, even
  // if a later line has the same name.
  if (!SameKind(line, position)) return {};
  return {found->second == record_number ? PlayedMatch::kRecord : PlayedMatch::kName,
          found->second};
}

PlayerRecord AsPlayed(const PlayerRecord& record, const PlayedSeason& played, PlayedLine found) {
  PlayerRecord scored = record;
  if (scored.assigned_position < 1 || scored.assigned_position > kPositionCount) {
    if (record.position >= 1 && record.position <= kPositionCount) {
      scored.assigned_position = record.position;
    }
  }
  // Left at its defaults when there is no line, so the copies below overwrite the data base's own
  // figures with zeros.
  PlayerRecord figures;
  if (found.match != PlayedMatch::kNone) {
    figures = ParsePlayerRecord(played.lines[static_cast<std::size_t>(found.line - 1)]);
  }
  scored.home_runs = figures.home_runs;
  scored.points = figures.points;
  scored.points_text = figures.points_text;
  scored.category = figures.category;
  return scored;
}

}  // namespace zolp
