// Tests only: the forms of the player browser that its tests run, as the
// two programs fill them.
#pragma once

#include "browser/browser_form.h"

namespace zolp::testing_browser {

/// PICKSHOP's settings of the form (its lists, keys and clearing), without
/// its team menu and line texts.
inline BrowserForm PickshopSettings() {
  BrowserForm form;
  form.single_column_short_lists = false;
  form.always_three_columns = true;
  form.keys = GridKeys{PointerRule::kKeepOffBlank, false, true, {}};
  form.clearing = ClearRule::kWhenNotLonger;
  return form;
}

}  // namespace zolp::testing_browser
