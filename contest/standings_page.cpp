/*
 * Writes the standings as one HTML page, appended from top to bottom to the text it is given.
 * PointsHistogram sorts the entries' points into bins of a round width, and Chart draws those bins
 * as inline SVG. The tables follow: best picks, ranked entries and rejections, in the order
 * FinishStandings left them, as nothing is sorted here. Names and serials pass through ShownText
 * to become UTF-8, then through HtmlText, which Cell applies itself.
 */
#include "contest/standings_page.h"

#include <algorithm>

#include "contest/season.h"
#include "contest/standings_report.h"
#include "gamedata/position_table.h"

namespace zolp {
namespace {

constexpr int kChartWidth = 760;
constexpr int kChartHeight = 260;
constexpr int kChartLeft = 50;
// SVG counts y downwards, so the bottom has the larger number. The 40 units below it hold the axis
// labels.
constexpr int kChartBottom = 220;
constexpr int kChartTop = 20;

// The index is the position, counted from 1, so the first name is blank.
const char* const kPositionNames[kPositionCount + 1] = {
    "",           "Starting pitchers", "Relief pitchers", "Catchers", "First base", "Second base",
    "Third base", "Shortstops",        "Outfield/DH"};

// Gives the smallest of 1, 2, 5, 10, 20, 50 and so on that reaches a twentieth of the span,
// rounded down but at least 1. A span of 437 gives 437 / 20 = 21, so the width is 50.
long RoundWidth(long span) {
  const long target = std::max(1L, span / 20);
  for (long unit = 1;; unit *= 10) {
    for (long step : {1L, 2L, 5L}) {
      if (step * unit >= target) return step * unit;
    }
  }
}

// Scales the bins to a plot of 700 by 200 units. The fullest bin reaches the top, and its count is
// the upper label of the axis.
std::string Chart(const Standings& standings) {
  const Histogram h = PointsHistogram(standings.entries);
  std::string svg = "<svg id=\"chart\" width=\"" + std::to_string(kChartWidth) + "\" height=\"" +
                    std::to_string(kChartHeight) + "\" viewBox=\"0 0 " +
                    std::to_string(kChartWidth) + " " + std::to_string(kChartHeight) +
                    "\" role=\"img\" aria-label=\"How many entries scored how many points\">\n";
  long most = 0;
  for (long c : h.counts) most = std::max(most, c);
  const int bins = static_cast<int>(h.counts.size());
  const int plot_width = kChartWidth - kChartLeft - 10;
  const int plot_height = kChartBottom - kChartTop;
  svg += "<line x1=\"" + std::to_string(kChartLeft) + "\" y1=\"" + std::to_string(kChartBottom) +
         "\" x2=\"" + std::to_string(kChartWidth - 10) + "\" y2=\"" + std::to_string(kChartBottom) +
         "\" stroke=\"#444\"/>\n";
  svg += "<text x=\"" + std::to_string(kChartLeft - 6) + "\" y=\"" + std::to_string(kChartTop + 4) +
         "\" text-anchor=\"end\">" + std::to_string(most) + "</text>\n";
  svg += "<text x=\"" + std::to_string(kChartLeft - 6) + "\" y=\"" + std::to_string(kChartBottom) +
         "\" text-anchor=\"end\">0</text>\n";
  for (int i = 0; i < bins; ++i) {
    // Multiplying before dividing keeps rounding from adding up, and each bar ends where the next
    // begins. With 9 bins, bar 1 runs from 50 + 700 / 9 = 127 to 50 + 1400 / 9 = 205.
    const int x = kChartLeft + i * plot_width / std::max(1, bins);
    const int next = kChartLeft + (i + 1) * plot_width / std::max(1, bins);
    // With no entries most is 0, and the test avoids dividing by it. Otherwise 3 entries where the
    // fullest bin has 8 give 3 * 200 / 8 = 75.
    const int height = most == 0 ? 0 : static_cast<int>(h.counts[i] * plot_height / most);
    const long from = h.first + i * h.width;
    // One unit stays free on each side of a bar, and a very narrow bar still gets a width of 1.
    // The title shows the bin's range and count when the pointer rests on it.
    svg += "<rect class=\"bar\" x=\"" + std::to_string(x + 1) + "\" y=\"" +
           std::to_string(kChartBottom - height) + "\" width=\"" +
           std::to_string(std::max(1, next - x - 2)) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"" + kChartColour + "\"><title>" + WithThousands(from) + "-" +
           WithThousands(from + h.width - 1) + " points: " + WithThousands(h.counts[i]) +
           (h.counts[i] == 1 ? " entry" : " entries") + "</title></rect>\n";
    // Labels about every fifth part of the axis: 22 bins give a step of 4 and labels at 0, 4, 8,
    // 12, 16 and 20. The max keeps the step from being 0 with fewer than five bins.
    if (i % std::max(1, bins / 5) == 0) {
      svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(kChartBottom + 18) +
             "\">" + WithThousands(from) + "</text>\n";
    }
  }
  svg += "<text x=\"" + std::to_string(kChartLeft + plot_width / 2) + "\" y=\"" +
         std::to_string(kChartHeight - 4) +
         "\" text-anchor=\"middle\">points in the season as it was played</text>\n";
  return svg + "</svg>\n";
}

// Escapes the text itself, so callers must pass it unescaped or entities would show as written.
// Number cells get class n, which the style aligns to the right.
std::string Cell(std::string_view text, bool number = false) {
  return std::string(number ? "<td class=\"n\">" : "<td>") + HtmlText(text) + "</td>";
}

}  // namespace

// Working byte by byte is sound for UTF-8, because the bytes of a multi-byte character are all 128
// or more and match no case. The double quote matters for notes, which are placed inside a title
// attribute.
std::string HtmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

Histogram PointsHistogram(const std::vector<StandingsEntry>& entries) {
  Histogram h;
  // One empty bin instead of none, so the chart still has an axis to draw. This also keeps front()
  // below from being called on an empty list.
  if (entries.empty()) {
    h.counts.assign(1, 0);
    return h;
  }
  long low = entries.front().points, high = low;
  for (const StandingsEntry& e : entries) {
    low = std::min<long>(low, e.points);
    high = std::max<long>(high, e.points);
  }
  h.width = RoundWidth(high - low + 1);
  // Rounds the lowest points down to a multiple of the width. Points from 312 to 748 span 437, so
  // the width is 50 and the first bin starts at 300.
  h.first = (low / h.width) * h.width;
  // Division rounds towards zero, which is upwards for negative points: -30 with a width of 20
  // gives -20, and this step makes it -40. Without it the index below would be negative.
  if (low < 0 && low % h.width != 0) h.first -= h.width;
  // The 1 makes room for the bin that holds the highest points: (748 - 300) / 50 + 1 = 9 bins, the
  // last from 700 to 749.
  h.counts.assign(static_cast<std::size_t>((high - h.first) / h.width + 1), 0);
  for (const StandingsEntry& e : entries)
    ++h.counts[static_cast<std::size_t>((e.points - h.first) / h.width)];
  return h;
}

// Only appends, so the order of the statements is the order of the page, and each tag opened in
// one must be closed by a later one.
void WriteStandingsPage(const Standings& standings, OutputText& page) {
  const std::string season = std::to_string(standings.season);
  const std::string base_name = SeasonPlayerBaseName(standings.season);
  page +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Contest standings: the " +
      season +
      " season</title>\n"
      "<style>\n"
      "body { font-family: sans-serif; margin: 1em 2em; color: #222; background: #fff; }\n"
      "h1 { font-size: 1.5em; } h2 { font-size: 1.15em; margin-top: 1.5em; }\n"
      "table { border-collapse: collapse; margin: 0.5em 0; }\n"
      "th, td { padding: 2px 8px; border-bottom: 1px solid #ddd; text-align: left; }\n"
      "td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }\n"
      "thead th { background: #eee; }\n"
      "svg text { font-size: 12px; fill: #333; }\n"
      ".best { display: flex; flex-wrap: wrap; gap: 0 2em; }\n"
      ".best table { min-width: 18em; }\n"
      "</style>\n</head>\n<body>\n";
  page += "<h1>Contest standings: the " + season + " season as it was played</h1>\n";
  page += "<p id=\"summary\">" + WithThousands(static_cast<long>(standings.entries.size())) +
          (standings.entries.size() == 1 ? " entry" : " entries") + " ranked, " +
          WithThousands(static_cast<long>(standings.rejected.size())) +
          (standings.rejected.size() == 1 ? " submission" : " submissions") + " rejected.</p>\n";
  page += "<h2>Points of the entries</h2>\n" + Chart(standings);

  page += "<h2>Best picks by position</h2>\n<div class=\"best\">\n";
  for (int p = 1; p <= kPositionCount; ++p) {
    page += "<table class=\"best-picks\"><caption>" + std::string(kPositionNames[p]) +
            "</caption><thead><tr><th>Player</th><th class=\"n\">Points</th><th "
            "class=\"n\">Teams</th></tr></thead><tbody>\n";
    // A position without picks keeps its table, with the headings alone.
    for (const BestPick& pick : standings.best[p]) {
      page += "<tr>" + Cell(ShownText(pick.name)) + Cell(std::to_string(pick.points), true) +
              Cell(WithThousands(pick.entries), true) + "</tr>\n";
    }
    page += "</tbody></table>\n";
  }
  page += "</div>\n";

  page +=
      "<h2>Standings</h2>\n<p>Points: the season as it was played; last season: the points "
      "of the data base; margin: the points over the entry's own computer opponent. F: the team "
      "drafted a free agent; D: the submission's " +
      base_name +
      " differs from the delivered one (it is never used).</p>\n"
      "<table id=\"standings\"><thead><tr><th class=\"n\">Rank</th><th>Serial</th>"
      "<th>Team</th><th>Owner</th><th class=\"n\">Points</th><th class=\"n\">Points last "
      "season</th><th class=\"n\">Margin</th><th>Notes</th></tr></thead><tbody>\n";
  for (std::size_t i = 0; i < standings.entries.size(); ++i) {
    const StandingsEntry& e = standings.entries[i];
    std::string notes;
    for (const std::string& note : EntryNotes(e, base_name))
      notes += (notes.empty() ? "" : " ") + note;
    // The marks are only the letters F and D and need no escaping. The notes hold free text and
    // do.
    const std::string marks = EntryMarks(e);
    page += "<tr>" + Cell(std::to_string(standings.ranks[i]), true) + Cell(ShownText(e.serial)) +
            Cell(ShownText(e.team)) + Cell(ShownText(e.owner)) +
            Cell(std::to_string(e.points), true) + Cell(std::to_string(e.last_season), true) +
            Cell(std::to_string(e.margin), true) +
            (marks.empty() ? std::string("<td></td>")
                           : "<td title=\"" + HtmlText(notes) + "\">" + marks + "</td>") +
            "</tr>\n";
  }
  page += "</tbody></table>\n";

  page +=
      "<h2>Rejected submissions</h2>\n<table id=\"rejected\"><thead><tr><th>Folder</th>"
      "<th>Serial</th><th>Reason</th></tr></thead><tbody>\n";
  // Folder and reason go in without ShownText; only the serial is converted from CP437.
  for (const Rejection& r : standings.rejected) {
    page += "<tr>" + Cell(r.folder) + Cell(ShownText(r.serial)) + Cell(r.reason) + "</tr>\n";
  }
  page += "</tbody></table>\n</body>\n</html>\n";
}

}  // namespace zolp
