#include "browser/browser.h"

#include <algorithm>
#include <vector>

#include "common/colours.h"
#include "common/column_select.h"
#include "common/menu.h"
#include "common/messages.h"
#include "platform/screen.h"

namespace zolp {
namespace {

constexpr int kTitleRow = 1;
// Row 1 is blanked from the first list column's pointer to the screen's
// edge: a title at column 60 may reach column 80.
constexpr int kTitleClearColumn = 13, kTitleClearWidth = kCols - kTitleClearColumn + 1;

// Puts the grid settings back as they were when the browser ends, so that a
// statistics hook never outlives the list it shows.
class GridSettingsGuard {
 public:
  explicit GridSettingsGuard(Ui& ui) : ui_(ui), saved_(ui.grid) {}
  ~GridSettingsGuard() {
    bool statistics = ui_.grid.statistics;  // F10 keeps its effect
    ui_.grid = saved_;
    ui_.grid.statistics = statistics;
  }
  GridSettingsGuard(const GridSettingsGuard&) = delete;
  GridSettingsGuard& operator=(const GridSettingsGuard&) = delete;

 private:
  Ui& ui_;
  Ui::Grid saved_;
};

void ShowTitles(Ui& ui, const PlayerList& list, int titles) {
  for (int t = 0; t < titles; ++t) {
    ui.m.screen.PutText(kTitleRow, kListTitleColumns[static_cast<std::size_t>(t)], list.title,
                        kNormal);
  }
}

// Lists of up to 20 lines in POOLFIX's form: one column through the plain
// pointer menu.
int BrowseOneColumn(Ui& ui, const PlayerList& list) {
  std::vector<std::string> texts(list.line.begin(), list.line.begin() + list.count);
  ui.SetItems(texts);
  ui.box.top = kListTopRow;
  ui.box.left = kListOrigins[0];
  ui.box.width = kListLineWidth + 1;
  ui.box.lines = list.count;
  ListItems(ui);
  PointerSelect(ui);
  ui.m.screen.PutText(ui.box.top + ui.result.chosen_index - 1, ui.box.left, " ", kNormal);
  if (ui.result.esc) return 0;
  int marked = 0;
  for (int i = 1; i < static_cast<int>(ui.list.marks.size()); ++i) {
    if (ui.list.marks[static_cast<std::size_t>(i)]) marked = i;
  }
  // An empty list still has a first item to mark; it holds no player.
  return list.PlayerOfLine(marked);
}

int BrowseGrid(Ui& ui, const BrowserForm& form, const PlayerList& list, const BrowseShape& shape) {
  Page page = FirstPage(list.count);
  for (;;) {
    if (IsPaged(list.count)) PromptAt(ui, kPagingRow, PagingMessage(page.message));
    ShowListPage(ui, form, list, page);
    auto texts = PageTexts(list, page);
    ui.SetItems(std::vector<std::string>(texts.begin(), texts.begin() + std::max(page.lines(), 0)));
    ui.grid.layout = ListGrid(shape, page);
    ui.grid.keys = form.keys;
    if (form.show_statistics) {
      ui.grid.show_statistics = [&](int slot) {
        form.show_statistics(PlayerOfSlot(list, page, slot));
      };
    }
    const int slot = ColumnSelect(ui);
    if (ui.result.pgup || ui.result.pgdn || ui.result.tab) {
      // A list of one page does not turn: the same page is walked again.
      PageTurn turn = ui.result.pgup ? PageTurn::kBack : PageTurn::kForward;
      page = TurnPage(page, list.count, turn);
      continue;
    }
    if (ui.result.esc || ui.result.function_key_end) return 0;
    return PlayerOfSlot(list, page, slot);
  }
}

}  // namespace

void ShowListPage(Ui& ui, const BrowserForm& form, const PlayerList& list, const Page& page) {
  auto texts = PageTexts(list, page);
  ui.SetItems(std::vector<std::string>(texts.begin(), texts.end()));
  ui.grid.layout = ListGrid(ShapeOf(form, list.count), page);
  ListGridItems(ui);
}

void ClearListBoxes(Ui& ui, BrowserState& state) {
  if (!state.shown) return;
  const std::string blank(kListLineWidth, ' ');
  for (int row = kListTopRow; row < kListTopRow + kRowsPerListColumn; ++row) {
    for (int origin : kListOrigins) ui.m.screen.PutText(row, origin + 1, blank, kNormal);
  }
  state.shown = false;
}

int BrowsePlayers(Ui& ui, const BrowserForm& form, BrowserState& state, const PlayerList& list) {
  GridSettingsGuard guard(ui);
  ui.m.screen.PutText(kTitleRow, kTitleClearColumn, std::string(kTitleClearWidth, ' '), kNormal);
  ShowPrompt(ui, kBrowsePrompt);
  if (NeedsClearing(form.clearing, list.count, state.previous_count)) ClearListBoxes(ui, state);
  state.previous_count = list.count;
  state.shown = true;

  const BrowseShape shape = ShapeOf(form, list.count);
  ShowTitles(ui, list, shape.titles);
  if (shape.single_column) return BrowseOneColumn(ui, list);
  return BrowseGrid(ui, form, list, shape);
}

void DrawTeamBoxes(Ui& ui, const BrowserForm& form, const TeamTable& teams) {
  const GridLayout& menu = form.team_menu;
  const int colour = ui.colours[static_cast<std::size_t>(std::clamp(form.team_box_colour, 1, 7))];
  for (int c = 0; c < menu.column_count; ++c) {
    DrawBox(ui.m.screen, menu.top_row, menu.origins[static_cast<std::size_t>(c)],
            form.team_box_width, menu.rows_per_column, colour, /*joined=*/c > 0);
  }
  ui.SetItems(TeamMenuTexts(teams, menu));
  ui.grid.layout = menu;
  ListGridItems(ui);
}

int ChooseRealTeam(Ui& ui, const BrowserForm& form, const TeamTable& teams,
                   std::string_view question) {
  GridSettingsGuard guard(ui);
  DrawTeamBoxes(ui, form, teams);
  ClearRow(ui);
  ShowPrompt(ui, question.empty() ? std::string_view(form.team_question) : question);
  ui.grid.layout = form.team_menu;
  ui.grid.keys = form.keys;
  ui.grid.show_statistics = nullptr;
  return ColumnSelect(ui);  // slot k is team k
}

}  // namespace zolp
