// Pages of a player list: a list of more than 60 lines is shown 60 lines at
// a time, and PgUp and PgDn (or Tab) move between pages.
//
// A page is lines first .. last of the list. The first page is 1-60. PgDn
// moves 60 lines on, but never past the end: a page that would reach the end
// becomes the last 60 lines, so the last page always holds 60 lines and may
// overlap the one before. PgUp moves 60 lines back, and from any page that
// starts within the first 61 lines it goes to 1-60. PgUp on the first page
// and PgDn on the last show the same page again. With 150 lines: 1-60, PgDn
// 61-120, PgDn 91-150, PgUp 31-90, PgUp 1-60.
//
// Each page of a paged list shows one of three messages on the prompt row:
// 1 on the first page, 2 on the last, 3 in between (a page reached by PgDn
// that is not the end, or by PgUp that is not the start). A list of 60 lines
// or fewer is one page without a message; the paging keys leave it alone.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "browser/player_list.h"

namespace zolp {

inline constexpr int kPageLines = 60;
inline constexpr int kRowsPerListColumn = 20;

/// One page of a list.
struct Page {
  int first = 1;    ///< first line of the page
  int last = 0;     ///< last line (0 for an empty list)
  int message = 0;  ///< paging message code 1-3; 0 for a list that is not paged
  int lines() const { return last - first + 1; }
  bool operator==(const Page&) const = default;
};

enum class PageTurn { kBack, kForward };  ///< PgUp; PgDn or Tab

/// True when a list of this many lines is shown in pages.
constexpr bool IsPaged(int line_count) {
  return line_count > kPageLines;
}

/// The page a list of `line_count` lines is shown on first.
Page FirstPage(int line_count);
/// The page after PgUp (kBack) or PgDn/Tab (kForward).
Page TurnPage(const Page& page, int line_count, PageTurn turn);
/// The first page that PgDn from the first page reaches holding `line`
/// (the first page for a line outside the list).
Page PageHolding(int line, int line_count);

/// The text of a paging message code; empty for 0. The last page's message
/// calls the earlier players alphabetic, or the best when the list is
/// sorted by points (`best_first`).
std::string_view PagingMessage(int code, bool best_first = false);

/// The slot texts of a page: slot k holds line first + k - 1 and is 20 blanks
/// past the page's end. Column c of the grid shows slots 20c - 19 .. 20c.
std::array<std::string, kPageLines> PageTexts(const PlayerList& list, const Page& page);

/// The player of slot k of a page; 0 for a blank slot.
int PlayerOfSlot(const PlayerList& list, const Page& page, int slot);

}  // namespace zolp
