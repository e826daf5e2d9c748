/*
 * Works out which lines of a list are on the screen and what stands in each slot. A page comes
 * from FirstPage, passes through TurnPage for each paging key, and is then read by PageTexts and
 * PlayerOfSlot, which must get the same page for text and player to agree. No state is kept
 * between calls.
 */
#include "browser/paging.h"

#include <algorithm>

namespace zolp {

Page FirstPage(int line_count) {
  line_count = std::max(line_count, 0);
  if (!IsPaged(line_count)) return Page{1, line_count, 0};
  return Page{1, kPageLines, 1};
}

Page TurnPage(const Page& page, int line_count, PageTurn turn) {
  if (!IsPaged(line_count)) return page;
  Page next = page;
  next.message = 1;
  if (turn == PageTurn::kBack) {
    // Also catches overlapping pages: from 31-90, going back 60 would start at -29.
    if (page.first <= kPageLines + 1) {
      next.first = 1;
      next.last = kPageLines;
    } else {
      next.first -= kPageLines;
      next.last -= kPageLines;
      next.message = 3;
    }
  } else if (page.last + kPageLines >= line_count) {
    // An exact fit lands here too: 120 lines from page 1-60 give 61-120 with message 2, not 3.
    next.first = line_count - kPageLines + 1;
    next.last = line_count;
    next.message = 2;
  } else {
    next.first += kPageLines;
    next.last += kPageLines;
    next.message = 3;
  }
  return next;
}

Page PageHolding(int line, int line_count) {
  Page page = FirstPage(line_count);
  // Must come before the loop: page.last never passes line_count, so a larger line would keep it
  // turning forever.
  if (line < 1 || line > line_count) return page;
  while (page.last < line) page = TurnPage(page, line_count, PageTurn::kForward);
  return page;
}

std::string_view PagingMessage(int code, bool best_first) {
  switch (code) {
    case 1: return "More players available - press PgDn to see more....";
    case 2:
      return best_first ? "Press PgUp to see earlier (best first) players ...."
                        : "Press PgUp to see earlier (alphabetic) players ....";
    case 3: return "More players available - press PgUp/PgDn to see more....";
    default: return {};
  }
}

std::array<std::string, kPageLines> PageTexts(const PlayerList& list, const Page& page) {
  std::array<std::string, kPageLines> texts;
  for (int k = 1; k <= kPageLines; ++k) {
    int n = page.first + k - 1;
    bool on_page = n <= page.last && n >= 1 && n <= list.count;
    texts[static_cast<std::size_t>(k - 1)] =
        on_page ? list.line[static_cast<std::size_t>(n - 1)] : std::string(kListLineWidth, ' ');
  }
  return texts;
}

int PlayerOfSlot(const PlayerList& list, const Page& page, int slot) {
  if (slot < 1 || slot > page.lines()) return 0;
  return list.PlayerOfLine(page.first + slot - 1);
}

}  // namespace zolp
