// Tests and benchmarks only: a terminal that plays PICKSHOP as a user would.
// Its keys come from the screen the program shows: it answers the league
// menu, names the draft, picks at every turn the first player of the first
// position the user's team still needs (or of a real team), acknowledges
// the computer's picks and every notice, and quits when told to. A screen it
// does not know ends the run as a script out of keys does, with the screen
// kept in failure().
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/test_machine.h"
#include "platform/virtual_terminal.h"

namespace zolp::testing {

class DraftPlayer : public VirtualTerminal {
 public:
  struct Plan {
    int league_item = 3;  ///< the league menu's item: 1 American, 2 National, 3 both
    /// Typed at the draft name prompts in turn ("\x1b" presses Escape); the
    /// last one stands for any later prompt.
    std::vector<std::string> names{"JUNE"};
    std::string setup_name = "MYPOOL";  ///< typed when the setup name is asked
    char continue_answer = 'Y';         ///< to "continue or get a printout"
    char aid_answer = 'N';              ///< to the drafter's aid question
    int quit_at_round = 0;              ///< Escape at the first turn of this round on
    /// Rounds the user picks by real team: F2 and the first team of the menu.
    std::set<int> by_team_rounds{};
    /// Keys for the position menu's first turns, before any other choice
    /// (a full position, F3, ...).
    std::deque<std::vector<Key>> forced{};
    /// Answers to the confirmation before the usual "Y".
    std::deque<Key> confirm_answers{};
    /// Answers to the drafter's aid suggestions before the usual "1".
    std::deque<Key> aid_answers{};
    /// "-" at the first turn of this round, and again at each of the next
    /// take_backs - 1 turns; take_back_answer answers each question.
    int take_back_at_round = 0;
    int take_backs = 1;
    char take_back_answer = 'y';
    /// HOMEBASE's main menu: DRAFT the first time, Escape afterwards.
    bool draft_from_homebase = true;
    int key_budget = 4000;
    /// Called with each answer's name and its screen as the program reads
    /// the answer's first key (a test looks at the files at that moment).
    std::function<void(const std::string& what, const ScreenImage& screen)> on_answer{};
  };

  DraftPlayer() = default;
  explicit DraftPlayer(Plan plan) : plan_(std::move(plan)) {}
  void SetPlan(Plan plan) { plan_ = std::move(plan); }

  std::optional<Key> ReadKey(int timeout_ms) override {
    if (pending() == 0 && timeout_ms != 0) Decide();
    return VirtualTerminal::ReadKey(timeout_ms);
  }

  /// What each screen answered was, in order ("position", "list",
  /// "confirm", "confirm:no", ...), and the screen itself.
  const std::vector<std::string>& answered() const { return answered_; }
  const ScreenImage& AnsweredScreen(std::size_t n) const { return screens_.at(n); }
  /// The screen that was not known, with rows numbered; empty when none.
  const std::string& failure() const { return failure_; }
  /// The screen of the user's first turn, as it waited for the position.
  const ScreenImage& first_turn() const { return first_turn_; }
  int confirmed() const { return confirmed_; }

 private:
  std::string RowText(int row) const { return RowOf(shown(), row); }
  bool Has(int row, std::string_view text) const {
    return RowText(row).find(text) != std::string::npos;
  }
  int Number(int row, int col, int width) const {
    int n = 0;
    for (int c = col; c < col + width; ++c) {
      const std::uint8_t ch = At(row, c).ch;
      if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    }
    return n;
  }
  void Keys(std::string what, const std::vector<Key>& keys) {
    if (plan_.on_answer) plan_.on_answer(what, shown());
    answered_.push_back(std::move(what));
    screens_.push_back(shown());
    for (Key k : keys) Press(k);
  }
  static std::vector<Key> Downs(int n, Key last) {
    std::vector<Key> keys(static_cast<std::size_t>(n), key::Ext(key::kDown));
    keys.push_back(last);
    return keys;
  }

  void Decide() {
    if (static_cast<int>(keys_read()) >= plan_.key_budget) Lost("the key budget is spent");
    const Key space = key::Char(' '), escape = key::Char('\x1b'), any = key::Char('x');
    // The questions below the name prompt, which stays on row 24.
    if (Has(20, "Do you want to continue or get a printout")) {
      return Keys("continue", {key::Char(plan_.continue_answer)});
    }
    if (Has(24, "Pick the League")) return Keys("league", Downs(plan_.league_item - 1, space));
    if (Has(24, "Enter the setup filename")) {
      std::vector<Key> keys;
      for (char c : plan_.setup_name) keys.push_back(key::Char(c));
      keys.push_back(key::Char('\r'));
      return Keys("setup", keys);
    }
    if (Has(24, "Enter a filename for this draft")) {
      const std::string name = plan_.names.size() > 1 ? plan_.names.front() : plan_.names.back();
      if (plan_.names.size() > 1) plan_.names.erase(plan_.names.begin());
      if (name == "\x1b") return Keys("name", {escape});
      std::vector<Key> keys;
      for (char c : name) keys.push_back(key::Char(c));
      keys.push_back(key::Char('\r'));
      return Keys("name", keys);
    }
    if (Has(22, "Do you want the special drafter's aid")) {
      return Keys("aid", {key::Char(plan_.aid_answer)});
    }
    if (Has(24, "Select next pick by POSITION")) return Position();
    if (Has(24, "Take back these picks")) {
      return Keys("take back", {key::Char(plan_.take_back_answer)});
    }
    if (Has(24, "Select the real team to work on")) return Keys("team", {space});
    if (Has(24, "Move the pointer to the player you want")) return Keys("list", {space});
    if (Has(24, "Press Y or ENTER to confirm")) {
      Key answer = key::Char('Y');
      if (!plan_.confirm_answers.empty()) {
        answer = plan_.confirm_answers.front();
        plan_.confirm_answers.pop_front();
      }
      if (answer.ch == 'Y' || answer.ch == 'y' || answer.ch == '\r') {
        ++confirmed_;
        if (by_team_) team_rounds_done_.insert(round_);
      }
      const bool yes = answer.ch == 'Y' || answer.ch == 'y' || answer.ch == '\r';
      return Keys(yes ? "confirm" : "confirm:no", {answer});
    }
    if (Has(25, "Select 1, 2, or 3 to pick a suggestion")) {
      Key answer = key::Char('1');
      if (!plan_.aid_answers.empty()) {
        answer = plan_.aid_answers.front();
        plan_.aid_answers.pop_front();
      }
      return Keys("suggestions", {answer});
    }
    // The end of the draft leaves the last pick's acknowledgement on row 25.
    if (Has(24, "The draft is complete")) return Keys("complete", {any});
    if (Has(25, "Hit a key to acknowledge")) return Keys("computer", {any});
    if (Has(12, "We are no longer competing")) return Keys("note", {any});
    if (Has(24, "Are you sure you want to quit now")) return Keys("quit", {key::Char('y')});
    if (Has(24, "Do you want to print out the picks")) return Keys("print", {key::Char('n')});
    if (Has(24, "Direct output to Screen")) return Keys("output", {escape});
    if (Has(3, "DRAFTING MENU")) {
      if (!plan_.draft_from_homebase) return Keys("homebase", {escape});
      plan_.draft_from_homebase = false;
      return Keys("homebase", Downs(2, space));
    }
    for (int row : {20, 21, 24, 25}) {
      if (Has(row, "Hit any key to continue") || Has(row, "hit a key to") ||
          Has(row, "Press any key to return")) {
        return Keys("notice", {any});
      }
    }
    Lost("a screen it does not know");
  }

  void Position() {
    const int round = Number(23, 8, 3);
    if (!first_turn_seen_) {
      first_turn_seen_ = true;
      first_turn_ = shown();
    }
    by_team_ = false;
    if (plan_.take_back_at_round > 0 && round >= plan_.take_back_at_round) {
      plan_.take_back_at_round = 0;
      take_backs_left_ = plan_.take_backs;
    }
    if (take_backs_left_ > 0) {
      --take_backs_left_;
      return Keys("position:take back", {key::Char('-')});
    }
    if (!plan_.forced.empty()) {
      std::vector<Key> keys = plan_.forced.front();
      plan_.forced.pop_front();
      return Keys("position", keys);
    }
    if (plan_.quit_at_round > 0 && round >= plan_.quit_at_round) {
      return Keys("position:escape", {key::Char('\x1b')});
    }
    if (plan_.by_team_rounds.count(round) != 0 && team_rounds_done_.count(round) == 0) {
      by_team_ = true;
      round_ = round;
      return Keys("position:team", {key::Ext(key::F(2))});
    }
    // The first position whose count (columns 6-7) is short of its quota
    // (columns 9-10) in the user's box, rows 3-10.
    for (int p = 1; p <= 8; ++p) {
      if (Number(2 + p, 6, 2) < Number(2 + p, 9, 2)) {
        return Keys("position", Downs(p - 1, key::Char(' ')));
      }
    }
    Lost("no position left to pick");
  }

  [[noreturn]] void Lost(const std::string& why) {
    failure_ = "the draft player stopped: " + why + "\n";
    for (int r = 1; r <= kRows; ++r) failure_ += std::to_string(r) + "|" + RowText(r) + "\n";
    throw KeysExhausted();
  }

  Plan plan_;
  std::vector<std::string> answered_;
  std::vector<ScreenImage> screens_;
  std::string failure_;
  ScreenImage first_turn_;
  bool first_turn_seen_ = false;
  int confirmed_ = 0;
  bool by_team_ = false;  ///< the pick under way started with F2
  int round_ = 0;         ///< its round
  std::set<int> team_rounds_done_;
  int take_backs_left_ = 0;
};

}  // namespace zolp::testing
