// The slot texts of PICKSHOP's player lists, the scoring rules screen and
// the printout menu.
#include "pickshop/reviews.h"

#include <array>
#include <string_view>

#include "common/messages.h"
#include "gamedata/scoring_rules.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

// Writes "-" and `code` over `width` columns of `text` from `column`; a code
// shorter than the overlay leaves blanks, so no letter of the name shows
// through it.
void Overlay(std::string& text, int column, std::string_view code, std::size_t width) {
  std::string piece = "-" + std::string(code);
  // Cut or padded to exactly `width`, the piece replaces as many characters as it has, so the text
  // keeps its length. Columns count from 1: column 17 with width 4 covers indices 16 to 19, the
  // end of a 20-character slot.
  piece.resize(width, ' ');
  text.replace(static_cast<std::size_t>(column - 1), width, piece);
}

// Matches the capital letter `upper` in either case: for 'P' the second test is 80 - 65 + 97 =
// 112, 'p'. An extended key does not match, whatever its `ch` holds.
bool IsKey(const Key& k, char upper) {
  return !k.extended() && (k.ch == upper || k.ch == upper - 'A' + 'a');
}

}  // namespace

std::string SlotText(const DraftState& draft, const DisplaySwitches& display, int entry,
                     bool by_position) {
  if (!draft.pool.Holds(entry)) return std::string(kNameWidth, ' ');
  const PlayerRecord& record = draft.pool.Entry(entry);
  std::string text = record.name;
  // Padding or cutting comes first, so that the overlays below have columns to replace even in a
  // short name.
  text.resize(kNameWidth, ' ');
  if (display.prices && !by_position) {
    // A price past three digits (POOLFIX takes four) shows as 999.
    const long price = record.bid_price <= 0     ? 0
                       : record.bid_price >= 999 ? 999
                                                 : static_cast<long>(record.bid_price);
    std::string tag = "$" + RightAligned(std::to_string(price), 3) + "/";
    // One digit keeps the tag at six characters, columns 15-20: price 32 and tier 1 give "$ 32/1",
    // and a tier of 12 would show as 2.
    tag += record.draft_tier > 0 ? static_cast<char>('0' + record.draft_tier % 10) : ' ';
    text.replace(14, tag.size(), tag);
    if (display.real_team_codes) Overlay(text, 11, draft.teams.Code(record.real_team), 4);
    return text;
  }
  // Points keep columns 17-20. With both switches on, the code moves to 13-16 and the position to
  // 10-12; otherwise the position takes 14-16, just left of whichever overlay stands at 17.
  const bool both = display.points && display.real_team_codes;
  if (display.points) Overlay(text, 17, record.points_text, 4);
  if (display.real_team_codes) Overlay(text, both ? 13 : 17, draft.teams.Code(record.real_team), 4);
  if (by_position) Overlay(text, both ? 10 : 14, draft.positions.Code(record.position), 3);
  return text;
}

void ShowScoringRules(Ui& ui) {
  Screen& s = ui.m.screen;
  s.Clear();
  int row = 1;
  auto put = [&](std::string_view line) { s.PutText(row++, 1, line, kNormal); };
  for (std::string_view line : {"Here is a review of the scoring system used for baseball.", "",
                                "The scoring rules are:", ""}) {
    put(line);
  }
  for (std::string_view line : kPitcherRuleLines) put(line);
  put("");
  // Fixed text, separate from the rule lines: 24 x 10 = 240, and 6.00 - 2.64 = 3.36 gives 336. A
  // changed rule needs its example changed too.
  put("   For Example - Kranz (24 W, 193 Ks, 2.64 ERA) = 240+193+336= 769 points");
  put("");
  put("");
  for (std::string_view line : kHitterRuleLines) put(line);
  put("");
  put("   For Example - Pelke (128/215/59/2/.362) = 128+215+59+2+362= 766 points");
  PromptAt(ui, 24, ui.key_prompt);
  WaitKey(ui);
  s.Clear();
}

void PrintoutMenu(Ui& ui, const DraftState& draft, const DisplaySwitches& display,
                  const std::string& user_team_name, int last_round) {
  for (;;) {
    ui.m.screen.Clear();
    const std::optional<OutputTarget> target = ChooseOutput(ui);
    ui.m.screen.Clear();
    if (!target) return;
    bool by_position = false;
    if (target->kind == OutputKind::kScreen) {
      PromptAt(ui, 24, "Do you want a printout by (R)ound or (P)osition [or Esc for none] ");
      const Key k = WaitKey(ui);
      // Escape here leaves the whole menu; a key other than P or p means by round.
      if (IsEscape(k)) return;
      by_position = IsKey(k, 'P');
    }
    if (by_position) {
      // This review takes no target: it is reached only for the screen, so other output goes by
      // round.
      ReviewByPosition(ui, draft, display, last_round);
    } else {
      ReviewByRound(ui, draft, user_team_name, *target, last_round);
    }
    PromptAt(ui, 24, "Do you want another printout (Y/N) ");
    // Only N or n ends the loop; another key leads back to the output question.
    if (IsKey(WaitKey(ui), 'N')) return;
  }
}

}  // namespace zolp
