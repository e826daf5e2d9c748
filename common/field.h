// Fixed-width input fields edited in place on the screen.
//
// The field is a loop on the screen: it waits for a key, hands it to
// StepField, redraws what the step changed and acts on its outcome.
// Everything the keys decide is StepField, without a screen.
#pragma once

#include <string>
#include <utility>

#include "common/ui.h"
#include "platform/keys.h"

namespace zolp {

inline constexpr std::uint8_t kFillChar = 176;

/// Where a field lies and how it takes its keys.
struct FieldSettings {
  int row = 1;
  int column = 1;
  bool uppercase = false;  ///< letters typed become capitals
  bool form_mode = false;  ///< Up and Down leave the field (a form of several fields)
};

/// What one key did to a field.
enum class FieldOutcome {
  kNothing,      ///< a key without a meaning here
  kTyped,        ///< a character went into cell `cell`; the cursor moved on
  kCursor,       ///< the cursor moved (Backspace), or beeped at the first cell
  kRedraw,       ///< the text or the cursor changed: the field is printed again
  kHelp,         ///< F1: show the help file, then the cursor goes back to its cell
  kEnter,        ///< the field ends
  kEscape,       ///< the field ends
  kTab,          ///< the field ends
  kUp,           ///< the field ends (form mode)
  kDown,         ///< the field ends (form mode); a form moves on as with Tab
  kFunctionKey,  ///< F2-F10 ended the field; `function_key` says which
};

struct FieldStep {
  FieldOutcome outcome = FieldOutcome::kNothing;
  bool beep = false;     ///< the key was refused at an end of the field
  int function_key = 0;  ///< 2-10 with kFunctionKey
  int cell = 0;          ///< with kTyped: the cell written (from 1)

  /// True when the field ends with this key.
  bool ends() const;
};

/// Applies one key to `buffer` with the cursor on `cell` (from 1, within the
/// buffer). A character goes into the cell and the cursor moves on, staying
/// on the last cell; Backspace and Left move back, Right on, each refused at
/// the end; Insert opens a blank, Delete closes the cell up; Up and Down end
/// the field in form mode only; Enter, Escape, Tab and F2-F10 end it.
FieldStep StepField(const FieldSettings& settings, std::string& buffer, int& cell, Key key);

/// How a field ended.
struct FieldResult {
  FieldOutcome end = FieldOutcome::kEnter;
  int function_key = 0;  ///< 2-10 when a function key ended it

  bool escaped() const { return end == FieldOutcome::kEscape; }
};

/// Edits `buffer` (its width is that of the field) at settings.row,
/// settings.column, until a key ends it. Starts Ui::pressed_keys afresh, and
/// adds a function key that ends the field.
FieldResult EditField(Ui& ui, const FieldSettings& settings, std::string& buffer);

/// Draws a box of the given colour around a one-line field at (row, column),
/// shows the buffer there and edits it.
FieldResult EditBoxedField(Ui& ui, const FieldSettings& settings, int colour, std::string& buffer);

/// The edited text without its trailing blanks and fill characters, and its
/// length.
std::pair<std::string, int> TrimField(const std::string& buffer);

}  // namespace zolp
