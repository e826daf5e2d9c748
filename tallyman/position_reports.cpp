// The two reports by position: the ranking of the drafted players of each
// position by a key the user picks, and the bid price list. Each position
// gets a column heading with its long name and one line per player, best
// first; the ranking numbers its pages and shows ranks and fantasy teams,
// the bid list starts each line with the price and shows hitters' home runs.
#include "common/line_template.h"
#include "tallyman/ranking.h"
#include "tallyman/report_output.h"

namespace zolp {
namespace {

constexpr const char* kRankPitcherHeading =
    "RANK  \\              \\ FANTASY TEAM       ERA     Ks    WINS  SAVES   TOTAL";
constexpr const char* kRankPitcherLine =
    "###   \\              \\ \\            \\   ##.##   ####   ####   ####   #####";
constexpr const char* kRankHitterHeading =
    "RANK  \\              \\ FANTASY TEAM     AVE.  RUNS  HITS  RBIS   SBS  TOTAL";
constexpr const char* kRankHitterLine =
    "###   \\              \\ \\            \\  ####  ####  ####  ####   #### #####";

constexpr const char* kBidPitcherHeading =
    "  BID   \\              \\     ERA     Ks    WINS  SAVES   TOTAL";
constexpr const char* kBidPitcherLine =
    "  ###   \\              \\   ##.##   ####   ####   ####   #####";
constexpr const char* kBidHitterHeading =
    "  BID   \\              \\    AVE.  RUNS  HITS  RBIS   SBS  TOTAL (HOME RUNS)";
constexpr const char* kBidHitterLine =
    "  ###   \\              \\   ####  ####  ####  ####   #### #####      ##";

constexpr int kBidKey = 0;

class PositionReport {
 public:
  PositionReport(Tallyman& tm, ReportPages& pages, int key_item)
      : tm_(tm), tally_(tm.Figures()), pages_(pages), key_item_(key_item) {}

  /// Writes the report. Returns false when it ended early: Escape at a
  /// screen pause, or the printer gave up.
  bool Write();

 private:
  bool bid() const { return key_item_ == kBidKey; }
  void ColumnHeading(int position);
  std::string PlayerLine(int position, const ScoredPlayer& player, int rank) const;
  /// The screen pause and the page check after a line group; false when the
  /// report ends here.
  bool AfterLine(int position, bool heading_on_new_page);

  Tallyman& tm_;
  const Tally& tally_;
  ReportPages& pages_;
  int key_item_;
};

void PositionReport::ColumnHeading(int position) {
  const bool pitcher = IsPitcherPosition(position);
  const char* heading = bid() ? (pitcher ? kBidPitcherHeading : kBidHitterHeading)
                              : (pitcher ? kRankPitcherHeading : kRankHitterHeading);
  pages_.Count();
  pages_.Line(FormatLine(heading, {tm_.positions.LongName(position)}));
  pages_.Count();
  pages_.Line("");
}

std::string PositionReport::PlayerLine(int position, const ScoredPlayer& p, int rank) const {
  const auto& c = p.category;
  if (IsPitcherPosition(position)) {
    const double era = ShownEra(c[1]);
    if (bid())
      return FormatLine(kBidPitcherLine,
                        {p.WholeBidPrice(), p.name, era, c[2], c[3], c[4], p.points});
    return FormatLine(kRankPitcherLine,
                      {rank, p.name, tm_.team_name[static_cast<std::size_t>(p.team)], era, c[2],
                       c[3], c[4], p.points});
  }
  if (bid()) {
    return FormatLine(kBidHitterLine, {p.WholeBidPrice(), p.name, c[1], c[2], c[3], c[4], c[5],
                                       p.points, p.home_runs});
  }
  return FormatLine(kRankHitterLine, {rank, p.name, tm_.team_name[static_cast<std::size_t>(p.team)],
                                      c[1], c[2], c[3], c[4], c[5], p.points});
}

bool PositionReport::AfterLine(int position, bool heading_on_new_page) {
  if (!pages_.ScreenPause()) return false;
  if (pages_.PageCheck() && heading_on_new_page) ColumnHeading(position);
  return !pages_.Abandoned();
}

bool PositionReport::Write() {
  for (int p = 1; p <= kPositionCount; ++p) {
    pages_.Progress(tm_.positions.LongName(p));
    std::vector<Ranked> list = PositionKeys(tally_, p, key_item_);
    ShellSortByKey(list);
    const std::vector<int> ranks = SharedRanks(list);
    if (p == 1 && !pages_.new_page) pages_.Header();
    ColumnHeading(p);
    for (std::size_t k = 0; k < list.size(); ++k) {
      pages_.Count();
      pages_.Line(PlayerLine(p, tally_.Player(list[k].record), ranks[k]));
      pages_.new_page = false;
      if (!AfterLine(p, /*heading_on_new_page=*/true)) return false;
    }
    pages_.Count();
    pages_.Line("");
    if (pages_.on_screen()) pages_.line_counter = kScreenPage;
    if (!AfterLine(p, /*heading_on_new_page=*/false)) return false;
    if (p != kPositionCount && !pages_.on_screen() &&
        pages_.line_counter + tally_.position_count[static_cast<std::size_t>(p + 1)] > 59) {
      pages_.NewPage();
    }
  }
  return true;
}

void Run(Tallyman& tm, const OutputTarget& target, int key_item, std::string title, bool numbered) {
  Ui& ui = tm.ui;
  ReportChannel channel(ui, target);
  PrinterEscape escape(ui, target);
  ReportPages pages(ui, channel, HeadingFor(tm, std::move(title), numbered));
  ui.m.screen.Clear();
  const bool whole = PositionReport(tm, pages, key_item).Write();
  // Escape at a screen pause goes straight back to the report menu.
  if (whole || pages.Abandoned()) pages.End(/*form_feed=*/true);
}

}  // namespace

void ReportRanking(Tallyman& tm, const OutputTarget& target, int key_item) {
  Run(tm, target, key_item,
      "RANKING by POSITION based on " + RankingKeyItems()[static_cast<std::size_t>(key_item - 1)],
      /*numbered=*/true);
}

void ReportBidList(Tallyman& tm, const OutputTarget& target) {
  Run(tm, target, kBidKey, "RANKING by POSITION based on Generate Bid Price List Rankings",
      /*numbered=*/false);
}

}  // namespace zolp
