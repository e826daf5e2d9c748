/*
 * Composes the editor's key bar, prompts and notices from the values passed in; nothing is drawn
 * or stored here. Where a text depends on a state, it names what the key will do next, so a tag
 * that is on is offered as "Hide".
 */
#include "poolfix/editor_texts.h"

#include "common/number_text.h"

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

// AskBidPrice puts the typing position right after the last character, so the length of this text
// decides where the answer appears.
std::string BidQuestionText(double price) {
  return "Recommended price: " + DecimalText(price) + " Enter new price or ENTER";
}

// The answer is shown as typed, not reformatted. These 11 characters and an answer of up to 9 fill
// the 20 columns the caller has cleared.
std::string NewPriceText(std::string_view answer) {
  return "New Price: " + std::string(answer);
}

std::string PriceRefusedText(double old_price) {
  return "A bid price must fit in 4 characters (-999 to 9999) - the price stays" +
         DecimalText(old_price);
}

std::string MisalignedLineText(int line) {
  return "MASTER.S90 line" + NumberText(line) +
         " is not a whole player record (80 characters and CR LF)";
}

std::string NotWrittenText(int line) {
  return "MASTER.S90 line" + NumberText(line) + " is no longer a whole record - not changed";
}

}  // namespace zolp
