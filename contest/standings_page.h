// standings.html: the standings as one self-contained page (its style and
// its chart inline; no script, nothing fetched from elsewhere). At the top a
// chart of how the accepted entries' points are spread (an inline SVG
// histogram, its bars in kChartColour), then each position's best picks, the
// table of every entry (id "standings", one row per entry) and the table of
// rejected submissions (id "rejected").
#pragma once

#include <string>

#include "contest/standings.h"

namespace zolp {

/// The colour of the chart's bars, #RRGGBB.
inline constexpr const char* kChartColour = "#1b6ac9";

class OutputText;
void WriteStandingsPage(const Standings& standings, OutputText& page);

/// Text made safe inside HTML: &, <, >, " as entities.
std::string HtmlText(std::string_view utf8);

/// The histogram's bins: `bins` bins of `width` points from `first`.
struct Histogram {
  long first = 0;
  long width = 1;
  std::vector<long> counts;
};
/// Bins of a round width that cover the points, about 20 of them.
Histogram PointsHistogram(const std::vector<StandingsEntry>& entries);

}  // namespace zolp
