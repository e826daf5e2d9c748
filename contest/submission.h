// One submission of a contest: the folder a submission diskette was copied
// to, holding SERIALNU.MBR (the installation's serial, one line), the setup
// file NAME.CRL (the entry form: team name on line 2, owner on line 3), the
// data base MASTER.Syy and the draft NAME.yyB.
//
// CheckSubmission rejects a submission, with one plain reason, when
//   - the folder cannot be read, or one of the four files is missing, is
//     there more than once, is not a plain file (a FIFO, a device, a
//     folder, a link) or cannot be read;
//   - its data base or its draft is of another season than the contest's;
//   - SERIALNU.MBR holds no serial;
//   - the draft is not a finished contest draft: two teams, team 1 at the
//     keyboard and team 2 the computer's, 120 pick lines (the diskette's own
//     rule);
//   - a pick does not name the delivered data base's record of its entry
//     number, has no entry number or one past the 600 a draft can hold, or
//     drafts a player a second time; a pick past the delivered records is a
//     free agent, accepted and marked;
//   - the entry form is not whole: fewer than 14 lines, or no team name or
//     no owner's name.
// Files are looked at with lstat before they are opened, and opened without
// waiting, so that a FIFO or a device never stops the check.
//
// An accepted submission is scored by the delivered data alone: team 1 (the
// entry) and team 2 (its computer opponent) each get the points of their
// players in the season as it was played, team 1 also those of the season
// before (the data base's points). A data base of the submission's own that
// differs from the delivered one is reported beside the entry and never used.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "contest/delivered_season.h"
#include "gamedata/draft_file.h"
#include "gamedata/position_table.h"

namespace zolp {

inline constexpr const char* kSerialFileName = "SERIALNU.MBR";

struct CheckedSubmission {
  std::string folder;  ///< as it is shown
  std::string serial;  ///< empty when none could be read
  bool accepted = false;
  std::string reason;  ///< why it was rejected

  std::string team;             ///< the entry form's team name (10 characters at most)
  std::string owner;            ///< the entry form's owner
  int points = 0;               ///< team 1, the season as it was played
  int last_season = 0;          ///< team 1, the data base's points of the season before
  int opponent_points = 0;      ///< team 2, the season as it was played
  int free_agents = 0;          ///< team 1's picks past the delivered records
  int free_agents_unknown = 0;  ///< of those, the ones the results do not name
  /// Set when the submission's data base differs from the delivered one.
  std::optional<std::string> base_differs;
  /// The lines of PLAYED.Syy of team 1's picks, 0 for a free agent it does
  /// not name.
  std::array<std::uint16_t, kPlayersPerTeam> team_lines{};

  int margin() const { return points - opponent_points; }
};

/// What a data base file is known to hold, by its device, inode, size and
/// time of change, so that one file linked into many folders is compared
/// once. One per thread; it forgets everything when it grows past its size.
class BaseComparisons {
 public:
  using Key = std::tuple<std::uint64_t, std::uint64_t, std::int64_t, std::int64_t, std::int64_t>;
  /// Nothing: the same as the delivered data base; otherwise how it differs.
  const std::optional<std::string>* Find(const Key& key) const;
  void Remember(const Key& key, std::optional<std::string> result);
  static constexpr std::size_t kMostRemembered = 1 << 16;

 private:
  std::map<Key, std::optional<std::string>> known_;
};

/// Checks and scores the submission in `path` (shown as `shown`).
CheckedSubmission CheckSubmission(const std::string& path, const std::string& shown,
                                  const DeliveredSeason& delivered, BaseComparisons& comparisons);

/// How a data base's bytes differ from the delivered ones: nothing when its
/// first N records are the delivered records (free agents appended after
/// them are the draft's own), otherwise the first record that differs.
std::optional<std::string> CompareBase(std::string_view content, const DeliveredSeason& delivered);

/// True when `name` (any case) is one of the files a submission folder holds.
bool IsSubmissionFileName(std::string_view name);

}  // namespace zolp
