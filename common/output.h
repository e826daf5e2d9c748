// Where a report goes: the screen, the printer or a file.
#pragma once

#include <optional>
#include <string>

#include "common/ui.h"

namespace zolp {

inline constexpr const char* kScreenTarget = "SCRN:";
inline constexpr const char* kPrinterTarget = "LPT1:";

enum class OutputKind { kScreen, kPrinter, kFile };

struct OutputTarget {
  OutputKind kind = OutputKind::kScreen;
  std::string name = kScreenTarget;  ///< "SCRN:", "LPT1:" or the file name

  static OutputTarget Screen() { return {}; }
  static OutputTarget Printer() { return {OutputKind::kPrinter, kPrinterTarget}; }
  static OutputTarget File(std::string name) { return {OutputKind::kFile, std::move(name)}; }
  bool operator==(const OutputTarget&) const = default;
};

/// Asks "Direct output to Screen, Printer, or File (S/P/F) " on the prompt
/// row (24 when that is 0) and returns the target the user chose (kept as
/// ui.output.last_target), or nothing when the user pressed Escape. Enter
/// and any key but P and F mean the screen; F asks for the file name and
/// guards an existing file against being overwritten.
std::optional<OutputTarget> ChooseOutput(Ui& ui);

}  // namespace zolp
