// What the screen routines of one program share for the whole run: the
// machine, the message and prompt rows, the key prompt, the box colours, the
// help viewer's file and its guard, the directory listing's last pattern,
// the output direction's memory, and the function keys pressed at a wait
// for a key. Everything a single menu or field needs is passed to it, and
// what ended it is its return value.
#pragma once

#include <array>
#include <bitset>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace zolp {

inline constexpr const char* kKeyPrompt = "Hit any key to continue";

/// Outline colours of the boxes, entries 1-7 (entry 0 unused). Entries 1-4
/// are the four Working Boxes; 5-7 are kept for the colour file only.
using ColourTable = std::array<int, 8>;

/// A set of function keys, F1-F10 by number.
class FunctionKeys {
 public:
  FunctionKeys() = default;
  FunctionKeys(std::initializer_list<int> keys) {
    for (int n : keys) Add(n);
  }
  /// Adds Fn; 0 (no key) and numbers outside 1-10 add nothing.
  void Add(int n) {
    if (n >= 1 && n <= 10) bits_.set(static_cast<std::size_t>(n));
  }
  bool Has(int n) const { return n >= 1 && n <= 10 && bits_.test(static_cast<std::size_t>(n)); }
  bool empty() const { return bits_.none(); }
  void Clear() { bits_.reset(); }
  bool operator==(const FunctionKeys&) const = default;

 private:
  std::bitset<11> bits_;
};

struct Ui {
  explicit Ui(Machine& machine) : m(machine) {}

  Machine& m;

  // Rows.
  int message_row = 24;
  int prompt_row = 25;
  std::string key_prompt = kKeyPrompt;

  /// The function keys F2-F10 pressed since a function-key bar last took
  /// them: the one that ended a menu or field, and those pressed while
  /// WaitKey waited for another key. The bars of PICKSHOP and POOLFIX flip
  /// their switches for them when they are next drawn; what a key does at
  /// once is up to the screen the menu returned it to. PointerSelect and
  /// EditField forget the earlier ones when they start.
  FunctionKeys pressed_keys;

  /// Help viewer: the program's help file; `showing` keeps F1 from opening
  /// it again from inside itself.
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
};

}  // namespace zolp
