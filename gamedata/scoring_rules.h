// The scoring rules in the words of the rules screens (HOMEBASE's sample
// rules and PICKSHOP's review of the scoring system): each screen puts its
// own example under each block.
#pragma once

#include <array>
#include <string_view>

namespace zolp {

inline constexpr std::array<std::string_view, 5> kPitcherRuleLines{
    "   Pitchers - 10 points for each win ",
    "               5 points for each save",
    "               1 point for each strikeout",
    "               1 point for each .01 ERA below 6.00 (3.55 ERA=245 points)(*)",
    "                 (*) minimum 54 innings or 20 appearances",
};

inline constexpr std::array<std::string_view, 6> kHitterRuleLines{
    "   Hitters  -  1 point for each run scored",
    "               1 point for each hit",
    "               1 point for each run batted in",
    "               1 point for each stolen base",
    "               1 point for every .001 of average (*)",
    "                 (*) minimum 100 at bats",
};

}  // namespace zolp
