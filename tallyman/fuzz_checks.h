// What must hold for any bytes given to TALLYMAN as an owner-name file or as
// a draft file: the fuzz targets run these on generated input, and a test
// replays the seed corpus (tools/fuzz/corpus/owner/ and tallyman_draft/)
// through them. Each returns an empty text when all is well, or what went
// wrong.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/line_template.h"
#include "platform/files.h"
#include "platform/text_lines.h"
#include "tallyman/draft_reading.h"
#include "tallyman/owner_names.h"

namespace zolp {

/// The lines as the line reader gives them (cut at its longest line): teams
/// 1-16 named by the first 14 characters of lines 1-16, the teams without a
/// line keeping their names, the lines past the 16th counted, and every name
/// filling the 14 columns of the reports' fantasy team field.
inline std::string CheckOwnerNameReader(std::string_view bytes) {
  std::array<std::string, kMaxReportTeams + 1> name;
  name[0] = "unused";
  for (int t = 1; t <= kMaxReportTeams; ++t) name[t] = "Owner " + std::to_string(t);
  int unused = 0;
  int lines = 0;
  std::string problem;
  ForEachLine(bytes, [&](std::string_view line) {
    line = line.substr(0, LineReader::kMaxLineLength);
    TakeOwnerName(++lines, line, name, unused);
    if (lines <= kMaxReportTeams && problem.empty() &&
        name[static_cast<std::size_t>(lines)] != line.substr(0, kOwnerNameWidth)) {
      problem = "a name is not the start of its line";
    }
  });
  if (!problem.empty()) return problem;
  if (name[0] != "unused") return "team 0 named";
  if (unused != std::max(0, lines - kMaxReportTeams)) return "lines past the 16th miscounted";
  for (int t = 1; t <= kMaxReportTeams; ++t) {
    const std::string& team = name[static_cast<std::size_t>(t)];
    if (t > lines && team != "Owner " + std::to_string(t)) return "a team without a line renamed";
    if (team.size() > static_cast<std::size_t>(kOwnerNameWidth)) return "name too long";
    std::string field = team;
    field.resize(kOwnerNameWidth, ' ');
    if (FormatLine("|\\            \\|", {team}) != "|" + field + "|") {
      return "a name does not fill its report field";
    }
  }
  return {};
}

/// A draft file as TALLYMAN reads it, line by line as the draft files' line
/// rule gives them: every drafted record owned by a team in play (the first 16), the picks outside
/// the data base counted, a draft judged usable only within the header's limits, a refusal always
/// told, and a draft without a whole round owning nothing once it is settled.
inline std::string CheckTallymanDraftReader(std::string_view bytes) {
  const std::array<int, kPositionCount + 1> per_position = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  auto draft = std::make_unique<DraftContents>();
  int picks_in_base = 0;
  ForEachDraftLine(bytes, [&](std::string_view line) {
    ReadDraftLine(*draft, line, per_position);
    if (draft->lines > 1) {
      const int entry = ParsePickLine(line).entry;
      if (entry >= 1 && entry <= kMaxRecordNumber) ++picks_in_base;
    }
    return true;
  });
  const DraftHeader& header = draft->header;
  // A draft of more than 16 teams is read; its teams past the 16th are left
  // out of the reports.
  const bool teams_usable = header.teams >= 1;
  const int reported = draft->ReportedTeams();
  const int picks = std::max(0, draft->lines - 1);
  if (draft->owner[0] != 0) return "record 0 owned";
  int owned = 0;
  for (int r = 1; r <= kMaxRecordNumber; ++r) {
    const int team = draft->owner[static_cast<std::size_t>(r)];
    if (team == 0) continue;
    if (!teams_usable || team < 1 || team > reported) return "a record owned by no team";
    ++owned;
  }
  // (Picks of teams past the 16th are left out uncounted.)
  if (teams_usable && header.teams <= kMaxReportTeams &&
      draft->picks_outside + picks_in_base != picks) {
    return "picks lost";
  }
  if (owned > picks_in_base) return "more records owned than picked";
  const int rounds = draft->RoundsDrafted();
  if (rounds != (teams_usable ? picks / header.teams : 0)) return "rounds drafted";
  if (teams_usable && picks > 0 && draft->last_round != (picks - 1) / header.teams + 1) {
    return "last round";
  }

  const DraftVerdict verdict = JudgeDraft(*draft);
  const std::string refusal =
      RefusalText(verdict, *draft, "FUZZ" + Season::Default().DraftExtension(LeagueChoice::kBoth));
  if ((verdict == DraftVerdict::kUsable) != refusal.empty()) return "refusal text";
  if (verdict != DraftVerdict::kUsable) return {};
  if (!teams_usable || header.planned_rounds < 1 || header.planned_rounds > kMaxPlannedRounds) {
    return "a draft outside the limits judged usable";
  }
  if (rounds > 0 &&
      (rounds < header.planned_rounds || (header.order_code != 'F' && header.order_code != 'S'))) {
    return "an unfinished or unordered draft judged usable";
  }
  const auto owners = draft->owner;
  SettleDraft(*draft);
  if (rounds > 0 && draft->owner != owners) return "settling changed a drafted draft";
  if (rounds == 0) {
    for (int team : draft->owner) {
      if (team != 0) return "a record owned before a round was drafted";
    }
    if (draft->header.order_code != ' ' || draft->picks_outside != 0) return "settled draft";
  }
  return {};
}

}  // namespace zolp
