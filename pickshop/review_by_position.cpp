// The review of each side's picks by position, in the three list boxes of
// the draft screen: first the user's team, then the computer's.
//
// The 60 slots of the boxes (20 a box, top to bottom) are shared out in
// position order, each position a run as long as the draft's players per
// position: with the usual ones starting pitchers 1-10, relief pitchers
// 11-15, catchers 16-20 (the first box: pitchers and catchers), first, second
// and third base and shortstop 21-40 (the infielders), outfielders 41-60. A
// side's picks fill the runs of their positions in the order they were made.
#include <array>

#include "browser/browser_form.h"
#include "common/colours.h"
#include "common/messages.h"
#include "pickshop/reviews.h"

namespace zolp {
namespace {

constexpr int kSlotsPerBox = 20;
constexpr int kBoxWidth = 21;
constexpr int kSlots = 3 * kSlotsPerBox;
constexpr int kHeadingClearColumn = 13;
constexpr int kHeadingClearWidth = 66;

using Slots = std::array<std::string, kSlots + 1>;  // [1]..[60]

Slots SlotsOfTeam(const DraftState& draft, const DisplaySwitches& display, int team,
                  int last_round) {
  Slots slots;
  slots.fill(std::string(kNameWidth, ' '));
  // The runs follow the draft's own players per position (its header), which
  // add up to its rounds, so every pick has a slot.
  const auto& quota = draft.header.per_position;
  std::array<int, kPositionCount + 1> first{}, used{};
  int next = 1;
  for (int p = 1; p <= kPositionCount; ++p) {
    first[static_cast<std::size_t>(p)] = next;
    next += quota[static_cast<std::size_t>(p)];
  }
  for (int round = 1; round <= std::min(last_round, kMaxRounds); ++round) {
    const int entry = draft.pick[static_cast<std::size_t>(team)][static_cast<std::size_t>(round)];
    if (entry == 0) continue;
    const int p = draft.pool.Entry(entry).position;
    if (p < 1 || p > kPositionCount) continue;  // a free agent of no known position
    const auto at = static_cast<std::size_t>(p);
    if (used[at] >= quota[at]) continue;
    const int slot = first[at] + used[at]++;
    if (slot <= kSlots)
      slots[static_cast<std::size_t>(slot)] = SlotText(draft, display, entry, true);
  }
  return slots;
}

void ShowSlots(Ui& ui, const Slots& slots) {
  for (int k = 1; k <= kSlots; ++k) {
    const int box = (k - 1) / kSlotsPerBox;
    ui.m.screen.PutText(kListTopRow + (k - 1) % kSlotsPerBox,
                        kListOrigins[static_cast<std::size_t>(box)],
                        " " + slots[static_cast<std::size_t>(k)], kNormal);
  }
}

}  // namespace

void ReviewByPosition(Ui& ui, const DraftState& draft, const DisplaySwitches& display,
                      int last_round) {
  Screen& s = ui.m.screen;
  s.PutText(1, kHeadingClearColumn, std::string(kHeadingClearWidth, ' '), kNormal);
  for (std::size_t c = 0; c < kListOrigins.size(); ++c) {
    DrawBox(s, kListTopRow, kListOrigins[c], kBoxWidth, kSlotsPerBox, ui.colours[2 + c]);
  }
  s.PutText(1, kListOrigins[0], "Pitchers and Catchers", kNormal);
  s.PutText(1, kListOrigins[1], "Infielders", kNormal);
  // Outside the National League the outfielders share position 8 with the
  // designated hitters.
  s.PutText(1, kListOrigins[2],
            DraftIncludesAmericanLeague(draft.league) ? "Outfielders/DHs" : "Outfielders", kNormal);
  ShowSlots(ui, SlotsOfTeam(draft, display, 1, last_round));
  PromptAt(ui, 24, "This shows your picks by position - hit a key to continue");
  WaitKey(ui);
  ShowSlots(ui, SlotsOfTeam(draft, display, 2, last_round));
  PromptAt(ui, 24, "This shows my picks by position - hit a key to continue");
  WaitKey(ui);
}

}  // namespace zolp
