// PICKSHOP run for real from HOMEBASE: a draft against the computer begun,
// stopped, continued and finished on the delivered data base; and a draft
// killed at random moments, each time continued with every pick of its
// completed rounds.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

const std::string kHomebase = ZOLP_HOMEBASE_BINARY;
const std::string kPickshop = ZOLP_PICKSHOP_BINARY;
const std::string kContestHeader = " 2F60011111111111111110 5 5 5 5 5 520";

bool Has(const std::string& row, std::string_view text) {
  return row.find(text) != std::string::npos;
}

// What the screen asks for; empty while it is being drawn. Two turns of the
// draft differ by their round or their position counts.
std::string KindOf(const Capture& c) {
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
int RoundOf(const Capture& c) {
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
  /// turn is on the screen, the computer's once the next screen is.
  int written = 0;

  /// Answers screens until one of `stops` comes (returned), or, when `steps`
  /// runs out first, sends the last answer without waiting ("" returned).
  std::string PlayUntil(const std::set<std::string>& stops, int steps = 1 << 30) {
    for (;;) {
      const Capture screen = Wait();
      const std::string kind = Base(KindOf(screen));
      if (stops.count(kind) != 0) return kind;
      Answer(screen);
      if (--steps == 0) return "";
      Moved(screen);
    }
  }

 private:
  static std::string Base(const std::string& kind) { return kind.substr(0, kind.find(' ')); }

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
    if (from == "confirm" && to == "computer") ++written;
    if (from == "computer" && to != "computer") ++written;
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

// The draft file's lines, each ended by CR LF; a line without its end is
// kept with "<cut>" after it.
std::vector<std::string> DraftLines(const WorkDir& work) {
  const std::string bytes = work.Read("JUNE.90B");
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

// The file is the contest header and whole pick lines, each player once;
// returns each team's players per position code.
// The records of the delivered MASTER.S90.
constexpr int kDeliveredPlayers = 561;

std::array<std::map<std::string, int>, 3> CheckLines(const std::vector<std::string>& lines) {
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

TmuxSession::Options Options(const WorkDir& work, std::vector<std::string> command) {
  TmuxSession::Options options;
  options.command = std::move(command);
  options.work = &work;
  options.extra_env = {"ZOLP_SEED=1990"};
  return options;
}

TEST(Pickshop, ADraftBegunStoppedContinuedAndFinished) {
  WorkDir work;
  TmuxSession session(Options(work, {kHomebase, "SAMPLE.CRL"}));
  DraftDriver driver(session);
  driver.by_team_rounds = {2};
  driver.quit_at_round = 4;

  // HOMEBASE, DRAFT, both leagues, a new draft of three rounds.
  EXPECT_EQ(driver.PlayUntil({"position"}), "position");
  const Capture first = session.Screen();
  EXPECT_EQ(first.Row(1), " Sluggers") << first.Show();
  EXPECT_EQ(first.Row(23).substr(0, 11), " Round: 1  ") << first.Show();
  EXPECT_EQ(
      first.Row(25),
      Centred("F1-Help  F2-Pick by Team  F3-Free Agent  Review: F4-by Round  F5-by Position"));
  driver.PlayUntil({"homebase"});
  session.WaitForRow(20, Centred("Current setup filename is: SAMPLE"));
  std::vector<std::string> stopped = DraftLines(work);
  ASSERT_EQ(stopped.size(), 7u);
  CheckLines(stopped);
  EXPECT_EQ(stopped[3].substr(28), "BAL") << "round 2 from the first real team";

  // Started again: continued from round 4 to the end.
  driver.quit_at_round = 0;
  EXPECT_EQ(driver.PlayUntil({"continue"}), "continue");
  const Capture screen = session.Screen();
  EXPECT_EQ(screen.Row(18),
            Centred("A 2 owner draft with this name exists with 3 rounds completed."))
      << screen.Show();
  EXPECT_EQ(driver.PlayUntil({"complete"}), "complete");
  EXPECT_EQ(session.Screen().Row(24),
            Centred("Round 60 - The draft is complete - hit a key to continue"));
  driver.PlayUntil({"homebase"});
  session.WaitForRow(20, Centred("Current setup filename is: SAMPLE"));
  session.PressEscape();
  EXPECT_EQ(session.WaitForExit(), 0);

  const std::vector<std::string> finished = DraftLines(work);
  ASSERT_EQ(finished.size(), 121u);
  EXPECT_EQ(std::vector<std::string>(finished.begin(), finished.begin() + 7), stopped);
  const auto count = CheckLines(finished);
  const std::map<std::string, int> quotas{{"SP", 10}, {"RP", 5}, {"C ", 5}, {"1B", 5},
                                          {"2B", 5},  {"3B", 5}, {"SS", 5}, {"OF", 20}};
  EXPECT_EQ(count[1], quotas);
  EXPECT_EQ(count[2], quotas);
}

TEST(Pickshop, KilledAtRandomMomentsTheDraftKeepsEveryPickOfItsCompletedRounds) {
  WorkDir work;
  std::mt19937 random(2026);
  std::vector<std::string> before;  // the file after the last kill
  for (int run = 1; run <= 8; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    TmuxSession session(Options(work, {kPickshop, "SAMPLE.CRL"}));
    DraftDriver driver(session);
    if (!before.empty()) {
      ASSERT_EQ(driver.PlayUntil({"continue"}), "continue");
      const int rounds = static_cast<int>(before.size() - 1) / 2;
      EXPECT_EQ(session.Screen().Row(18), Centred("A 2 owner draft with this name exists with " +
                                                  std::to_string(rounds) + " rounds completed."));
      // What is in the file once it is continued: the completed rounds.
      driver.PlayUntil({"position"});
      const std::vector<std::string> continued = DraftLines(work);
      EXPECT_EQ(continued,
                std::vector<std::string>(before.begin(), before.begin() + 1 + 2 * rounds));
      before = continued;
    } else {
      driver.PlayUntil({"position"});
    }
    // A random number of screens further, at a random moment after the last
    // key, the program is killed.
    const int written_before = static_cast<int>(before.size()) - 1;
    driver.written = std::max(written_before, 0);
    driver.PlayUntil({"complete"}, std::uniform_int_distribution<int>(1, 20)(random));
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    const int pid = session.RunningProgramPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_EQ(session.WaitForExit(), 128 + SIGKILL);

    const std::vector<std::string> after = DraftLines(work);
    CheckLines(after);
    const int picks = static_cast<int>(after.size()) - 1;
    EXPECT_GE(picks, driver.written) << "a pick seen confirmed is missing";
    EXPECT_LE(picks, driver.written + 1);
    if (!before.empty()) {
      EXPECT_EQ(std::vector<std::string>(
                    after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size())),
                before);
    }
    before = after;
  }
}

}  // namespace
}  // namespace zolp::e2e
