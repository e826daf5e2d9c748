// PICKSHOP run for real from HOMEBASE: a draft against the computer begun,
// stopped, continued and finished on the delivered data base; and a draft
// killed at random moments, each time continued with every pick of its
// completed rounds.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <cctype>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/draft_driver.h"
#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

// Both paths come from macros that must be defined when the file is compiled. The first test
// enters through HOMEBASE, the other two start PICKSHOP directly.
const std::string kHomebase = ZOLP_HOMEBASE_BINARY;
const std::string kPickshop = ZOLP_PICKSHOP_BINARY;

// The options hold the address of `work`, not a copy, so the WorkDir must outlive them. Every
// session gets the same seed setting.
TmuxSession::Options Options(const WorkDir& work, std::vector<std::string> command) {
  TmuxSession::Options options;
  options.command = std::move(command);
  options.work = &work;
  options.extra_env = {"ZOLP_SEED=1990"};
  return options;
}

// One session covers both halves: the driver plays to a stop, the test looks at the screen or the
// file, and the next PlayUntil goes on by answering the screen the last one stopped at. The draft
// file is read only after the program has come back to HOMEBASE.
TEST(Pickshop, ADraftBegunStoppedContinuedAndFinished) {
  WorkDir work;
  TmuxSession session(Options(work, {kHomebase, "SAMPLE.CRL"}));
  DraftDriver driver(session);
  // In round 2 the driver presses F2 once, then Space on the team screen, which takes the first
  // team listed.
  driver.by_team_rounds = {2};
  // Escape is sent at the first turn of round 4, so exactly three rounds are complete when the
  // driver confirms quitting.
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
  // The header and two picks for each of three rounds: 1 + 2 * 3 = 7. It is an ASSERT because
  // fixed indexes into the lines follow.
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
  // The header and 60 rounds of two picks: 1 + 2 * 60 = 121.
  ASSERT_EQ(finished.size(), 121u);
  EXPECT_EQ(std::vector<std::string>(finished.begin(), finished.begin() + 7), stopped);
  const auto count = CheckLines(finished);
  // The quotas add up to 60, one pick a round. The key for catchers is "C " with its space,
  // because CheckLines takes two columns. Comparing whole maps also fails on a position code that
  // is not listed here.
  const std::map<std::string, int> quotas{{"SP", 10}, {"RP", 5}, {"C ", 5}, {"1B", 5},
                                          {"2B", 5},  {"3B", 5}, {"SS", 5}, {"OF", 20}};
  // Odd lines are the user's picks (1) and even lines the computer's (2).
  EXPECT_EQ(count[1], quotas);
  EXPECT_EQ(count[2], quotas);
}

// The draft room's own keys at 80 x 25: a list sorted, searched and priced,
// the computer picking on, a round taken back; five rounds drafted, then
// the draft continued.
TEST(Pickshop, FiveRoundsWithTheDraftRoomsKeysThenContinued) {
  WorkDir work;
  const std::string position_prompt =
      Centred("Select next pick by POSITION by moving the arrow and pressing the space bar");
  const std::string list_prompt =
      Centred("Move the pointer to the player you want and use the space bar to select");
  {
    // The inner block ends this session before the second one starts on the same WorkDir.
    TmuxSession session(Options(work, {kPickshop, "SAMPLE.CRL"}));
    session.WaitForText("Pick the League");
    session.Press("Down");
    session.Press("Down");
    session.Press("Space");
    session.WaitForText("Enter a filename for this draft");
    session.Type("june");
    session.Press("Enter");

    // Round 1: "+", then the starting pitchers sorted, priced and searched.
    session.WaitForRow(24, position_prompt);
    session.Type("+");
    session.WaitForRow(
        24, Centred("The computer picks on without a key now - Hit any key to continue"));
    session.Type("x");
    session.WaitForRow(24, position_prompt);
    session.Press("Space");
    const Capture alphabetic = session.WaitForRow(24, list_prompt);
    session.Type("*");
    // The prompt on row 24 is the same before and after sorting, so only a changed row 3 shows
    // that the new list is drawn. This relies on the sort bringing another player to the top.
    const Capture sorted = session.WaitUntil("the list sorted", [&](const Capture& c) {
      return c.Row(24) == list_prompt && c.Row(3) != alphabetic.Row(3);
    });
    session.Type("$");
    const Capture priced = session.WaitUntil(
        "the prices", [&](const Capture& c) { return c.Row(3).find('$') != std::string::npos; });
    // Showing prices must not reorder the list: the first 24 columns of the top row stay as they
    // were.
    EXPECT_EQ(priced.Row(3).substr(0, 24), sorted.Row(3).substr(0, 24)) << priced.Show();
    session.Type("/");
    session.WaitForText("Find the next player whose name holds");
    session.Type("an");
    session.Press("Enter");
    session.WaitForRow(24, list_prompt);
    session.Press("Space");
    session.WaitForText("Press Y or ENTER to confirm");
    session.Type("y");
    // The computer picks on: round 2 comes without a key.
    session.WaitUntil("round 2", [&](const Capture& c) {
      return RoundOf(c) == 2 && c.Row(24) == position_prompt;
    });
    // Round 2 on the screen means both picks of round 1 are in the file: the header and two lines.
    ASSERT_EQ(DraftLines(work).size(), 3u);
    std::string first_pick = DraftLines(work)[1];
    // The search was typed in small letters, so the name is lowered before it is compared.
    for (char& c : first_pick) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(first_pick.substr(5, 20).find("an"), std::string::npos) << first_pick;

    // Takes the player under the pointer at the first position, whose quota of 10 covers the five
    // rounds. It returns right after the "y", so the caller must wait for the next screen before
    // reading the file.
    auto pick_round = [&](int round) {
      session.WaitUntil("round " + std::to_string(round), [&](const Capture& c) {
        return RoundOf(c) == round && c.Row(24) == position_prompt;
      });
      session.Press("Space");
      session.WaitForRow(24, list_prompt);
      session.Press("Space");
      session.WaitForText("Press Y or ENTER to confirm");
      session.Type("y");
    };
    pick_round(2);
    pick_round(3);
    // Round 4: "-" takes round 3 back, named first.
    session.WaitUntil("round 4", [&](const Capture& c) {
      return RoundOf(c) == 4 && c.Row(24) == position_prompt;
    });
    const std::vector<std::string> three_rounds = DraftLines(work);
    ASSERT_EQ(three_rounds.size(), 7u);
    session.Type("-");
    const Capture question = session.WaitForRow(24, Centred("Take back these picks (Y/N)"));
    EXPECT_EQ(question.Row(4).substr(13, 17), "Round  3   Slugge") << question.Show();
    // Index 5 is the user's pick of round 3 (1 + 2 * 2); the first 12 columns of the name are
    // enough to find it.
    EXPECT_NE(question.Row(4).find(three_rounds[5].substr(5, 12)), std::string::npos)
        << question.Show();
    session.Type("y");
    session.WaitUntil("round 3 again", [&](const Capture& c) {
      return RoundOf(c) == 3 && c.Row(24) == position_prompt;
    });
    // Taking back round 3 removes both its picks, leaving the header and two rounds: 5 lines.
    EXPECT_EQ(DraftLines(work),
              std::vector<std::string>(three_rounds.begin(), three_rounds.begin() + 5));
    // "+" again: the computer waits for a key after round 3's pick.
    session.Type("+");
    session.WaitForRow(
        24,
        Centred("The computer waits for a key after its picks again - Hit any key to continue"));
    session.Type("x");
    pick_round(3);
    // With the computer waiting again, round 4 does not come until this pick is acknowledged.
    session.WaitForText("Hit a key to acknowledge this pick and proceed");
    session.Type("x");
    pick_round(4);
    session.WaitForText("Hit a key to acknowledge this pick and proceed");
    session.Type("x");
    pick_round(5);
    session.WaitForText("Hit a key to acknowledge this pick and proceed");
    session.Type("x");
    session.WaitUntil("round 6", [&](const Capture& c) {
      return RoundOf(c) == 6 && c.Row(24) == position_prompt;
    });
    session.PressEscape();
    session.WaitForText("Are you sure you want to quit now");
    session.Type("y");
    session.WaitForText("Do you want to print out the picks");
    session.Type("n");
    session.WaitForText("DRAFTING MENU");
    session.PressEscape();
    EXPECT_EQ(session.WaitForExit(), 0);
  }
  const std::vector<std::string> five_rounds = DraftLines(work);
  ASSERT_EQ(five_rounds.size(), 11u);
  CheckLines(five_rounds);

  // Continued: round 6 follows, and the computer's picks wait for a key.
  TmuxSession session(Options(work, {kPickshop, "SAMPLE.CRL"}));
  DraftDriver driver(session);
  // Quitting at round 7 adds just round 6: 11 lines become 13, and the first 11 must be unchanged.
  driver.quit_at_round = 7;
  ASSERT_EQ(driver.PlayUntil({"continue"}), "continue");
  EXPECT_EQ(session.Screen().Row(18),
            Centred("A 2 owner draft with this name exists with 5 rounds completed."));
  driver.PlayUntil({"homebase"});
  session.PressEscape();
  EXPECT_EQ(session.WaitForExit(), 0);
  const std::vector<std::string> continued = DraftLines(work);
  ASSERT_EQ(continued.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(continued.begin(), continued.begin() + 11), five_rounds);
  CheckLines(continued);
}

TEST(Pickshop, KilledAtRandomMomentsTheDraftKeepsEveryPickOfItsCompletedRounds) {
  // One folder serves all eight runs, so each run continues the file that the kill before it left.
  WorkDir work;
  // A fixed seed repeats the same draws, though the exact moment of each kill still depends on the
  // machine's timing.
  std::mt19937 random(2026);
  std::vector<std::string> before;  // the file after the last kill
  for (int run = 1; run <= 8; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    TmuxSession session(Options(work, {kPickshop, "SAMPLE.CRL"}));
    DraftDriver driver(session);
    if (!before.empty()) {
      ASSERT_EQ(driver.PlayUntil({"continue"}), "continue");
      // Integer division drops a half round: 8 lines are 7 picks, so 3 rounds, and the continued
      // file must hold 1 + 2 * 3 = 7 lines.
      const int rounds = static_cast<int>(before.size() - 1) / 2;
      EXPECT_EQ(session.Screen().Row(18), Centred("A 2 owner draft with this name exists with " +
                                                  std::to_string(rounds) + " rounds completed."));
      // What is in the file once it is continued: the completed rounds.
      driver.PlayUntil({"position"});
      const std::vector<std::string> continued = DraftLines(work);
      EXPECT_EQ(continued,
                std::vector<std::string>(before.begin(), before.begin() + 1 + 2 * rounds));
      // The later prefix check must compare with the trimmed file, since a dropped half round may
      // be picked differently.
      before = continued;
    } else {
      driver.PlayUntil({"position"});
    }
    // A random number of screens further, at a random moment after the last
    // key, the program is killed.
    const int written_before = static_cast<int>(before.size()) - 1;
    // A new driver counts from 0, so it is given the picks already in the file. In the first run
    // `before` is empty and gives -1, which becomes 0.
    driver.written = std::max(written_before, 0);
    // The last of the 1 to 20 answers is sent without waiting for its effect. A round takes at
    // least four screens (position, list, confirm, computer), so eight runs cover at most 40
    // rounds and "complete" is not reached.
    driver.PlayUntil({"complete"}, std::uniform_int_distribution<int>(1, 20)(random));
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    const int pid = session.RunningProgramPid();
    // This must stop the test: kill() with 0 or a negative number signals whole groups of
    // processes, the test's own among them.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    // A shell reports a program ended by a signal as 128 plus the signal's number, here 128 + 9 =
    // 137.
    EXPECT_EQ(session.WaitForExit(), 128 + SIGKILL);

    const std::vector<std::string> after = DraftLines(work);
    CheckLines(after);
    const int picks = static_cast<int>(after.size()) - 1;
    EXPECT_GE(picks, driver.written) << "a pick seen confirmed is missing";
    // The last key, sent unseen, may have confirmed the user's pick; the
    // computer's answer goes to the disk before it is announced.
    EXPECT_LE(picks, driver.written + 2);
    // New picks may only be added at the end; the lines there when this run went on must be
    // unchanged. The first run has nothing to compare.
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
