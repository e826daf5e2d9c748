#include "common/ui.h"

namespace zolp {

void Ui::SetItems(const std::vector<std::string>& texts) {
  items.assign(1, "");
  items.insert(items.end(), texts.begin(), texts.end());
  item_count = static_cast<int>(texts.size());
  selection_marks.assign(texts.size() + 1, false);
}

}  // namespace zolp
