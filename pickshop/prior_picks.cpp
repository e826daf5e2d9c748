/*
 * Checks the lines of a draft file and replays its completed rounds into a DraftState.
 * CheckDraftFile judges the header through HeaderProblem, then the number and shape of the pick
 * lines, and sorts the file into new, continuable or refused. ReadPriorPicks repeats that check,
 * has ResolvePicks match the picks against the pool without touching the state, and then records
 * them in file order. Problems come back as an optional sentence for the user, with nullopt for
 * none. Pick k stands at index k of the lines, because index 0 holds the header.
 */
#include "pickshop/prior_picks.h"

#include <bitset>

#include "platform/dos_pattern.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

// Widens an int for indexing. The argument must not be negative, or it wraps to a huge index.
std::size_t At(int n) {
  return static_cast<std::size_t>(n);
}

// A right-aligned number in `width` columns: blanks, then at least one digit.
bool IsNumberField(std::string_view field, std::size_t width) {
  if (field.size() != width) return false;
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return false;
  // A blank after the first digit fails here, so "2 " is not a number field.
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
  }
  return true;
}

std::string_view Part(std::string_view line, std::size_t first, std::size_t width) {
  // substr throws when it starts past the end, so a short line yields an empty part instead.
  if (first >= line.size()) return {};
  return line.substr(first, width);
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string Number(long n) {
  return NumberText(n).substr(1);
}

// "1 team", "2 teams".
std::string Counted(long n, std::string_view noun) {
  return Number(n) + " " + std::string(noun) + (n == 1 ? "" : "s");
}

std::string PickName(int k) {
  return "Pick " + Number(k) + " (line " + Number(k + 1) + ")";
}

// Why line k + 1 is not a whole pick line, whatever round it is in.
std::optional<std::string> PickLineProblem(std::string_view line, int k) {
  const PickLineFault fault = FaultOfPickLine(line);
  if (fault == PickLineFault::kEmpty) return PickName(k) + " is an empty line.";
  // An entry of 0 can be a well-formed number, but pool entries count from 1, so it is refused as
  // well.
  if (fault == PickLineFault::kNoEntryNumber || ParsePickLine(line).entry < 1) {
    return PickName(k) + " names no player number.";
  }
  if (fault == PickLineFault::kRunsOn) {
    return PickName(k) + " holds more than a pick line (columns 32 on are not blank).";
  }
  return std::nullopt;
}

// A pick as read, before anything is recorded.
struct ResolvedPick {
  int entry = 0;  ///< the pool entry; 0 for a free agent still to be added
  PickLine line;
  int position = 0;
  int real_team = 0;
};

// Resolves the picks of the completed rounds, or says why one cannot be
// played. Changes nothing.
std::optional<std::string> ResolvePicks(const DraftState& state, const DraftHeader& header,
                                        const std::vector<std::string>& lines, int picks,
                                        std::vector<ResolvedPick>& resolved) {
  const PlayerPool& pool = state.pool;
  // Teams and positions count from 1, hence the extra row and column; index 0 stays unused.
  std::array<std::array<int, kPositionCount + 1>, kMaxTeams + 1> count{};
  std::bitset<kMaxPlayerEntries + 1> picked;
  std::bitset<10000> free_agent_picked;  // entry numbers have 4 columns
  int free_agents = 0;
  resolved.clear();
  resolved.reserve(At(picks));
  for (int k = 1; k <= picks; ++k) {
    ResolvedPick pick;
    pick.line = ParsePickLine(lines[At(k)]);
    const int n = pick.line.entry;
    if (n < 1) return PickName(k) + " names no player number.";
    // Numbers up to records_read are data base players. A higher number marks a free agent and
    // need not equal the pool entry he gets later.
    if (n <= pool.records_read) {
      const PlayerRecord& record = pool.Entry(n);
      // Trailing blanks are left out of the comparison because names in the pool are padded to a
      // fixed width.
      if (TrimRight(record.name) != TrimRight(pick.line.name)) {
        return PickName(k) + " is not player " + Number(n) + " of the player data base.";
      }
      // An inactive mark passes: a player may have been made inactive after he was drafted.
      switch (pool.mark[At(n)]) {
        case EntryMark::kOtherLeague:
          return PickName(k) + " is a player of a league this draft leaves out.";
        case EntryMark::kNoPosition:
          return PickName(k) + " is a player without a position in the player data base.";
        case EntryMark::kDrafted:
        case EntryMark::kAvailable:
        case EntryMark::kInactive: break;
      }
      if (picked[At(n)]) return PickName(k) + " takes player " + Number(n) + " a second time.";
      picked[At(n)] = true;
      pick.entry = n;
      pick.position = record.position;
      pick.real_team = record.real_team;
    } else {
      if (free_agent_picked[At(n)]) {
        return PickName(k) + " takes player " + Number(n) + " a second time.";
      }
      free_agent_picked[At(n)] = true;
      // No free agent is in the pool yet at this point, so the ones resolved so far are added to
      // its size by hand. With 600 entries and room for 600, the first one already fails.
      if (pool.entries() + ++free_agents > kMaxPlayerEntries) {
        return PickName(k) + " is a free agent, and the pool has no room for another.";
      }
      pick.position = state.positions.PositionOfCode(pick.line.position_code);
      pick.real_team = state.teams.TeamOfCode(pick.line.team_code);
    }
    // The team is not in the pick line; it follows from the pick number. With 3 teams in
    // serpentine order, pick 4 belongs to team 3.
    const int team = PlaceOfPick(k, header.teams, header.order_code).team;
    // The range test must come before the increment: it keeps the index inside the table and
    // exempts a free agent whose position code is unknown (0) from the quota.
    if (pick.position >= 1 && pick.position <= kPositionCount &&
        ++count[At(team)][At(pick.position)] > header.per_position[At(pick.position)]) {
      return PickName(k) + " gives team " + Number(team) + " more players at " +
             std::string(state.positions.LongName(pick.position)) + " than its " +
             Number(header.per_position[At(pick.position)]) + ".";
    }
    resolved.push_back(std::move(pick));
  }
  return std::nullopt;
}

}  // namespace

// The point is ruled out because DraftFileName appends the extension itself.
bool IsDraftName(std::string_view name) {
  return !name.empty() && name.size() <= 8 && name.find('.') == std::string_view::npos &&
         IsDosName(name);
}

std::string DraftFileName(std::string_view name, const Season& season, LeagueChoice league) {
  return std::string(name) + season.DraftExtension(league);
}

std::optional<std::string> HeaderProblem(std::string_view line, const PositionTable& positions) {
  // The raw columns are tested before ParseDraftHeader turns them into numbers, so text is
  // reported as no header and not as a wrong count.
  if (!IsNumberField(Part(line, 0, 2), 2)) {
    return "Its first line is no draft header: columns 1-2 hold no number of teams.";
  }
  const char order = line.size() > 2 ? line[2] : ' ';
  if (!IsNumberField(Part(line, 3, 2), 2)) {
    return "Its first line is no draft header: columns 4-5 hold no number of rounds.";
  }
  // Preloaded with the position table's quotas, which stay in force for pairs that a short line
  // does not reach.
  std::array<int, kPositionCount + 1> table{};
  for (int p = 1; p <= kPositionCount; ++p) table[At(p)] = positions.PlayersPer(p);
  const DraftHeader header = ParseDraftHeader(line, table);
  // This range must hold before the flag loop below, which uses the team count as its bound.
  if (header.teams < 2 || header.teams > kMaxTeams) {
    return "It is a draft of " + Counted(header.teams, "team") + "; a draft has 2 to 16 teams.";
  }
  if (order != 'F' && order != 'S') {
    return "Its order code is " + Quoted(std::string(1, order)) +
           "; only F (team order) and S (serpentine) can be played.";
  }
  if (header.planned_rounds < 1 || header.planned_rounds > kMaxRounds) {
    return "It plans " + Counted(header.planned_rounds, "round") + "; a draft has 1 to 60 rounds.";
  }
  for (int team = 1; team <= header.teams; ++team) {
    const char flag = header.computer_flags[At(team - 1)];
    if (flag != '0' && flag != '1') {
      return "The computer flag of team " + Number(team) + " is " + Quoted(std::string(1, flag)) +
             "; it must be 0 (keyboard) or 1 (computer).";
    }
  }
  int sum = 0;
  for (int p = 1; p <= kPositionCount; ++p) {
    // Position 1 starts at index 21 (column 22) and position 8 at index 35, ending in column 37.
    // An empty pair is allowed, but half a pair fails the width test.
    std::string_view pair = Part(line, 21 + 2 * At(p - 1), 2);
    if (!pair.empty() && !IsNumberField(pair, 2)) {
      return "Its players per position (columns 22-37) are not all numbers.";
    }
    sum += header.per_position[At(p)];
  }
  // Each team makes one pick a round, so its quotas are filled exactly when the last planned round
  // ends, for example 10 + 6 * 5 + 20 = 60.
  if (sum != header.planned_rounds) {
    return "Its players per position add up to " + Number(sum) + ", not to its " +
           Counted(header.planned_rounds, "round") + ".";
  }
  if (!HeaderLineIsWhole(line)) {
    return "Its first line holds more than a draft header (columns 38 on are not blank).";
  }
  return std::nullopt;
}

DraftFileCheck CheckDraftFile(const std::vector<std::string>& lines,
                              const PositionTable& positions) {
  DraftFileCheck check;
  // Set before anything can return, so an empty file yields kNew with a usable header. Its quotas
  // also serve as the defaults when the file's header is parsed below.
  check.header = NewDraftHeader(positions);
  if (lines.empty()) return check;
  if (std::optional<std::string> problem = HeaderProblem(lines[0], positions)) {
    check.kind = DraftFileCheck::Kind::kRefused;
    check.problem = *problem;
    return check;
  }
  check.header = ParseDraftHeader(lines[0], check.header.per_position);
  const int teams = check.header.teams;
  const int picks = static_cast<int>(lines.size()) - 1;
  // With 2 teams and 60 rounds, 120 picks pass and 121 are refused.
  if (picks > teams * check.header.planned_rounds) {
    check.kind = DraftFileCheck::Kind::kRefused;
    check.problem = "It holds more picks than " + Counted(teams, "team") + " make in " +
                    Counted(check.header.planned_rounds, "round") + ".";
    return check;
  }
  // Covers the unfinished round too, although its picks are never replayed.
  for (int k = 1; k <= picks; ++k) {
    if (std::optional<std::string> problem = PickLineProblem(lines[At(k)], k)) {
      check.kind = DraftFileCheck::Kind::kRefused;
      check.problem = *problem;
      return check;
    }
  }
  check.rounds_completed = RoundsCompleted(picks, teams);
  // Without a completed round the kind stays kNew, but check.header is by now the file's own.
  if (check.rounds_completed > 0) check.kind = DraftFileCheck::Kind::kContinuable;
  return check;
}

std::optional<std::string> ReadPriorPicks(DraftState& state,
                                          const std::vector<std::string>& lines) {
  const DraftFileCheck check = CheckDraftFile(lines, state.positions);
  if (check.kind == DraftFileCheck::Kind::kRefused) return check.problem;
  // Drops the unfinished round: 7 picks of 2 teams are 3 rounds, so 6 picks are replayed.
  const int picks = check.rounds_completed * check.header.teams;
  std::vector<ResolvedPick> resolved;
  // The last point of refusal. The state is first changed below it, which keeps the promise that a
  // refused file changes nothing.
  if (auto problem = ResolvePicks(state, check.header, lines, picks, resolved)) return problem;

  // The header goes in before the picks, since the team and round of a pick depend on its team
  // count and order code.
  BeginDraft(state, check.header);
  state.pool.free_agent_attempts = 0;
  for (const ResolvedPick& pick : resolved) {
    int entry = pick.entry;
    if (entry == 0) {
      entry = AddFreeAgentEntry(state.pool, pick.line.name, pick.position, pick.real_team);
      ++state.pool.free_agent_attempts;
    }
    // PlacePick is given no team or round, so the picks must be placed in file order.
    PlacePick(state, entry);
  }
  return std::nullopt;
}

std::string ContinuationContent(const std::vector<std::string>& lines, int rounds_completed,
                                int teams) {
  return KeptPicksContent(lines, rounds_completed * teams);
}

std::string KeptPicksContent(const std::vector<std::string>& lines, int picks) {
  std::string content;
  // A negative count keeps just the header, and a count beyond the file keeps all lines. With
  // picks = 6, seven lines stay.
  const std::size_t keep = std::min(lines.size(), At(1 + std::max(picks, 0)));
  for (std::size_t i = 0; i < keep; ++i) content += lines[i] + "\r\n";
  return content;
}

std::string NewDraftContent(const DraftHeader& header) {
  return FormatDraftHeader(header) + "\r\n";
}

}  // namespace zolp
