// The report menu: the three reports, each with its questions before it.
// When the folder holds the season as played, a fourth item under them
// switches the figures the reports use; its text says which are in force.
#include <iterator>

#include "common/menu.h"
#include "common/messages.h"
#include "common/output.h"
#include "tallyman/ranking.h"
#include "tallyman/tallyman.h"

namespace zolp {
namespace {

enum class Report { kTeamScores, kRanking, kBidList };

struct MenuItem {
  const char* text;
  Report report;
};

// The order here is the order on the screen: the chosen number less 1 indexes this table, and the
// report beside the text decides what runs.
constexpr MenuItem kReportMenu[] = {
    {"Scores of Players by Fantasy Team", Report::kTeamScores},
    {"Rank Players by Position by Stat Category", Report::kRanking},
    {"Generate Bid Price List Rankings", Report::kBidList},
};

// The box of both menus: as wide as the longest report item and one more.
constexpr int kMenuWidth = 42;
// Centres the box on 80 columns: (80 - 42) / 2 = 19.
constexpr int kMenuLeft = (80 - kMenuWidth) / 2;

void TeamScores(Tallyman& tm) {
  Ui& ui = tm.ui;
  ShowPrompt(ui, "Want to show total lines for positions (N/Y)");
  const Key k = WaitKey(ui);
  if (IsEscape(k)) return;
  const bool subtotals = k.ch == 'Y' || k.ch == 'y';
  if (std::optional<OutputTarget> target = ChooseOutput(ui)) {
    ReportTeamScores(tm, *target, subtotals);
  }
}

void Ranking(Tallyman& tm) {
  Ui& ui = tm.ui;
  for (;;) {
    ShowPrompt(ui, "Select how to rank players by moving the pointer and pressing the space bar");
    const MenuResult menu =
        BoxedMenu(ui, RankingKeyItems(),
                  {.top = 10, .left = kMenuLeft, .width = kMenuWidth, .colour_entry = 2});
    if (menu.escaped()) return;
    const int item = menu.marked;
    if (item == 0) continue;
    if (std::optional<OutputTarget> target = ChooseOutput(ui)) {
      ReportRanking(tm, *target, item);
      return;
    }
  }
}

void BidList(Tallyman& tm) {
  if (std::optional<OutputTarget> target = ChooseOutput(tm.ui)) ReportBidList(tm, *target);
}

// The fourth item: the figures in force, and those it switches to.
std::string FiguresItem(const Tallyman& tm) {
  const std::string played = tm.season.PlayedText() + " as played";
  const std::string last = tm.season.StatisticsYearText();
  return "Figures: " + (tm.as_played ? played : last) + " - switch to " +
         (tm.as_played ? last : played);
}

}  // namespace

HandOverRequest RunReportMenu(Tallyman& tm) {
  Ui& ui = tm.ui;
  constexpr int kFiguresItem = static_cast<int>(std::size(kReportMenu)) + 1;
  int start_item = 1;
  for (;;) {
    std::vector<std::string> texts;
    for (const MenuItem& item : kReportMenu) texts.emplace_back(item.text);
    if (tm.played_tally) texts.push_back(FiguresItem(tm));
    ui.m.screen.Clear();
    ShowPrompt(ui, "Select by pressing space bar - Use F1 for Help or Esc to exit");
    const MenuResult menu =
        BoxedMenu(ui, texts, {.top = 2, .left = kMenuLeft, .width = kMenuWidth, .colour_entry = 1},
                  start_item);
    start_item = 1;
    if (menu.escaped()) return HandOverRequest{"HOMEBASE", tm.shared_setup_file_name};
    const int chosen = menu.marked;
    if (chosen == 0) continue;
    if (chosen == kFiguresItem) {
      // The menu comes back with the pointer on the item, to switch back.
      tm.as_played = !tm.as_played;
      start_item = kFiguresItem;
      continue;
    }
    switch (kReportMenu[chosen - 1].report) {
      case Report::kTeamScores: TeamScores(tm); break;
      case Report::kRanking: Ranking(tm); break;
      case Report::kBidList: BidList(tm); break;
    }
  }
}

}  // namespace zolp
