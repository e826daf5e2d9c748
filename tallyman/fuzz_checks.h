// What must hold for any bytes given to TALLYMAN as an owner-name file: the
// fuzz target runs this on generated input, and a test replays the seed
// corpus (tools/fuzz/corpus/owner/) through it. Returns an empty text when
// all is well, or what went wrong.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/line_template.h"
#include "platform/files.h"
#include "platform/text_lines.h"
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

}  // namespace zolp
