/*
 * Keeps one draft consistent from loading the pool to taking picks back. SetUpDraft fills the
 * tables and starts the draft; after that, picks_made drives everything, since NextPick derives
 * round and team from it. RecordPick checks an entry and hands it to PlacePick, which updates
 * marks, pick table and counts together and snapshots the computer drafter. TakeBackPicks undoes
 * those same changes from the saved marks and snapshots, so a field that PlacePick starts to
 * change needs its counterpart there. The remaining functions read this state for lists and
 * displays.
 */
#include "pickshop/draft_state.h"

#include "platform/number_text.h"

namespace zolp {
namespace {

std::size_t At(int n) {
  return static_cast<std::size_t>(n);
}

bool InPositionTable(int position) {
  return position >= 1 && position <= kPositionCount;
}

DraftState::DrafterMoment MomentOf(const DraftState& state) {
  return {state.random.draws(), state.pool.active_tier, state.competing_note};
}

}  // namespace

void LoadPlayerPool(std::string_view content, LeagueChoice league, PlayerPool& pool) {
  ReadPlayerBase(content, pool.base);
  pool.records_read = pool.base.record_count;
  pool.free_agents_added = 0;
  pool.free_agent_attempts = 0;
  pool.mark.fill(EntryMark::kAvailable);
  pool.listed.fill(false);
  pool.tier_count.fill(0);
  pool.active_tier = kFirstTier;
  for (int p = 1; p <= kPositionCount; ++p) {
    // Listing ignores league and activity, so a listed entry may still be undraftable; the tier
    // counts therefore test the mark as well.
    for (int i = 0; i < pool.base.position_count[At(p)]; ++i) {
      pool.listed[At(pool.base.position_list[At(p)][At(i)])] = true;
    }
  }
  for (int n = 1; n <= pool.records_read; ++n) {
    PlayerRecord& record = pool.base.records[At(n - 1)];
    EntryMark& mark = pool.mark[At(n)];
    switch (league) {
      case LeagueChoice::kNational:
        if (record.real_team > kAmericanLeagueTeams) {
          record.real_team -= kAmericanLeagueTeams;
        } else {
          // His team number stays as read and can equal a renumbered one: with the National League
          // drafted, team 17 becomes 3 while a player of team 3 keeps 3. The mark is what tells
          // them apart.
          mark = EntryMark::kOtherLeague;
        }
        break;
      case LeagueChoice::kAmerican:
        if (record.real_team > kAmericanLeagueTeams) mark = EntryMark::kOtherLeague;
        break;
      case LeagueChoice::kBoth: break;
    }
    // The first reason found stays: an inactive player of the other league remains kOtherLeague.
    if (mark == EntryMark::kAvailable && record.inactive()) mark = EntryMark::kInactive;
    if (mark == EntryMark::kAvailable && !InPositionTable(record.position)) {
      mark = EntryMark::kNoPosition;
    }
    // An available entry has passed the position test above, so his position is a valid index into
    // tier_count.
    if (mark == EntryMark::kAvailable && pool.listed[At(n)] &&
        record.draft_tier == pool.active_tier) {
      ++pool.tier_count[At(record.position)];
    }
  }
}

int AddFreeAgentEntry(PlayerPool& pool, std::string_view name, int position, int real_team) {
  if (pool.entries() >= kMaxPlayerEntries) return 0;
  int n = ++pool.base.record_count;
  ++pool.free_agents_added;
  PlayerRecord& record = pool.base.records[At(n - 1)];
  record = PlayerRecord{};
  record.name = std::string(name.substr(0, kNameWidth));
  record.name.resize(kNameWidth, ' ');
  record.position = position;
  record.real_team = real_team;
  pool.mark[At(n)] = EntryMark::kAvailable;
  // Being unlisted keeps him out of tier_count, which is why no recount follows.
  pool.listed[At(n)] = false;
  return n;
}

void SetUpDraft(DraftState& state, LeagueChoice league, std::string_view team_file,
                std::string_view player_base) {
  state.league = league;
  SetUpPositionTable(league, state.positions, &state.labels);
  ReadTeamFile(team_file, league, state.teams);
  // The pool must be loaded before BeginDraft, whose first snapshot reads the active tier;
  // likewise the positions must be set before NewDraftHeader uses them.
  LoadPlayerPool(player_base, league, state.pool);
  BeginDraft(state, NewDraftHeader(state.positions));
}

void BeginDraft(DraftState& state, const DraftHeader& header) {
  state.header = header;
  for (auto& team : state.pick) team.fill(0);
  for (auto& team : state.count) team.fill(0);
  state.picks_made = 0;
  // Slot 0 is the state before any pick, which taking back the whole draft returns to.
  state.moment[0] = MomentOf(state);
}

int KeyboardTeams(const DraftHeader& header) {
  int keyboard = 0;
  for (int team = 1; team <= header.teams && team <= kMaxTeams; ++team) {
    if (header.computer_flags[At(team - 1)] == '0') ++keyboard;
  }
  return keyboard;
}

bool OffersDraftersAid(const DraftHeader& header) {
  return header.teams > 2 && header.teams - KeyboardTeams(header) == 1;
}

bool DraftComplete(const DraftState& state) {
  // With zero teams or rounds the product is 0, so such a draft counts as complete and NextPick
  // never asks for a place in it.
  return state.picks_made >= state.header.teams * state.header.planned_rounds;
}

PickPlace NextPick(const DraftState& state) {
  if (DraftComplete(state)) return {};
  return PlaceOfPick(state.picks_made + 1, state.header.teams, state.header.order_code);
}

int RoundShown(const DraftState& state) {
  return DraftComplete(state) ? state.header.planned_rounds : NextPick(state).round;
}

bool PositionFull(const DraftState& state, int team, int position) {
  if (!InPositionTable(position) || team < 1 || team > kMaxTeams) return true;
  return state.count[At(team)][At(position)] >= state.header.per_position[At(position)];
}

PickRefusal CheckPick(const DraftState& state, int entry) {
  // The order matters: a complete draft has no next team to test, and Available is also false for
  // an entry the pool doesn't hold, which would then be reported as taken.
  if (DraftComplete(state)) return PickRefusal::kDraftComplete;
  if (!state.pool.Holds(entry)) return PickRefusal::kNoSuchPlayer;
  if (!state.pool.Available(entry)) return PickRefusal::kTaken;
  if (PositionFull(state, NextPick(state).team, state.pool.Entry(entry).position)) {
    return PickRefusal::kPositionFull;
  }
  return PickRefusal::kNone;
}

std::string PickLineOf(const DraftState& state, int entry) {
  const PlayerRecord& record = state.pool.Entry(entry);
  return FormatPickLine(entry, record.name, state.positions.Code(record.position),
                        state.teams.Code(record.real_team));
}

PickRefusal RecordPick(DraftState& state, int entry) {
  PickRefusal refusal = CheckPick(state, entry);
  if (refusal == PickRefusal::kNone) PlacePick(state, entry);
  return refusal;
}

// Expects an unfinished draft and an entry the pool holds; RecordPick makes sure of both through
// CheckPick.
void PlacePick(DraftState& state, int entry) {
  const PickPlace place = NextPick(state);
  PlayerPool& pool = state.pool;
  const PlayerRecord& record = pool.Entry(entry);
  // Tested before the mark changes, because a drafted player no longer passes Available and the
  // count would stay one too high.
  if (pool.Available(entry) && pool.listed[At(entry)] && record.draft_tier == pool.active_tier) {
    --pool.tier_count[At(record.position)];
  }
  state.mark_before[At(state.picks_made + 1)] = pool.mark[At(entry)];
  pool.mark[At(entry)] = EntryMark::kDrafted;
  state.pick[At(place.team)][At(place.round)] = entry;
  if (InPositionTable(record.position)) ++state.count[At(place.team)][At(record.position)];
  ++state.picks_made;
  // Taken after the increment, so draws made while pick 5 was being chosen are in moment[5] and
  // not in moment[4].
  state.moment[At(state.picks_made)] = MomentOf(state);
}

void CountTier(PlayerPool& pool) {
  pool.tier_count.fill(0);
  for (int n = 1; n <= pool.entries(); ++n) {
    const PlayerRecord& record = pool.Entry(n);
    if (pool.Available(n) && pool.listed[At(n)] && record.draft_tier == pool.active_tier) {
      ++pool.tier_count[At(record.position)];
    }
  }
}

int TakeBackPoint(const DraftState& state) {
  for (int k = state.picks_made; k >= 1; --k) {
    const PickPlace place = PlaceOfPick(k, state.header.teams, state.header.order_code);
    // Example: three teams in order F, team 1 at the keyboard, five picks made. Pick 5 is team 2's
    // and pick 4 is team 1's, so 3 picks stay. A result of 0 is valid and means that pick 1 goes
    // too.
    if (!state.header.IsComputerTeam(place.team)) return k - 1;
  }
  return -1;
}

void TakeBackPicks(DraftState& state, int keep) {
  // Also absorbs the -1 of TakeBackPoint, leaving the draft untouched.
  if (keep < 0 || keep >= state.picks_made) return;
  PlayerPool& pool = state.pool;
  // Going backwards matters if an entry was placed twice: the later pick saved kDrafted, and the
  // earlier one, undone last, restores his original mark. Free agents stay in the pool as entries.
  for (; state.picks_made > keep; --state.picks_made) {
    const int k = state.picks_made;
    const PickPlace place = PlaceOfPick(k, state.header.teams, state.header.order_code);
    int& pick = state.pick[At(place.team)][At(place.round)];
    const int position = pool.Entry(pick).position;
    if (InPositionTable(position)) --state.count[At(place.team)][At(position)];
    pool.mark[At(pick)] = state.mark_before[At(k)];
    // `pick` refers to the table cell itself, so it is cleared after the position and the mark
    // have been looked up through it.
    pick = 0;
  }
  const DraftState::DrafterMoment& moment = state.moment[At(keep)];
  state.random.Rewind(moment.draws);
  pool.active_tier = moment.active_tier;
  state.competing_note = moment.competing_note;
  // Recounted rather than adjusted pick by pick, since the active tier may have differed between
  // picks; it needs the marks and the tier restored first.
  CountTier(pool);
}

int AvailableAtPosition(const DraftState& state, int position,
                        std::array<int, kMaxPerPosition>& out) {
  if (!InPositionTable(position)) return 0;
  const PlayerBase& base = state.pool.base;
  int found = 0;
  for (int i = 0; i < base.position_count[At(position)]; ++i) {
    int n = base.position_list[At(position)][At(i)];
    // Slots of `out` from `found` on keep their old contents, so callers must go by the returned
    // number.
    if (state.pool.Available(n)) out[At(found++)] = n;
  }
  return found;
}

int AvailableOfRealTeam(const DraftState& state, int real_team, int team,
                        std::array<int, kMaxPlayerEntries>& out) {
  int found = 0;
  // Scans the entries instead of the position lists, which lack free agents and players beyond a
  // list's limit.
  for (int n = 1; n <= state.pool.entries(); ++n) {
    const PlayerRecord& record = state.pool.Entry(n);
    if (state.pool.Available(n) && record.real_team == real_team &&
        !PositionFull(state, team, record.position)) {
      out[At(found++)] = n;
    }
  }
  return found;
}

std::vector<std::string> PositionBoxLines(const DraftState& state, int team) {
  auto two = [](int n) { return RightAligned(std::to_string(n), 2); };
  // A team number out of range shows team 1's counts instead of indexing outside the table.
  const auto t = static_cast<std::size_t>(team >= 1 && team <= kMaxTeams ? team : 1);
  std::vector<std::string> lines;
  // Lines must stay in position order, because ChoosePosition returns the marked line as the
  // position number.
  for (int p = 1; p <= kPositionCount; ++p) {
    const auto at = static_cast<std::size_t>(p);
    lines.push_back(std::string(state.positions.Code(p)) + ":" + two(state.count[t][at]) + "/" +
                    two(state.header.per_position[at]));
  }
  return lines;
}

}  // namespace zolp
