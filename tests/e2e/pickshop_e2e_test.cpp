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

#include "tests/e2e/draft_driver.h"
#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

const std::string kHomebase = ZOLP_HOMEBASE_BINARY;
const std::string kPickshop = ZOLP_PICKSHOP_BINARY;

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
