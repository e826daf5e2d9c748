// The grid pointer menu behind the player browser, the real-team menu and
// POOLFIX's positions menu: up to three columns of slots on the screen, a
// pointer (character 16) left of the slot texts, and the keys that move it.
//
// Slots are numbered from 1 down the first column, then down the next:
// slot k lies in column (k - 1) / rows + 1 on row top + (k - 1) % rows. The
// pointer stands in the column's origin; the slot's text starts one column to
// the right. Slots 1 .. item count hold items, the others are blank.
//
// The menu itself is a loop on the screen: it waits for a key, hands it to
// StepGrid, redraws the pointer where StepGrid left it, and acts on the step's
// outcome. Everything the keys decide is here, without a screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace zolp {

/// Where the slots of one grid menu lie.
struct GridLayout {
  int top_row = 3;                         ///< screen row of the first slot of every column
  int rows_per_column = 20;                ///< slots per column
  int column_count = 3;                    ///< columns the pointer may visit, 1-3
  std::array<int, 3> origins{13, 36, 59};  ///< screen column of the pointer in columns 1-3
  int item_count = 0;                      ///< slots 1 .. item_count hold items

  int slots() const { return rows_per_column * column_count; }
  bool operator==(const GridLayout&) const = default;
};

/// The pointer: its column number (from 1) and its screen row. Every menu
/// starts with the pointer on slot 1.
struct GridPointer {
  int column = 1;
  int row = 0;
  bool operator==(const GridPointer&) const = default;
};

/// The pointer on slot 1 (column 1, top row).
GridPointer FirstSlot(const GridLayout& layout);
/// The slot under the pointer.
int SlotAt(const GridLayout& layout, GridPointer pointer);
/// Where the pointer stands on `slot` (from 1).
GridPointer PointerAt(const GridLayout& layout, int slot);
/// The screen column of the pointer (the origin of its column); the slot's
/// text starts one column further right.
int PointerScreenColumn(const GridLayout& layout, GridPointer pointer);
/// True when `slot` is one of slots 1 .. item count.
bool HoldsItem(const GridLayout& layout, int slot);

/// How the pointer treats blank slots. POOLFIX lets it stand on them (the
/// space bar there then chooses nothing); PICKSHOP keeps it on items.
enum class PointerRule { kMayStandOnBlank, kKeepOffBlank };

/// The pointer after an arrow key (scan code Up, Down, Left or Right); any
/// other code leaves it where it is.
///   Up, Down: one row, wrapping from the top row to the last row of the same
///     column and back. With kKeepOffBlank the move is refused when the row it
///     would land on is blank.
///   Left: to the previous column, same row, unless in column 1.
///   Right: to the next column, same row, unless in the last column; with
///     kKeepOffBlank only when that slot holds an item.
GridPointer MovePointer(const GridLayout& layout, PointerRule rule, GridPointer pointer,
                        std::uint8_t scan);

/// Letter search: the first item after slot `from` whose text begins with `c`
/// (a-z counts as A-Z), else the first such item from slot 1 up to `from`
/// itself; 0 when no item matches. `texts[k - 1]` is the text of slot k; slots
/// without a text, and blank slots, never match.
int FindByLetter(const GridLayout& layout, std::span<const std::string> texts, int from, char c);

/// The keys that differ between the two programs' grid menus.
struct GridKeys {
  PointerRule pointer = PointerRule::kMayStandOnBlank;
  bool tab_ends = true;               ///< POOLFIX: Tab ends the menu; PICKSHOP ignores it
  bool f10_flips_statistics = false;  ///< PICKSHOP: F10 flips the statistics display
  /// Characters outside the letter jump (codes below 48) that end the menu
  /// for the caller to act on (PICKSHOP's list keys); none by default.
  std::string_view end_keys;
};

/// What one key did to a grid menu.
enum class GridOutcome {
  kContinue,        ///< wait for the next key (the pointer may have moved)
  kHelp,            ///< F1: show the help file, then continue
  kFlipStatistics,  ///< F10 in PICKSHOP's form: flip the statistics display, continue
  kSpace,           ///< space bar on `slot` (ends the menu in single-selection mode)
  kEscape,          ///< the menu ends (the Esc flag)
  kTab,             ///< the menu ends (the Tab flag, -1)
  kPgDn,            ///< the menu ends (the Tab flag, 1)
  kPgUp,            ///< the menu ends (the PgUp flag)
  kFunctionKey,     ///< F2-F10 ended the menu; `function_key` says which
  kEndKey,          ///< one of the keys' end keys ended the menu; `end_key` says which
};

struct GridStep {
  GridOutcome outcome = GridOutcome::kContinue;
  int function_key = 0;  ///< 2-10 with kFunctionKey
  int slot = 0;          ///< the slot under the pointer, blank or not (StepGrid: with kSpace only)
  bool chosen = false;   ///< with kSpace: the slot holds an item
  char end_key = 0;      ///< with kEndKey

  /// True unless the menu goes on waiting for keys (kSpace counts as an end:
  /// every menu of the suite runs in single-selection mode).
  bool ends() const;
};

/// The slot the space bar chose when it ended a menu: its number when it
/// holds an item, else 0.
inline int ChosenSlot(const GridStep& end) {
  return end.outcome == GridOutcome::kSpace && end.chosen ? end.slot : 0;
}

/// Applies one key to the menu. `texts` are the slot texts for the letter
/// search (texts[k - 1] for slot k). Keys without a meaning (Enter among
/// them, and codes 74, 76, 78, 79) leave the pointer and continue.
GridStep StepGrid(const GridLayout& layout, const GridKeys& keys,
                  std::span<const std::string> texts, GridPointer& pointer, Key key);

}  // namespace zolp
