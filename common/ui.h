// The settings and result flags the shared screen routines work with: one set
// per program, set by the calling screen before a call and read after it.
// Routines that answer a question return the answer; a flag is kept here only
// where a later routine reads it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/grid.h"
#include "platform/machine.h"

namespace zolp {

inline constexpr const char* kKeyPrompt = "Hit any key to continue";

/// Outline colours of the boxes, entries 1-7 (entry 0 unused). Entries 1-4
/// are the four Working Boxes; 5-7 are kept for the colour file only.
using ColourTable = std::array<int, 8>;

struct Ui {
  explicit Ui(Machine& machine) : m(machine) {}

  Machine& m;

  // Rows.
  int message_row = 24;
  int prompt_row = 25;
  std::string key_prompt = kKeyPrompt;

  /// The current box or field: inner top row, left column, width, lines.
  struct Box {
    int top = 1, left = 2, width = 1, lines = 1;
  } box;

  /// The current list, items numbered from 1 (index 0 unused).
  struct List {
    int count = 0;
    std::vector<std::string> items{""};
    std::vector<bool> marks{false};  ///< selection marks
    int start_item = 1;
    bool single_selection = true;
    bool item_prefix = true;
    bool highlight_marks = false;
  } list;

  /// Field editing.
  struct Field {
    bool uppercase = false;    ///< letters typed become capitals
    bool form_mode = false;    ///< Up and Down leave the field (a form of several fields)
    bool keep_cursor = false;  ///< the next message leaves the cursor where it is
  } field;

  /// What the last menu, field or key wait ended with; each routine clears
  /// the flags it sets when it starts.
  struct Results {
    bool esc = false;
    bool tab = false;
    bool pgup = false;  ///< PgUp ended a grid menu
    bool pgdn = false;  ///< PgDn ended a grid menu
    bool up = false;
    std::array<bool, 11> function_keys{};  ///< entries 1-10 for F1-F10
    bool function_key_end = false;
    int chosen_index = 0;
    std::string chosen_text;
    Key last_key;
  } result;

  /// The grid menu (ColumnSelect): where its slots lie, the keys of the
  /// program's form, and the statistics display of PICKSHOP's player lists.
  struct Grid {
    GridLayout layout;
    GridKeys keys;
    bool statistics = false;  ///< the statistics display is on (F10 flips it in PICKSHOP's form)
    /// While the statistics display is on, called with the slot under the
    /// pointer before each key is awaited; the browser sets it for its lists.
    std::function<void(int slot)> show_statistics;
  } grid;

  /// Help viewer.
  struct Help {
    std::string file_name = "KVX.HLP";
    bool showing = false;
  } help;

  /// Directory listing: the pattern last listed.
  struct Listing {
    std::string pattern;
  } listing;

  /// Output direction: the target of the last successful choice, and the
  /// files of this run that no report may replace besides the suite's fixed
  /// ones (the draft being played or reported on), set by the program once
  /// it knows them.
  struct Output {
    std::string last_target;
    std::vector<std::string> own_files;
  } output;

  ColourTable colours{0, 7, 7, 7, 7, 7, 7, 7};

  /// Loads a list: texts become items 1..n and every mark is cleared.
  void SetItems(const std::vector<std::string>& texts);
  void ClearFunctionKeys() {
    result.function_keys.fill(false);
    result.function_key_end = false;
  }
};

}  // namespace zolp
