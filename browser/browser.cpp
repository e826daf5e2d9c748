/*
 * Shows a list of players in columns, lets the user pick one, and does the same for a grid of
 * teams. BrowsePlayers blanks the title row, shows the prompt, clears old list text where needed,
 * then takes either a single pointer column or a paged grid. The grid loop draws a page, waits in
 * ColumnSelect, and either turns the page or returns a result. BrowserState carries the previous
 * list's length and whether a list is on screen from one call to the next, so callers must pass
 * the same object each time.
 */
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

void ShowTitles(Ui& ui, const PlayerList& list, int titles) {
  for (int t = 0; t < titles; ++t) {
    ui.m.screen.PutText(kTitleRow, kListTitleColumns[static_cast<std::size_t>(t)], list.title,
                        kNormal);
  }
}

// Lists of up to 20 lines in POOLFIX's form: one column through the plain
// pointer menu.
BrowseResult BrowseOneColumn(Ui& ui, const PlayerList& list) {
  // The box is one cell wider than a line because its left column holds the pointer.
  PointerList menu =
      PointerList::Of(std::vector<std::string>(list.line.begin(), list.line.begin() + list.count),
                      {kListTopRow, kListOrigins[0], kListLineWidth + 1, list.count});
  ListItems(ui, menu);
  const MenuResult end = PointerSelect(ui, menu);
  // Wipes the pointer from the row where the menu ended, on escape as well as on a choice.
  ui.m.screen.PutText(menu.box.top + end.item - 1, menu.box.left, " ", kNormal);
  if (end.escaped()) return {0, true, 0};
  // An empty list still has a first item to mark; it holds no player.
  return {list.PlayerOfLine(end.marked), false, end.function_key};
}

BrowseResult BrowseGrid(Ui& ui, const BrowserForm& form, const PlayerList& list,
                        const BrowseShape& shape, int start_line) {
  Page page = PageHolding(start_line, list.count);
  int start_slot =
      start_line >= page.first && start_line <= page.last ? start_line - page.first + 1 : 1;
  for (;;) {
    if (IsPaged(list.count)) PromptAt(ui, kPagingRow, PagingMessage(page.message, list.best_first));
    ShowListPage(ui, form, list, page);
    auto texts = PageTexts(list, page);
    GridMenu menu;
    menu.layout = ListGrid(shape, page);
    menu.keys = form.keys;
    // Only the page's filled lines become selectable. The floor of 0 keeps the range from running
    // backwards should lines() be negative.
    menu.texts.assign(texts.begin(), texts.begin() + std::max(page.lines(), 0));
    menu.start_slot = start_slot;
    start_slot = 1;  // a turned page starts on its first slot
    menu.statistics = form.statistics;
    if (form.show_statistics) {
      // The lambda refers to the local page, so it must not outlive this pass; menu is rebuilt
      // after each turn.
      menu.show_statistics = [&](int slot) {
        form.show_statistics(PlayerOfSlot(list, page, slot));
      };
    }
    const GridStep end = ColumnSelect(ui, menu);
    switch (end.outcome) {
      case GridOutcome::kPgUp:
      case GridOutcome::kPgDn:
      case GridOutcome::kTab:
        // A list of one page does not turn: the same page is walked again.
        page = TurnPage(page, list.count,
                        end.outcome == GridOutcome::kPgUp ? PageTurn::kBack : PageTurn::kForward);
        continue;
      case GridOutcome::kEscape: return {0, true, 0};
      case GridOutcome::kFunctionKey: return {0, false, end.function_key};
      case GridOutcome::kEndKey: {
        const int line = end.slot >= 1 && end.slot <= page.lines() ? page.first + end.slot - 1 : 0;
        return {0, false, 0, end.end_key, line};
      }
      default: return {PlayerOfSlot(list, page, ChosenSlot(end)), false, 0};
    }
  }
}

}  // namespace

void ShowListPage(Ui& ui, const BrowserForm& form, const PlayerList& list, const Page& page) {
  const auto texts = PageTexts(list, page);
  ListGridItems(ui, ListGrid(ShapeOf(form, list.count), page), texts);
}

// Blanks text from origin + 1, leaving the pointer column alone. Does nothing unless a list has
// been shown since the last clearing.
void ClearListBoxes(Ui& ui, BrowserState& state) {
  if (!state.shown) return;
  const std::string blank(kListLineWidth, ' ');
  for (int row = kListTopRow; row < kListTopRow + kRowsPerListColumn; ++row) {
    for (int origin : kListOrigins) ui.m.screen.PutText(row, origin + 1, blank, kNormal);
  }
  state.shown = false;
}

BrowseResult BrowsePlayers(Ui& ui, const BrowserForm& form, BrowserState& state,
                           const PlayerList& list, int start_line) {
  ui.m.screen.PutText(kTitleRow, kTitleClearColumn, std::string(kTitleClearWidth, ' '), kNormal);
  ShowPrompt(ui, kBrowsePrompt);
  // The test needs the old count, so it comes before previous_count is overwritten. Likewise shown
  // is set afterwards, since ClearListBoxes resets it.
  if (NeedsClearing(form.clearing, list.count, state.previous_count)) ClearListBoxes(ui, state);
  state.previous_count = list.count;
  state.shown = true;

  const BrowseShape shape = ShapeOf(form, list.count);
  ShowTitles(ui, list, shape.titles);
  if (shape.single_column) return BrowseOneColumn(ui, list);
  return BrowseGrid(ui, form, list, shape, start_line);
}

void DrawTeamBoxes(Ui& ui, const BrowserForm& form, const TeamTable& teams) {
  const GridLayout& menu = form.team_menu;
  // The clamp keeps the colour index within 1 to 7: a form value of 0 uses entry 1, and 9 uses
  // entry 7.
  const int colour = ui.colours[static_cast<std::size_t>(std::clamp(form.team_box_colour, 1, 7))];
  for (int c = 0; c < menu.column_count; ++c) {
    DrawBox(ui.m.screen, menu.top_row, menu.origins[static_cast<std::size_t>(c)],
            form.team_box_width, menu.rows_per_column, colour, /*joined=*/c > 0);
  }
  ListGridItems(ui, menu, TeamMenuTexts(teams, menu));
}

GridStep ChooseRealTeam(Ui& ui, const BrowserForm& form, const TeamTable& teams,
                        std::string_view question) {
  DrawTeamBoxes(ui, form, teams);
  ClearRow(ui);
  ShowPrompt(ui, question.empty() ? std::string_view(form.team_question) : question);
  GridMenu menu;
  menu.layout = form.team_menu;
  menu.keys = form.keys;
  // Changes only this menu's copy of the keys; the form keeps its own for BrowseGrid.
  menu.keys.end_keys = {};  // the list keys belong to the player lists
  menu.texts = TeamMenuTexts(teams, form.team_menu);
  menu.statistics = form.statistics;
  return ColumnSelect(ui, menu);  // slot k is team k
}

}  // namespace zolp
