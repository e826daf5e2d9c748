// The two forms of the player browser and the grid menus around it.
//
// POOLFIX and PICKSHOP carry the same browser; their forms differ in a few
// points, gathered in BrowserForm and filled in by each program's screens:
//
//   point                    POOLFIX                     PICKSHOP
//   lists of 1-20 lines      one column, plain pointer   the grid, like longer lists
//                            menu
//   grid columns             3 over 40 lines, else 2     always 3
//   pointer                  may stand on blank slots    kept on items
//   Tab in a grid menu       ends it (like PgDn)         ignored
//   F10 in a grid menu       ends it                     flips the statistics display
//   clearing of the columns  new list shorter than the   new list not longer than the
//                            one shown before            one shown before
//   real-team menu           2 columns of 13 codes at    3 columns of codes at 14, 19,
//                            2 and 7 from row 9, both    24 by league: 27 slots of 9
//                            leagues                     rows from row 13, 15 of 5 from
//                                                        17, 12 of 4 from 18
//   lines                    FormatPlayerLine            PICKSHOP's own
//
// The list grid is top row 3, 20 rows per column, pointer origins 13, 36 and
// 59 (text at 14, 37, 60, 20 characters wide); the list title stands at row 1,
// column 14, and also at 37 for a grid and at 60 over 40 lines.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/paging.h"
#include "common/grid.h"
#include "gamedata/team_file.h"

namespace zolp {

/// When the browser blanks the list columns before it shows a new list.
enum class ClearRule {
  kWhenShorter,    ///< POOLFIX: the new list is shorter than the one before
  kWhenNotLonger,  ///< PICKSHOP: the new list is shorter or as long
};

/// One program's form of the browser.
struct BrowserForm {
  bool single_column_short_lists = true;  ///< lists of up to 20 lines in a one-column menu
  bool always_three_columns = false;      ///< the grid always has three columns
  GridKeys keys;                          ///< pointer rule, Tab, F10
  ClearRule clearing = ClearRule::kWhenShorter;
  GridLayout team_menu;     ///< the real-team menu's grid, item count included
  int team_box_width = 4;   ///< inner width of each real-team box, from the origin on
  int team_box_colour = 4;  ///< the ColourTable entry of the real-team boxes' outline
  /// The real-team question when the user picks a team to list; POOLFIX's
  /// question for a player's new team is NewTeamQuestion.
  std::string team_question;
  /// The 20-character line of a player (entry number).
  std::function<std::string(int player)> format_line;
  /// With the statistics display on, called with the player under the
  /// pointer (0 on a blank slot) before each key of the browser is awaited.
  std::function<void(int player)> show_statistics;
  /// The statistics display switch that F10 flips in the grid menus
  /// (PICKSHOP's lives in its DisplaySwitches), or none.
  bool* statistics = nullptr;
};

inline constexpr std::array<int, 3> kListOrigins{13, 36, 59};
inline constexpr std::array<int, 3> kListTitleColumns{14, 37, 60};
inline constexpr int kListTopRow = 3;

inline constexpr std::string_view kPoolfixTeamQuestion =
    "Select the real team to select from or Esc (back up)";
inline constexpr std::string_view kPickshopTeamQuestion =
    "Select the real team to work on or Esc (back up)";

/// POOLFIX's form: the defaults above, its real-team menu for the teams
/// read and its question.
BrowserForm PoolfixBrowserForm(int teams_read);

/// POOLFIX's question for a player's new team: the first 17 characters of
/// his name as listed (marker included).
std::string NewTeamQuestion(std::string_view marked_name);

/// How a list of `line_count` lines is shown.
struct BrowseShape {
  bool single_column = false;  ///< the one-column menu of short lists
  int columns = 1;             ///< list columns (1 for the single column)
  int titles = 1;              ///< copies of the title at 14, 37, 60
  bool operator==(const BrowseShape&) const = default;
};
BrowseShape ShapeOf(const BrowserForm& form, int line_count);

/// The grid of one page of a list: item count = the lines of that page.
GridLayout ListGrid(const BrowseShape& shape, const Page& page);

/// Whether the list columns are blanked before a list of `line_count` lines,
/// the previous browse having shown `previous_count` (0 at start).
bool NeedsClearing(ClearRule rule, int line_count, int previous_count);

/// POOLFIX's positions menu: two columns of four codes (SP RP C 1B | 2B 3B
/// SS OF), top row 3, origins 2 and 6.
GridLayout PositionsMenu();

/// POOLFIX's real-team menu: 13 rows from row 9, two columns at origins 2
/// and 7, always both leagues. Only the 26 slots on screen take items, so a
/// team file of more than 26 lines offers its first 26 teams.
GridLayout PoolfixTeamMenu(int teams_read);

/// PICKSHOP's real-team menu for its league choice (three columns at 14, 19
/// and 24); the item count is the teams in play, at most the menu's slots.
GridLayout PickshopTeamMenu(LeagueChoice choice, int teams_in_play);

/// The slot texts of a real-team menu: slot k is the code of team k, three
/// blanks past the item count.
std::vector<std::string> TeamMenuTexts(const TeamTable& teams, const GridLayout& menu);

}  // namespace zolp
