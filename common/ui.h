// The settings and result flags the shared screen routines work with: one set
// per program, set by the calling screen before a call and read after it.
#pragma once

#include <array>
#include <string>
#include <vector>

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

  // The current box or field: inner top row, left column, width, lines.
  int box_top = 1, box_left = 2, box_width = 1, box_lines = 1;

  // The current list, items numbered from 1 (index 0 unused).
  int item_count = 0;
  std::vector<std::string> items{""};
  std::vector<bool> selection_marks{false};
  int start_item = 1;
  bool single_selection = true;
  bool item_prefix = true;
  bool highlight_marks = false;

  // Field editing.
  bool uppercase_input = false;
  bool form_mode = false;
  bool keep_cursor = false;

  // Results.
  bool esc_flag = false;
  bool tab_flag = false;
  bool up_flag = false;
  std::array<bool, 11> function_key_flags{};  ///< entries 1-10 for F1-F10
  bool function_key_end_flag = false;
  int chosen_index = 0;
  std::string last_chosen_text;
  Key last_key;

  // Help viewer.
  std::string help_file_name = "KVX.HLP";
  bool help_showing = false;

  // File prompts and directory listing.
  bool not_found = false;
  bool abandon = false;
  std::string listing_pattern;
  bool listing_failed = false;

  // Output direction.
  std::string output_target = "SCRN:";
  bool to_screen = false, to_printer = false, to_file = false;
  std::string last_output_target;

  ColourTable colours{0, 7, 7, 7, 7, 7, 7, 7};

  /// Loads a list: texts become items 1..n and every mark is cleared.
  void SetItems(const std::vector<std::string>& texts);
  void ClearFunctionKeys() {
    function_key_flags.fill(false);
    function_key_end_flag = false;
  }
};

}  // namespace zolp
