/*
 * Makes the picks of the computer teams. For each pick a position is chosen first, then a player
 * in it, and the result is written out and recorded until a human team is due or the draft is
 * complete. Everything works on one shared DraftState, and even choosing changes it: the active
 * tier may advance, a note may fall due and random numbers are used up. Reasons for stopping
 * travel back as DrafterEnd values, which callers must check before using a choice.
 */
#include "pickshop/computer_drafter.h"

#include <algorithm>

#include "platform/number_text.h"

namespace zolp {
namespace {

// n must not be negative: the cast would turn it into a huge index.
std::size_t At(int n) {
  return static_cast<std::size_t>(n);
}

// Marks per position [1]..[8].
struct PositionSet {
  // Slot 0 stays unused and Size skips it, so position numbers index directly.
  std::array<bool, kPositionCount + 1> in{};

  int Size() const { return static_cast<int>(std::count(in.begin() + 1, in.end(), true)); }
  int First() const {
    for (int p = 1; p <= kPositionCount; ++p) {
      if (in[At(p)]) return p;
    }
    return 0;
  }
};

// i counts from 0: in "73581264", i = 0 gives position 7.
int PositionAt(std::string_view order, int i) {
  return order[At(i)] - '0';
}

bool Open(const DraftState& state, int team, int position) {
  return !PositionFull(state, team, position);
}

}  // namespace

// Each string must hold every digit from 1 to 8 once, since the loops in ChoosePosition walk all
// of it and would never see a position left out.
std::string_view PreferenceOrder(LeagueChoice league) {
  switch (league) {
    case LeagueChoice::kAmerican: return "73581264";
    case LeagueChoice::kNational: return "35726184";
    case LeagueChoice::kBoth: break;
  }
  return "37812456";
}

std::string DrafterEndMessage(const DrafterStop& stop) {
  switch (stop.end) {
    case DrafterEnd::kEveryonePicked: return "shouldn't get here - everyone picked!";
    case DrafterEnd::kNoTierLeft: return "LOGIC ERROR - ";
    case DrafterEnd::kRanOutOfPlayers:
      return "ran out of players at position=" + NumberText(stop.position);
    case DrafterEnd::kNone: break;
  }
  return {};
}

// The recount keeps tier_count in step with the new tier. At the last tier nothing changes.
DrafterEnd AdvanceTier(PlayerPool& pool) {
  if (pool.active_tier >= kLastTier) return DrafterEnd::kNoTierLeft;
  ++pool.active_tier;
  CountTier(pool);
  return DrafterEnd::kNone;
}

// Narrows the open positions step by step. A step that leaves one position returns it at once,
// even if it equals last_position; a step that leaves none falls back to the set before it.
PositionChoice ChoosePosition(DraftState& state, int team, int last_position) {
  const std::string_view order = PreferenceOrder(state.league);
  const auto& count = state.count[At(team)];
  for (;;) {
    PositionSet open;
    for (int p = 1; p <= kPositionCount; ++p) open.in[At(p)] = Open(state, team, p);
    if (open.Size() == 0) return {0, DrafterEnd::kEveryonePicked};
    if (open.Size() == 1) return {open.First()};

    PositionSet contested;
    for (int p = 1; p <= kPositionCount; ++p) {
      // Keeps the positions that team 1 can still fill too. For team 1 itself this is the whole
      // open set.
      contested.in[At(p)] = open.in[At(p)] && Open(state, 1, p);
    }
    if (contested.Size() == 1) return {contested.First()};
    if (contested.Size() == 0) {
      // Only kNotYet moves to kDue, so the note falls due once however often this is reached.
      if (state.competing_note == DraftState::CompetingNote::kNotYet) {
        state.competing_note = DraftState::CompetingNote::kDue;
      }
      contested = open;
    }

    PositionSet urgent;
    for (int p = 1; p <= kPositionCount; ++p) {
      const int quota = state.header.per_position[At(p)];
      // Less than half filled: with a quota of 5, two players still count as urgent (4 < 5) and
      // three do not (6 < 5 fails).
      urgent.in[At(p)] = contested.in[At(p)] && (2 * count[At(p)] < quota || quota == 1);
    }
    if (urgent.Size() == 1) return {urgent.First()};
    if (urgent.Size() == 0) urgent = contested;

    PositionSet scarce;
    for (int i = 0; i < kPositionCount; ++i) {
      const int p = PositionAt(order, i);
      if (!urgent.in[At(p)]) continue;
      const int tier_count = state.pool.tier_count[At(p)];
      // A position down to one player in the active tier wins outright, the first such in
      // preference order.
      if (tier_count == 1) return {p};
      if (tier_count > 1) scarce.in[At(p)] = true;
    }
    if (scarce.Size() == 1) return {scarce.First()};
    if (scarce.Size() > 1) {
      // When no urgent position has players in this tier, the tier advances only if all positions
      // are at zero. Otherwise urgent stands and ChoosePlayer finds someone in a later tier.
      urgent = scarce;
    } else if (std::all_of(state.pool.tier_count.begin() + 1, state.pool.tier_count.end(),
                           [](int c) { return c == 0; })) {
      if (AdvanceTier(state.pool) != DrafterEnd::kNone) return {0, DrafterEnd::kNoTierLeft};
      continue;
    }

    // First choice is a position the team has nobody in and that was not just suggested; the
    // second loop drops both conditions.
    for (int i = 0; i < kPositionCount; ++i) {
      const int p = PositionAt(order, i);
      if (urgent.in[At(p)] && p != last_position && count[At(p)] == 0) return {p};
    }
    for (int i = 0; i < kPositionCount; ++i) {
      const int p = PositionAt(order, i);
      if (urgent.in[At(p)]) return {p};
    }
    return {open.First()};
  }
}

// Searches from the active tier onwards without advancing the pool's own tier. Entries in excluded
// are skipped so that suggestions do not repeat.
PlayerChoice ChoosePlayer(DraftState& state, int position, std::span<const int> excluded) {
  std::array<int, kMaxPerPosition> listed{};
  const int available = AvailableAtPosition(state, position, listed);
  std::array<int, kMaxPerPosition> candidate{};
  for (int tier = state.pool.active_tier; tier <= kLastTier; ++tier) {
    int n = 0;
    for (int i = 0; i < available; ++i) {
      const int entry = listed[At(i)];
      if (state.pool.Entry(entry).draft_tier != tier) continue;
      if (std::find(excluded.begin(), excluded.end(), entry) != excluded.end()) continue;
      candidate[At(n++)] = entry;
    }
    if (n == 1) return {candidate[0]};
    // A random number is drawn only for two or more candidates. The draw counts from 1, hence the
    // - 1.
    if (n > 1) return {candidate[At(DrawCandidate(state.random.Next(), n) - 1)]};
  }
  return {0, DrafterEnd::kRanOutOfPlayers};
}

// Records no pick. With the drafter's aid on it seeks three suggestions, otherwise one; a failure
// after the first just leaves count lower, and only a failure on the first sets stop.
ComputerChoice ChooseComputerPick(DraftState& state) {
  ComputerChoice choice;
  const int team = NextPick(state).team;
  const int wanted = state.drafters_aid ? 3 : 1;
  std::array<int, 3> chosen{};
  int last_position = 0;
  for (int k = 0; k < wanted; ++k) {
    PositionChoice position = ChoosePosition(state, team, last_position);
    if (position.end != DrafterEnd::kNone) {
      if (k == 0) choice.stop.end = position.end;
      break;
    }
    last_position = position.position;
    PlayerChoice player =
        ChoosePlayer(state, position.position, std::span<const int>(chosen.data(), At(k)));
    if (player.end != DrafterEnd::kNone) {
      if (k == 0) {
        choice.stop = {player.end, position.position};
      }
      break;
    }
    chosen[At(k)] = player.entry;
    choice.suggestion[At(k)] = {player.entry, position.position};
    choice.count = k + 1;
  }
  return choice;
}

bool TakeCompetingNote(DraftState& state) {
  if (state.competing_note != DraftState::CompetingNote::kDue) return false;
  // The note stays due here, as the state is not yet changed.
  if (AllComputerDraft(state.header)) return false;
  state.competing_note = DraftState::CompetingNote::kShown;
  // Shown after this pick: a take-back to it does not show it again.
  state.moment[At(state.picks_made)].competing_note = state.competing_note;
  return true;
}

DrafterStop PlayComputerTurn(DraftState& state,
                             const std::function<void(std::string_view)>& write) {
  ComputerChoice choice = ChooseComputerPick(state);
  if (choice.stop.end != DrafterEnd::kNone) return choice.stop;
  const int entry = choice.suggestion[0].entry;
  // The line is built from the state as it stands before the pick is recorded.
  write(PickLineOf(state, entry));
  RecordPick(state, entry);
  return {};
}

DrafterStop PlayComputerDraft(DraftState& state,
                              const std::function<void(std::string_view)>& write) {
  // DraftComplete is tested first, so NextPick is asked only while a pick remains.
  while (!DraftComplete(state) && state.header.IsComputerTeam(NextPick(state).team)) {
    DrafterStop stop = PlayComputerTurn(state, write);
    if (stop.end != DrafterEnd::kNone) return stop;
  }
  return {};
}

}  // namespace zolp
