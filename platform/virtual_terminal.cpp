/*
 * Plays a test's script back through ReadKey and lets the test look at the screens presented
 * meanwhile. Each key handed out files the current screen in the history, which Seen searches
 * together with the screen shown now.
 */
#include "platform/virtual_terminal.h"

#include "platform/cp437.h"
#include "platform/stop_signal.h"

namespace zolp {

std::optional<Key> VirtualTerminal::ReadKey(int timeout_ms) {
  for (;;) {
    if (keys_.empty()) {
      if (timeout_ms == 0) return std::nullopt;
      throw KeysExhausted();
    }
    const Entry entry = keys_.front();
    // Thrown before the pop, so the entry stays at the front and the next read meets it again.
    if (entry.kind == Entry::kStop) throw StopSignal{entry.signal};
    keys_.pop_front();
    if (entry.kind == Entry::kKey) {
      // Filed only for real keys, so history index n matches the n-th key; idle marks and stops
      // add nothing.
      history_.push_back(shown_);
      return entry.key;
    }
    // An idle mark only answers a look without waiting; a real wait skips it.
    if (timeout_ms == 0) return std::nullopt;
  }
}

bool VirtualTerminal::Seen(int row, std::string_view text) const {
  auto row_of = [row](const ScreenImage& image) {
    std::string bytes(kCols, ' ');
    for (int c = 0; c < kCols; ++c)
      bytes[c] = static_cast<char>(image.cells[(row - 1) * kCols + c].ch);
    return Cp437ToUtf8(bytes);
  };
  for (const ScreenImage& image : history_) {
    if (row_of(image).find(text) != std::string::npos) return true;
  }
  return row_of(shown_).find(text) != std::string::npos;
}

void VirtualTerminal::Type(std::string_view text) {
  for (char c : text) Press(Key{static_cast<std::uint8_t>(c), 0});
}

void VirtualTerminal::Idle(int times) {
  for (int i = 0; i < times; ++i) keys_.push_back({Entry::kIdle, Key{}, 0});
}

std::string VirtualTerminal::Row(int r) const {
  std::string bytes(kCols, ' ');
  for (int c = 0; c < kCols; ++c)
    bytes[c] = static_cast<char>(shown_.cells[(r - 1) * kCols + c].ch);
  return Cp437ToUtf8(bytes);
}

}  // namespace zolp
