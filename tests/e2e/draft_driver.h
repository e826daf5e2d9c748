// PICKSHOP played in a tmux session as a user plays it, for the end-to-end
// tests: the screens it knows, the driver that answers them, and the checks
// of the draft file JUNE.90B it writes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {

inline const std::string kContestHeader = " 2F60011111111111111110 5 5 5 5 5 520";

inline bool Has(const std::string& row, std::string_view text) {
  return row.find(text) != std::string::npos;
}

// What the screen asks for; empty while it is being drawn. Two turns of the
// draft differ by their round or their position counts.
inline std::string KindOf(const Capture& c) {
  const std::string &r24 = c.Row(24), &r25 = c.Row(25);
  if (Has(c.Row(20), "Do you want to continue or get a printout")) return "continue";
  if (Has(c.Row(3), "DRAFTING MENU")) return "homebase";
  if (Has(r24, "Pick the League")) return "league";
  if (Has(r24, "Enter a filename for this draft")) return "name";
  if (Has(r24, "Select next pick by POSITION")) {
    std::string kind = "position " + c.Row(23);
    for (int row = 3; row <= 10; ++row) {
      const auto colon = c.Row(row).find(':');
      if (colon != std::string::npos && colon >= 2) kind += c.Row(row).substr(colon - 2, 8);
    }
    return kind;
  }
  if (Has(r24, "Select the real team to work on")) return "team";
  if (Has(r24, "Move the pointer to the player you want")) return "list";
  if (Has(r24, "Press Y or ENTER to confirm")) return "confirm";
  // The end of the draft leaves the last pick's acknowledgement on row 25.
  if (Has(r24, "The draft is complete")) return "complete";
  if (Has(r25, "Hit a key to acknowledge")) return "computer " + r24;
  if (Has(c.Row(12), "We are no longer competing")) return "note";
  if (Has(r24, "Are you sure you want to quit now")) return "quit";
  if (Has(r24, "Do you want to print out the picks")) return "print";
  if (Has(r24, "Direct output to Screen")) return "output";
  if (Has(r24, "Hit any key to continue")) {
    std::string kind = "notice";
    for (const std::string& row : c.rows) kind += " " + row;
    return kind;
  }
  return "";
}

// The round of the draft screen (row 23, "Round: N").
inline int RoundOf(const Capture& c) {
  const std::string& row = c.Row(23);
  const auto at = row.find("Round:");
  return at == std::string::npos ? 0 : std::atoi(row.c_str() + at + 6);
}

// Plays PICKSHOP in a session as a user does: each screen is answered once
// it is whole, and the next only once the screen has moved on.
class DraftDriver {
 public:
  explicit DraftDriver(TmuxSession& session) : s_(session) {}

  std::set<int> by_team_rounds;  ///< rounds picked by real team (F2, the first team)
  int quit_at_round = 0;         ///< Escape at the first turn of this round
  char continue_answer = 'y';
  /// Picks known to be in the draft file: the user's once the computer's
  /// turn is on the screen, the computer's once it is announced.
  int written = 0;

  /// How long one PlayUntil may take: a whole draft of 60 rounds takes a
  /// few seconds. Well short of the test's TIMEOUT, so that a draft that
  /// never reaches its stop fails with the screen it was on.
  std::chrono::milliseconds time_limit{kPlayTimeout};

  /// Answers screens until one of `stops` comes (returned), or, when `steps`
  /// runs out first, sends the last answer without waiting ("" returned).
  /// Throws HarnessError when the time limit runs out first, or when a
  /// screen outside the turns of the draft comes a second time: the driver
  /// would go round in circles (say, a draft file that cannot be continued
  /// sends it from the menu back to the menu).
  std::string PlayUntil(const std::set<std::string>& stops, int steps = 1 << 30) {
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    std::set<std::string> seen;
    for (;;) {
      const Capture screen = Wait();
      const std::string kind = Base(KindOf(screen));
      if (stops.count(kind) != 0) return kind;
      if (kOnce.count(kind) != 0 && !seen.insert(kind).second) {
        throw HarnessError("the draft came back to \"" + kind + "\" before " + Named(stops) +
                           "\nlast screen:\n" + screen.Show());
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        throw HarnessError("no " + Named(stops) + " within " + std::to_string(time_limit.count()) +
                           " ms\nlast screen:\n" + screen.Show());
      }
      Answer(screen);
      if (--steps == 0) return "";
      Moved(screen);
    }
  }

 private:
  // The screens that come at most once on the way to any stop.
  inline static const std::set<std::string> kOnce = {"homebase", "league", "name",   "continue",
                                                     "quit",     "print",  "output", "complete"};

  static std::string Base(const std::string& kind) { return kind.substr(0, kind.find(' ')); }

  static std::string Named(const std::set<std::string>& stops) {
    std::string names;
    for (const std::string& stop : stops) names += (names.empty() ? "\"" : " or \"") + stop + "\"";
    return names;
  }

  Capture Wait() {
    return s_.WaitUntil("a whole screen", [](const Capture& c) { return !KindOf(c).empty(); });
  }

  // Waits until the screen no longer asks what `before` asked.
  void Moved(const Capture& before) {
    const std::string asked = KindOf(before);
    const Capture after = s_.WaitUntil("the screen after \"" + asked + "\"", [&](const Capture& c) {
      const std::string kind = KindOf(c);
      return !kind.empty() && kind != asked;
    });
    const std::string from = Base(asked), to = Base(KindOf(after));
    // The computer's pick is written before it is announced, the user's
    // before the computer's turn comes.
    if (from == "confirm" && to == "computer") ++written;
    if (to == "computer") ++written;
  }

  void Answer(const Capture& c) {
    const std::string kind = Base(KindOf(c));
    if (kind == "homebase") {
      s_.Press("Down");
      s_.Press("Down");
      s_.Press("Space");
    } else if (kind == "league") {
      s_.Press("Down");
      s_.Press("Down");
      s_.Press("Space");
    } else if (kind == "name") {
      s_.Type("june");
      s_.Press("Enter");
    } else if (kind == "continue") {
      s_.Type(std::string(1, continue_answer));
    } else if (kind == "position") {
      Position(c);
    } else if (kind == "team" || kind == "list") {
      s_.Press("Space");
    } else if (kind == "confirm") {
      s_.Type("y");
    } else if (kind == "quit") {
      s_.Type("y");
    } else if (kind == "print") {
      s_.Type("n");
    } else if (kind == "output") {
      s_.PressEscape();
    } else {
      s_.Type("x");  // the computer's pick, the note, the end, a notice
    }
  }

  void Position(const Capture& c) {
    const int round = RoundOf(c);
    if (quit_at_round > 0 && round >= quit_at_round) {
      s_.PressEscape();
      return;
    }
    if (by_team_rounds.count(round) != 0 && team_picked_.count(round) == 0) {
      team_picked_.insert(round);
      s_.Press("F2");
      return;
    }
    // The first position whose count is short of its quota ("SP: 3/10").
    for (int p = 1; p <= 8; ++p) {
      const std::string& row = c.Row(2 + p);
      const auto colon = row.find(':');
      if (colon == std::string::npos) continue;
      if (std::atoi(row.c_str() + colon + 1) < std::atoi(row.c_str() + colon + 4)) {
        for (int i = 1; i < p; ++i) s_.Press("Down");
        s_.Press("Space");
        return;
      }
    }
    throw HarnessError("no position left to pick\n" + c.Show());
  }

  TmuxSession& s_;
  std::set<int> team_picked_;
};

// A file's lines, each ended by CR LF; a line without its end is kept with
// "<cut>" after it.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at) + "<cut>");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The lines of the draft file JUNE.90B, as CrLfLines reads them.
inline std::vector<std::string> DraftLines(const WorkDir& work) {
  return CrLfLines(work.Read("JUNE.90B"));
}

// The file is the contest header and whole pick lines, each player once;
// returns each team's players per position code.
// The records of the delivered MASTER.S90.
inline constexpr int kDeliveredPlayers = 561;

inline std::array<std::map<std::string, int>, 3> CheckLines(const std::vector<std::string>& lines) {
  std::array<std::map<std::string, int>, 3> count;
  EXPECT_FALSE(lines.empty());
  if (lines.empty()) return count;
  EXPECT_EQ(lines[0], kContestHeader);
  std::set<int> players;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    SCOPED_TRACE("line " + std::to_string(k + 1) + ": " + line);
    EXPECT_GE(line.size(), 29u);
    EXPECT_LE(line.size(), 31u);
    const int entry = std::atoi(line.substr(0, 5).c_str());
    EXPECT_TRUE(entry >= 1 && entry <= kDeliveredPlayers);
    EXPECT_TRUE(players.insert(entry).second) << "picked twice";
    if (line.size() >= 29) ++count[k % 2 == 1 ? 1 : 2][line.substr(25, 2)];
  }
  return count;
}

}  // namespace zolp::e2e
