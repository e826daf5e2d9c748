#include "poolfix/editor_texts.h"

namespace zolp {

namespace {

std::string_view ShowOrHide(bool shown) {
  return shown ? "Hide" : "Show";
}

}  // namespace

std::string KeyBarText(SearchMode mode, DisplayFlags flags) {
  std::string bar = "F1-Help F2-Find Player by ";
  bar += mode == SearchMode::kTeam ? "Position" : "Real Team";
  bar += " F3-";
  bar += ShowOrHide(flags.new_position);
  bar += " New Position F4-";
  bar += ShowOrHide(flags.bid_price);
  bar += " Bid Price";
  return bar;
}

std::string CommandLineText(bool inactive) {
  return std::string("Edit (R)eal Team, (P)osition, ") +
         (inactive ? "(A)ctivate" : "Make (I)nactive") + ", edit (B)id price, or ESCape";
}

std::string BidQuestionText(int price) {
  std::string number = price < 0 ? std::to_string(price) : " " + std::to_string(price);
  return "Recommended price: " + number + " Enter new price or ENTER";
}

std::string NewPriceText(std::string_view answer) {
  return "New Price: " + std::string(answer);
}

}  // namespace zolp
