/*
 * Composes the wording of the editor's prompts, key bar and notices from values its callers pass
 * in, and keeps no changing state. One constant table gives a function key both its label and its
 * effect: ShowKeyBar first flips the flags through the rows, then has KeyBarText word the same
 * rows from the new flags. The menus look keys up in that table through EditorKeyOf.
 */
#include "poolfix/editor_texts.h"

#include "platform/number_text.h"

namespace zolp {

namespace {

// The word says what the key will do next, so a display that is on gives "Hide".
std::string_view ShowOrHide(bool shown) {
  return shown ? "Hide" : "Show";
}

// The end of a refusal: the price kept, one blank before it whatever its
// sign ("stays 5", "stays -5").
std::string PriceStays(double old_price) {
  std::string price = DecimalText(old_price);
  if (price[0] == ' ') price.erase(0, 1);
  return " - the price stays " + price;
}

}  // namespace

constexpr EditorKey kEditorKeys[] = {
    {1, [](SearchMode, DisplayFlags) { return std::string("F1-Help"); }},
    {2,
     [](SearchMode mode, DisplayFlags) {
       return std::string("F2-Find Player by ") +
              (mode == SearchMode::kTeam ? "Position" : "Real Team");
     },
     /*other_search=*/true},
    {3,
     [](SearchMode, DisplayFlags flags) {
       return "F3-" + std::string(ShowOrHide(flags.new_position)) + " New Position";
     },
     false, &DisplayFlags::new_position},
    {4,
     [](SearchMode, DisplayFlags flags) {
       return "F4-" + std::string(ShowOrHide(flags.bid_price)) + " Bid Price";
     },
     false, &DisplayFlags::bid_price},
};

std::span<const EditorKey> EditorKeys() {
  return kEditorKeys;
}

const EditorKey* EditorKeyOf(int key) {
  for (const EditorKey& row : kEditorKeys) {
    // Key 1 has a row for its label alone, so looking it up gives null, as 0 (no function key)
    // does.
    if (row.key == key && key >= 2) return &row;
  }
  return nullptr;
}

std::string KeyBarText(SearchMode mode, DisplayFlags flags) {
  std::string bar;
  for (const EditorKey& row : kEditorKeys) {
    if (!bar.empty()) bar += ' ';
    bar += row.label(mode, flags);
  }
  return bar;
}

std::string CommandLineText(bool inactive) {
  // CommandOfKey must be given the same flag, or the letter offered here would be ignored.
  return std::string("Edit (R)eal Team, (P)osition, ") +
         (inactive ? "(A)ctivate" : "Make (I)nactive") + ", edit (B)id price, or ESCape";
}

std::string BidQuestionText(double price) {
  // AskBidPrice puts the cursor straight after this text, so its length sets where the answer is
  // typed.
  return "Recommended price: " + DecimalText(price) + " Enter new price or ENTER";
}

std::string NewPriceText(std::string_view answer) {
  return "New Price: " + std::string(answer);
}

std::string PriceRefusedText(double old_price) {
  return "A bid price must fit in 4 characters (-999 to 9999)" + PriceStays(old_price);
}

std::string PriceNotANumberText(double old_price) {
  return "A bid price is a plain number, such as 25 or 12.5" + PriceStays(old_price);
}

std::string MisalignedLineText(std::string_view base_name, int line) {
  // No blank is written after "line": NumberText is relied on to lead a positive number with one.
  return std::string(base_name) + " line" + NumberText(line) +
         " is not a whole player record (80 characters and CR LF)";
}

std::string NothingChangedText(std::string_view base_name) {
  return "Nothing can be changed until a good copy of " + std::string(base_name) + " is put back.";
}

std::string NotWrittenText(std::string_view base_name, int line) {
  return std::string(base_name) + " line" + NumberText(line) +
         " is no longer a whole record - not changed";
}

std::string OtherPlayerText(std::string_view base_name, int line) {
  return std::string(base_name) + " line" + NumberText(line) +
         " now holds another player - not changed";
}

}  // namespace zolp
