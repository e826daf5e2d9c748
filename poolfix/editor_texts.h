// The texts of POOLFIX's screens that depend on the editor's state.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "browser/player_list.h"

namespace zolp {

/// How the main screen finds players: by fantasy position (at start) or by
/// real team.
enum class SearchMode { kPosition, kTeam };

inline constexpr std::string_view kSetupPrompt = "Enter the setup file name of this pool";
/// Follows the name of a missing team file or data base.
inline constexpr std::string_view kMustBeOnDisk =
    " must be on the disk (in this directory) - hit a key to continue";
inline constexpr std::string_view kPositionSearchPrompt =
    "Select POSITION by moving the arrow and pressing the space bar";
inline constexpr std::string_view kTeamSearchPrompt =
    "Select the TEAM by moving the arrows and pressing the space bar";
inline constexpr std::string_view kCommandHelp =
    "Enter the letter corresponding to your choice or Escape when you are done.";
inline constexpr std::string_view kNoPositionChanges =
    "This version does not support position changes - ";
inline constexpr std::string_view kFinishQuestion =
    "You pressed the Escape key. Are you finished making changes? (Y/N) ";

/// One function key of the main screen: its part of the key bar, and what
/// it does. F2 turns to the other search at once; F3 and F4 flip a display
/// the next time the bar is drawn.
struct EditorKey {
  int key;
  std::string (*label)(SearchMode mode, DisplayFlags flags);
  bool other_search = false;              ///< the key turns to the other search
  bool DisplayFlags::*display = nullptr;  ///< the display the key flips, if any
};

/// The main screen's function keys, in the order of the key bar.
std::span<const EditorKey> EditorKeys();

/// The row of function key `key` (2-10), or nothing when the key has none.
const EditorKey* EditorKeyOf(int key);

/// The function-key bar of the prompt row: the labels of EditorKeys, one
/// blank between them; F2 offers the other search, F3 and F4 the opposite
/// of each display's state.
std::string KeyBarText(SearchMode mode, DisplayFlags flags);

/// The command line of a player's menu: (A)ctivate for an inactive player,
/// Make (I)nactive for an active one.
std::string CommandLineText(bool inactive);

/// The bid price question, with the price as a number in running text.
std::string BidQuestionText(double price);

/// The note at row 1, column 59 after a new price: the answer as typed.
std::string NewPriceText(std::string_view answer);

/// The notice for a price that does not fit the 4 columns of the record.
std::string PriceRefusedText(double old_price);
/// The notice for an answer that is not a plain number ("1,000", "7x").
std::string PriceNotANumberText(double old_price);

/// The two rows of the notice for a data base `base_name` that is not whole
/// records: which line is wrong, and that nothing can be changed.
std::string MisalignedLineText(std::string_view base_name, int line);
std::string NothingChangedText(std::string_view base_name);

/// The notice for a record that is no longer whole when it is to be written
/// (the data base was changed by another program meanwhile).
std::string NotWrittenText(std::string_view base_name, int line);
/// The notice for a record that holds another player when it is to be
/// written (the lines were reordered by another program meanwhile).
std::string OtherPlayerText(std::string_view base_name, int line);

}  // namespace zolp
