/*
 * Gathers a draft file line by line into one DraftContents, then decides whether it can be
 * reported. ReadDraftLine needs the header first, because each later line is placed by the
 * header's team count and order code. After the last line JudgeDraft gives the verdict; a usable
 * draft goes on to SettleDraft, a refused one to RefusalText.
 */
#include "tallyman/draft_reading.h"

#include <algorithm>

#include "platform/number_text.h"

namespace zolp {
namespace {

// Tested before a team count is used to work out rounds or turns, as a header may give 0 or a
// negative number.
bool UsableTeamCount(int teams) {
  return teams >= 1;
}

}  // namespace

// A round in progress is not counted: 119 picks of 2 teams make 59 rounds.
int DraftContents::RoundsDrafted() const {
  if (!UsableTeamCount(header.teams) || lines < 1) return 0;
  return RoundsCompleted(lines - 1, header.teams);
}

int DraftContents::ReportedTeams() const {
  return std::clamp(header.teams, 0, kMaxReportTeams);
}

void ReadDraftLine(DraftContents& draft, std::string_view line,
                   const std::array<int, kPositionCount + 1>& per_position) {
  ++draft.lines;
  const bool whole =
      draft.lines == 1 ? HeaderLineIsWhole(line) : FaultOfPickLine(line) == PickLineFault::kNone;
  // Just the first fault is kept; reading goes on after it.
  if (!whole && draft.damaged_line == 0) draft.damaged_line = draft.lines;
  if (draft.lines == 1) {
    draft.header = ParseDraftHeader(line, per_position);
    return;
  }
  const int teams = draft.header.teams;
  if (!UsableTeamCount(teams)) return;
  const PickPlace place = PlaceOfPick(draft.lines - 1, teams, draft.header.order_code);
  // Set before picks are dropped, so those of teams past the 16th and those with a bad record
  // number still move it on.
  draft.last_round = place.round;
  if (place.team > kMaxReportTeams) return;
  const int record = ParsePickLine(line).entry;
  if (record < 1 || record > kMaxRecordNumber) {
    ++draft.picks_outside;
    return;
  }
  draft.owner[static_cast<std::size_t>(record)] = place.team;
}

// The first fault in this order names the refusal. Damage leads, since the numbers of a damaged
// file mean little. A strange order code matters just when a whole round exists, and rounds beyond
// the plan are accepted.
DraftVerdict JudgeDraft(const DraftContents& draft) {
  const DraftHeader& h = draft.header;
  if (draft.damaged_line > 0) return DraftVerdict::kDamaged;
  if (!UsableTeamCount(h.teams)) return DraftVerdict::kBadTeamCount;
  if (h.planned_rounds < 1 || h.planned_rounds > kMaxPlannedRounds) return DraftVerdict::kBadRounds;
  const int rounds = draft.RoundsDrafted();
  if (rounds > 0 && h.order_code != 'F' && h.order_code != 'S') return DraftVerdict::kBadOrder;
  if (rounds > 0 && rounds < h.planned_rounds) return DraftVerdict::kIncomplete;
  return DraftVerdict::kUsable;
}

// Three picks by 4 teams complete no round, so their owners are wiped; lines keeps its count.
void SettleDraft(DraftContents& draft) {
  if (draft.RoundsDrafted() > 0) return;
  draft.header.order_code = ' ';
  draft.owner.fill(0);
  draft.last_round = 0;
  draft.picks_outside = 0;
}

std::string RefusalText(DraftVerdict verdict, const DraftContents& draft,
                        std::string_view file_name) {
  const std::string name(file_name);
  switch (verdict) {
    // NumberText brings its own leading blank, so "line" takes none.
    case DraftVerdict::kDamaged:
      return name + " is damaged (line" + NumberText(draft.damaged_line) +
             " is no draft line) - please try again";
    case DraftVerdict::kBadTeamCount:
      return name + " does not say how many teams it has - please try again";
    case DraftVerdict::kBadRounds:
      // The 60 is spelled out here and must follow kMaxPlannedRounds.
      return name + " is not a draft of 1 to 60 rounds - please try again";
    case DraftVerdict::kBadOrder:
      return name + " has a pick order other than F or S - please try again";
    case DraftVerdict::kIncomplete:
      return "This draft had only" + NumberText(draft.RoundsDrafted()) + " rounds drafted out of" +
             NumberText(draft.header.planned_rounds) + " - please try again";
    case DraftVerdict::kUsable: break;
  }
  return {};
}

}  // namespace zolp
