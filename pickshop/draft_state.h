// What PICKSHOP holds for one draft: the pool of players with their taken
// marks, the draft tiers the computer drafter works down, the pick table of
// up to 16 teams x 60 rounds, every team's players per position, and the
// draft file's header values.
//
// The tables have fixed sizes and the limits the draft depends on: 600 pool
// entries (the data base's records, then the free agents added during the
// draft), 200 entries in a position's list, 16 teams, 60 rounds, 8
// positions. Entry numbers are record numbers of the data base, so the pick
// lines of the draft file name the same players whichever program reads
// them.
//
// A pick is recorded for the team whose turn it is: picks are made in turn
// order, and the number of picks made fixes the round, the turn and the
// team of the next one (draft_file.h). Order code F plays every round in
// team order, S plays the even rounds from the last team to the first; a
// draft file with any other code is refused when it is opened
// (prior_picks.h), so a draft in memory has F or S.
//
// Picks can be taken back, the last first. Each pick keeps what it changed
// beyond the pick table and the counts: the mark its player had, and the
// computer drafter's state once it was made (the draws of the random source,
// the active tier, the no-longer-competing note). Taking picks back puts all
// of it as it stood once the picks kept were made, so the computer goes on
// as in a draft that never had the picks taken back. The picks read back
// from the draft file when it was continued were made with no draw of this
// run and at tier 1: taking back one of them puts the drafter as it stood
// when the draft was continued.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/draft_file.h"
#include "gamedata/player_base.h"
#include "gamedata/position_table.h"
#include "gamedata/team_file.h"
#include "pickshop/draft_random.h"

namespace zolp {

inline constexpr int kMaxRounds = 60;
/// The draft tiers the computer drafter takes players from, best first.
inline constexpr int kFirstTier = 1;
inline constexpr int kLastTier = 8;

/// Why an entry cannot be drafted, or that it can.
enum class EntryMark : std::uint8_t {
  kAvailable,
  kOtherLeague,  ///< his real team is outside the league choice
  kInactive,     ///< column 10 of his record is "1"
  kNoPosition,   ///< his data-base position is outside 1-8
  kDrafted,      ///< picked in this draft
};

/// PICKSHOP's copy of the player data base. Entries 1 .. records_read are the
/// records of the data base in file order; the free agents follow. With the
/// National League drafted, real teams are numbered 1-12 like the team table
/// (team file line minus 14).
struct PlayerPool {
  /// The entries and, per position, the entry numbers of its players in file
  /// order. base.record_count counts every entry, free agents included.
  PlayerBase base;
  int records_read = 0;                                 ///< records of the data base held
  int free_agents_added = 0;                            ///< entries after them
  std::array<EntryMark, kMaxPlayerEntries + 1> mark{};  ///< [1]..[600]
  /// Whether entry n is in its position's list (so the computer drafter can
  /// find him); the 201st player of a position and later ones are not.
  std::array<bool, kMaxPlayerEntries + 1> listed{};
  /// Available listed players of each position [1]..[8] whose draft tier is
  /// the active tier.
  std::array<int, kPositionCount + 1> tier_count{};
  int active_tier = kFirstTier;
  /// The free agents counted against the free-agent slots: those read back
  /// from the draft file, then one for every F3 the user pressed for one,
  /// whether he went on to add the player or cancelled.
  int free_agent_attempts = 0;

  int entries() const { return base.record_count; }
  /// Entry n (an empty record outside 1 .. entries()).
  const PlayerRecord& Entry(int n) const { return base.Entry(n); }
  bool Holds(int n) const { return n >= 1 && n <= entries(); }
  bool Available(int n) const {
    return Holds(n) && mark[static_cast<std::size_t>(n)] == EntryMark::kAvailable;
  }
  /// How many free agents the pool can still take: 600 less the records read.
  int FreeAgentSlots() const { return kMaxPlayerEntries - records_read; }
};

/// Fills the pool from the data base's bytes for a league choice:
///   - American League: players of teams 15 and later are of the other league;
///   - National League: players of teams 1-14 are of the other league, the
///     others get their team number minus 14;
///   - both leagues: every player is in play.
/// Inactive players and players whose position is outside 1-8 cannot be
/// drafted either. The active tier is 1 and each position's tier count is
/// the number of its available listed players of tier 1.
void LoadPlayerPool(std::string_view content, LeagueChoice league, PlayerPool& pool);

/// Adds a free agent as the next entry: draft tier 0 (the computer drafter
/// never takes him), no points, categories 0, in no position list. Returns
/// his entry number, or 0 (nothing added) when the pool is full.
int AddFreeAgentEntry(PlayerPool& pool, std::string_view name, int position, int real_team);

inline constexpr int kMaxPicks = kMaxTeams * kMaxRounds;

/// The state of one run's draft.
struct DraftState {
  Season season = Season::Default();
  LeagueChoice league = LeagueChoice::kBoth;
  PositionTable positions;
  StatLabels labels;
  TeamTable teams;
  PlayerPool pool;
  /// Teams, order code, planned rounds, computer flags and players per
  /// position of the draft being played.
  DraftHeader header;
  /// pick[team][round]: the entry drafted; 0 while the pick is not made.
  std::array<std::array<int, kMaxRounds + 1>, kMaxTeams + 1> pick{};
  /// count[team][position]: the players a team has drafted at a position.
  std::array<std::array<int, kPositionCount + 1>, kMaxTeams + 1> count{};
  /// Pick lines in the draft file, which are the picks made in turn order.
  int picks_made = 0;

  /// The note that the computer no longer competes with team 1 for any
  /// position: due once the computer drafter finds it so, shown once a run.
  enum class CompetingNote { kNotYet, kDue, kShown };
  CompetingNote competing_note = CompetingNote::kNotYet;
  /// The drafter's aid: the computer offers three picks for its team and
  /// the user takes one or picks for it.
  bool drafters_aid = false;
  DraftRandom random{0};

  /// What the computer drafter's next choice depends on besides the pool
  /// and the counts.
  struct DrafterMoment {
    std::uint64_t draws = 0;
    int active_tier = kFirstTier;
    CompetingNote competing_note = CompetingNote::kNotYet;
  };
  /// moment[n]: the drafter as it stood once n picks were made.
  std::array<DrafterMoment, kMaxPicks + 1> moment{};
  /// mark_before[n]: the mark the player of pick n had before it.
  std::array<EntryMark, kMaxPicks + 1> mark_before{};
};

/// Start-up for a league choice: the position table of its draft extension,
/// the team table (National League teams renumbered 1-12), the pool from
/// the data base, and the header of a new draft. The state must be fresh.
void SetUpDraft(DraftState& state, LeagueChoice league, std::string_view team_file,
                std::string_view player_base);

/// Makes `header` the draft being played, from its first pick.
void BeginDraft(DraftState& state, const DraftHeader& header);

/// The teams of a header drafted at the keyboard (computer flag 0).
int KeyboardTeams(const DraftHeader& header);
/// True when every team of the draft is the computer's: the draft runs
/// without a key.
inline bool AllComputerDraft(const DraftHeader& header) {
  return KeyboardTeams(header) == 0;
}

/// Whether the drafter's aid is offered when a draft is continued: in a
/// draft of more than two teams of which exactly one is the computer's.
bool OffersDraftersAid(const DraftHeader& header);

/// Round, turn and team of the next pick; all 0 once the draft is complete.
PickPlace NextPick(const DraftState& state);
/// True once every team has its planned rounds of players.
bool DraftComplete(const DraftState& state);
/// The round the draft screen shows: the round of the next pick, or the last
/// planned round once the draft is complete.
int RoundShown(const DraftState& state);
/// Rounds every team has played.
inline int RoundsDone(const DraftState& state) {
  return RoundsCompleted(state.picks_made, state.header.teams);
}

/// Whether a team has all the players its draft allows at a position (a
/// position outside 1-8 counts as full: no one is drafted there).
bool PositionFull(const DraftState& state, int team, int position);

/// Why a pick of `entry` by the team whose turn it is cannot be recorded.
enum class PickRefusal {
  kNone,           ///< it can
  kDraftComplete,  ///< every pick of the draft is made
  kNoSuchPlayer,   ///< no entry of the pool
  kTaken,          ///< drafted already, inactive, of the other league or without position
  kPositionFull,   ///< the team has all the players it may have at his position
};
PickRefusal CheckPick(const DraftState& state, int entry);

/// The lines of a team's position box, one per position 1-8: the code, ":",
/// the team's count and "/" the players per position, each in two columns
/// ("SP: 3/10").
std::vector<std::string> PositionBoxLines(const DraftState& state, int team);

/// The pick line of entry `entry` for the draft file: number, name,
/// position code and the code of his real team.
std::string PickLineOf(const DraftState& state, int entry);

/// Records a pick for the team whose turn it is: his taken mark, the pick
/// table, the team's count at his position, and the tier count when he was
/// of the active tier. Nothing changes unless CheckPick allows it. The
/// caller appends PickLineOf(entry) to the draft file first, so that no pick
/// counts in memory that the file does not hold.
PickRefusal RecordPick(DraftState& state, int entry);
/// Records a pick already made, read back from the draft file, for the team
/// whose turn it is, without RecordPick's checks: a player made inactive
/// since, or a free agent whose position code is unknown (he fills no
/// position), is placed as he was drafted.
void PlacePick(DraftState& state, int entry);

/// Counts each position's available listed players of the active tier.
void CountTier(PlayerPool& pool);

/// The picks that stay when the last pick made for a team at the keyboard
/// is taken back with every pick after it; -1 when no such team has picked.
int TakeBackPoint(const DraftState& state);
/// Takes back the picks after the first `keep`, the last first: their
/// players get back the marks they had, the pick table and the counts lose
/// them, and the computer drafter is as it stood once `keep` picks were
/// made (its draws rewound, the active tier, the tier counts and the note).
void TakeBackPicks(DraftState& state, int keep);

/// The available players of a position in file order (the list the user
/// picks from, and the one the computer drafter draws from). Returns how
/// many were put into `out`.
int AvailableAtPosition(const DraftState& state, int position,
                        std::array<int, kMaxPerPosition>& out);
/// The available players of a real team whose position is still open for
/// `team`, free agents included, in entry order. Returns how many.
int AvailableOfRealTeam(const DraftState& state, int real_team, int team,
                        std::array<int, kMaxPlayerEntries>& out);

}  // namespace zolp
