// The player data base as every program holds it in memory: the records in
// file order (entry n is record n, line n of the data base) and, for each
// data-base position 1-8, the entry numbers of its players in file order.
//
// The tables have the suite's limits: 600 entries, 200 per position. What
// does not fit is counted and left out, never written past a table's end:
//   - lines after the 600th are not held (records_dropped counts them);
//   - a player past the 200th of his position is held as an entry but is in
//     no position list (position_dropped counts them per position);
//   - an entry whose position is outside 1-8 (0 for a blank or non-digit
//     column 31, or 9) is held but is in no position list (unplaced counts
//     them); it can never be drafted by position.
// Entry numbers always equal record numbers, so the draft files' entry
// numbers stay valid whatever was left out.
#pragma once

#include <array>
#include <string_view>

#include "gamedata/player_record.h"
#include "gamedata/position_table.h"

namespace zolp {

class FileSystem;

inline constexpr int kMaxPlayerEntries = 600;
inline constexpr int kMaxPerPosition = 200;

struct PlayerBase {
  std::array<PlayerRecord, kMaxPlayerEntries> records;  ///< entry n at [n - 1]
  int record_count = 0;                                 ///< entries held, 0-600
  int records_dropped = 0;                              ///< lines after the 600th
  /// position_list[p][i]: entry number of the (i + 1)-th player of position p.
  std::array<std::array<int, kMaxPerPosition>, kPositionCount + 1> position_list{};
  std::array<int, kPositionCount + 1> position_count{};    ///< [1]..[8]
  std::array<int, kPositionCount + 1> position_dropped{};  ///< past the 200th, [1]..[8]
  int unplaced = 0;  ///< entries whose position is outside 1-8

  /// Entry n (1-based); an empty record for a number outside 1..record_count.
  const PlayerRecord& Entry(int n) const;
};

/// Fills `base` from the bytes of a data base (lines ended by CR LF or LF).
void ReadPlayerBase(std::string_view content, PlayerBase& base);
/// Reads the data base file `name` into `base`.
void ReadPlayerBase(FileSystem& files, PlayerBase& base, std::string_view name);

}  // namespace zolp
