/*
 * Turns a program's BrowserForm, a line count and a page into the layouts that the browser draws.
 * ShapeOf fixes the columns and titles first, and ListGrid then puts the page's lines into that
 * shape. The functions keep no state, and the team menus clamp their item counts to the slots they
 * have.
 */
#include "browser/browser_form.h"

#include <algorithm>

namespace zolp {

BrowserForm PoolfixBrowserForm(int teams_read) {
  BrowserForm form;
  form.team_menu = PoolfixTeamMenu(teams_read);
  form.team_question = std::string(kPoolfixTeamQuestion);
  return form;
}

std::string NewTeamQuestion(std::string_view marked_name) {
  return "Select the new real team of " + std::string(marked_name.substr(0, 17)) +
         " or Esc (back up)";
}

BrowseShape ShapeOf(const BrowserForm& form, int line_count) {
  if (form.single_column_short_lists && line_count <= kRowsPerListColumn) {
    return BrowseShape{true, 1, 1};
  }
  // Titles follow the length even where the columns do not: 5 lines with always_three_columns give
  // 3 columns but 2 titles.
  int titles = line_count > 2 * kRowsPerListColumn ? 3 : 2;
  return BrowseShape{false, form.always_three_columns ? 3 : titles, titles};
}

GridLayout ListGrid(const BrowseShape& shape, const Page& page) {
  GridLayout grid;
  grid.top_row = kListTopRow;
  grid.rows_per_column = kRowsPerListColumn;
  grid.column_count = shape.columns;
  grid.origins = kListOrigins;
  grid.item_count = std::max(page.lines(), 0);
  return grid;
}

bool NeedsClearing(ClearRule rule, int line_count, int previous_count) {
  if (rule == ClearRule::kWhenNotLonger) return line_count <= previous_count;
  return line_count < previous_count;
}

GridLayout PositionsMenu() {
  return GridLayout{3, 4, 2, {2, 6, 59}, kPositionCount};
}

GridLayout PoolfixTeamMenu(int teams_read) {
  return GridLayout{9, 13, 2, {2, 7, 12}, std::clamp(teams_read, 0, 26)};
}

GridLayout PickshopTeamMenu(LeagueChoice choice, int teams_in_play) {
  GridLayout menu{13, 9, 3, {14, 19, 24}, 0};
  if (choice == LeagueChoice::kAmerican) {
    menu.top_row = 17;
    menu.rows_per_column = 5;
  } else if (choice == LeagueChoice::kNational) {
    menu.top_row = 18;
    menu.rows_per_column = 4;
  }
  // Clamped last, because slots() depends on the rows chosen above: 27, 15 or 12, with the bottom
  // row at 21 each time.
  menu.item_count = std::clamp(teams_in_play, 0, menu.slots());
  return menu;
}

std::vector<std::string> TeamMenuTexts(const TeamTable& teams, const GridLayout& menu) {
  std::vector<std::string> texts;
  for (int k = 1; k <= menu.slots(); ++k) {
    // Code is asked only for slots that hold a team, so k never passes the item count there.
    texts.push_back(HoldsItem(menu, k) ? std::string(teams.Code(k)) : std::string(3, ' '));
  }
  return texts;
}

}  // namespace zolp
