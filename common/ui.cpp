/*
 * Fills the shared list behind one blank slot, so items and marks are one longer than count.
 */
#include "common/ui.h"

namespace zolp {

void Ui::SetItems(const std::vector<std::string>& texts) {
  list.items.assign(1, "");
  list.items.insert(list.items.end(), texts.begin(), texts.end());
  list.count = static_cast<int>(texts.size());
  list.marks.assign(texts.size() + 1, false);
}

}  // namespace zolp
