// A terminal for tests: it keeps the last presented screen, hands out a
// queue of scripted keys and counts beeps. A script that runs out of keys
// throws, so a test can never hang on a missing key. The script can also
// hold a stop signal, for tests of how a program ends when it is stopped.
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace zolp {

struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the key script ran out of keys") {}
};

class VirtualTerminal : public Terminal {
 public:
  void Present(const ScreenImage& image) override { shown_ = image; }
  std::optional<Key> ReadKey(int timeout_ms) override;
  void Beep() override { ++beeps_; }
  void Suspend() override { ++suspends_; }
  void Resume() override {}

  /// Queues keys; a string queues its characters ("\r" is Enter, "\x1b" Escape).
  void Type(std::string_view text);
  void Press(Key k) { keys_.push_back({Entry::kKey, k, 0}); }
  void Press(std::initializer_list<Key> ks) {
    for (Key k : ks) Press(k);
  }
  /// Makes the next look at the keyboard without waiting find nothing.
  void Idle(int times = 1);
  /// Makes the key read that comes to this point of the script (a wait, or
  /// a look without waiting) throw StopSignal{sig}, as the real terminal
  /// does once SIGTERM (or SIGINT, SIGHUP) has arrived. It stays in the
  /// script: every later read throws too.
  void StopAtRead(int sig) { keys_.push_back({Entry::kStop, Key{}, sig}); }

  /// Row r (1-25) of the last presented screen, as UTF-8 text of 80 cells.
  std::string Row(int r) const;
  const Cell& At(int row, int col) const { return shown_.cells[(row - 1) * kCols + (col - 1)]; }
  const ScreenImage& shown() const { return shown_; }
  /// Whether row r held text on any screen the user saw while a key was awaited.
  bool Seen(int row, std::string_view text) const;
  /// The screen the user saw when the n-th key (from 0) was read.
  const ScreenImage& ScreenAtKey(std::size_t n) const { return history_.at(n); }
  std::size_t keys_read() const { return history_.size(); }
  int beeps() const { return beeps_; }
  std::size_t pending() const { return keys_.size(); }

 private:
  ScreenImage shown_;
  std::vector<ScreenImage> history_;
  struct Entry {
    enum Kind { kKey, kIdle, kStop } kind;
    Key key;
    int signal;
  };
  std::deque<Entry> keys_;
  int beeps_ = 0;
  int suspends_ = 0;
};

}  // namespace zolp
