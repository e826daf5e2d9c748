// The "LAST YEAR" box: a player's figures of last season beside the draft.
//
//   row 12, column 1   the first 11 characters of his name
//   rows 14-21         inside a frame, 9 columns from column 2:
//                        LAST YEAR
//                        ---------
//                        one line per category: its label and the figure
//                        right-aligned in 3 columns (pitchers ERA, Ks, WINs,
//                        SAVEs; hitters AVE., RUNs, HITs, RBIs, SBs, in the
//                        order of the record's categories)
//                        TOTAL- and last year's points as the record holds them
//                      (a pitcher's eighth line is blank)
#include "common/colours.h"
#include "pickshop/reviews.h"
#include "platform/number_text.h"

namespace zolp {
namespace {

constexpr int kBoxTop = 14;
constexpr int kBoxLeft = 2;
constexpr int kBoxWidth = 9;
constexpr int kBoxLines = 8;
constexpr int kNameRow = 12;
constexpr std::size_t kNameShown = 11;

}  // namespace

void ShowLastSeasonBox(Ui& ui, const DraftState& draft, int entry) {
  const PlayerRecord& record = draft.pool.Entry(entry);
  const int kind = StatKind(record.position);
  std::vector<std::string> lines{"LAST YEAR", "---------"};
  for (int k = 1; k <= CategoryCount(record.position); ++k) {
    // A figure of four digits keeps its last three, as the box has room for.
    lines.push_back(std::string(draft.labels.Label(kind, k)) +
                    RightAligned(NumberText(record.category[static_cast<std::size_t>(k - 1)]), 3));
  }
  lines.push_back("TOTAL-" + record.points_text);

  Screen& s = ui.m.screen;
  DrawBox(s, kBoxTop, kBoxLeft, kBoxWidth, kBoxLines, ui.colours[1]);
  for (int i = 0; i < kBoxLines; ++i) {
    std::string line = i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : "";
    line.resize(kBoxWidth, ' ');
    s.PutText(kBoxTop + i, kBoxLeft, line, kNormal);
  }
  std::string name = record.name.substr(0, kNameShown);
  name.resize(kNameShown, ' ');
  s.PutText(kNameRow, 1, name, kNormal);
}

}  // namespace zolp
