// The texts of POOLFIX's screens that depend on the editor's state.
#pragma once

#include <string>
#include <string_view>

#include "poolfix/browser/player_list.h"

namespace zolp {

/// How the main screen finds players: by fantasy position (at start) or by
/// real team.
enum class SearchMode { kPosition, kTeam };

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

/// The function-key bar of the prompt row: F2 offers the other search, F3
/// and F4 the opposite of each display's state.
std::string KeyBarText(SearchMode mode, DisplayFlags flags);

/// The command line of a player's menu: (A)ctivate for an inactive player,
/// Make (I)nactive for an active one.
std::string CommandLineText(bool inactive);

/// The bid price question, with the price as a number in running text.
std::string BidQuestionText(int price);

/// The note at row 1, column 59 after a new price: the answer as typed.
std::string NewPriceText(std::string_view answer);

}  // namespace zolp
