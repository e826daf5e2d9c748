// The draft room's own keys on the virtual terminal: "*", "/" and "$" in the
// player lists (a small list and the delivered data base's outfielders,
// paged), "+" and "-" on the user's turn, each "-" checked against a draft
// that never had the picks taken back.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/menu.h"
#include "pickshop/draft_fixture.h"
#include "pickshop/draft_player.h"
#include "pickshop/pickshop.h"

namespace zolp {
namespace {

using testing::CrLf;
using testing_pool::Delivered;

const Key kSpace = key::Char(' '), kEsc = key::Char('\x1b'), kDown = key::Ext(key::kDown),
          kPgDn = key::Ext(key::kPgDn);

template <typename Terminal>
void PutPool(testing::BasicTestMachine<Terminal>& t, const std::string& master,
             const std::string& teams) {
  t.dir.Put("MYPOOL.CRL", CrLf(testing_gamedata::kTigersSetup));
  t.dir.Put("BASEBALL.TEM", teams);
  t.dir.Put("MASTER.S90", master);
  t.env["ZOLP_SEED"] = "1990";
}

template <typename Terminal>
EnvLookup EnvOf(testing::BasicTestMachine<Terminal>& t) {
  return [&t](const std::string& name) -> std::optional<std::string> {
    auto it = t.env.find(name);
    if (it == t.env.end()) return std::nullopt;
    return it->second;
  };
}

// --- The player lists ------------------------------------------------------

struct Catcher {
  std::string name;
  int points, price, tier, team;
};
// Four catchers (position 3) and nobody else: Baker and Cole have the same
// points.
const Catcher kCatchers[] = {{"Adams, Al", 120, 10, 2, 1},
                             {"Baker, Bo", 300, 25, 1, 2},
                             {"Cole, Cy", 300, 20, 1, 3},
                             {"Dunn, Di", 50, 5, 3, 1}};

std::string CatcherBase() {
  std::string content;
  for (const Catcher& c : kCatchers) {
    PlayerRecord record;
    record.name = c.name;
    record.position = 3;
    record.real_team = c.team;
    record.draft_tier = c.tier;
    record.points = c.points;
    record.bid_price = c.price;
    content += FormatPlayerRecord(record) + "\r\n";
  }
  return content;
}

using ListMachine = testing::TestMachine;

// PICKSHOP from its start to the draft's first turn (both leagues, JUNE),
// then `keys` until they run out; the screen stays as they left it.
void RunToKeys(ListMachine& t, const std::vector<Key>& keys) {
  t.term.Press({kDown, kDown, kSpace});
  t.term.Type("JUNE\r");
  for (Key k : keys) t.term.Press(k);
  EXPECT_THROW(RunPickshop(t.m, "MYPOOL.CRL", EnvOf(t)), KeysExhausted);
}

std::vector<Key> Typed(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(key::Char(c));
  return keys;
}

std::vector<Key> Then(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The text of list column `column` (1-3) on screen row `row`, and whether
// the pointer stands before it.
std::string ListText(const ListMachine& t, int row, int column = 1) {
  return t.m.screen.RowBytes(row).substr(static_cast<std::size_t>(kListOrigins[column - 1]), 20);
}
bool PointerOn(const ListMachine& t, int row, int column = 1) {
  return static_cast<std::uint8_t>(t.m.screen.RowBytes(
             row)[static_cast<std::size_t>(kListOrigins[column - 1] - 1)]) == kPointerChar;
}

TEST(DraftRoomTest, SortFindAndPricesInAShortList) {
  const std::vector<Key> catchers{kDown, kDown, kSpace};
  // Names with the real team's code (the draft's start), in the Parts' order.
  const std::vector<std::string> file_order{"Adams, Al       -A1 ", "Baker, Bo       -A2 ",
                                            "Cole, Cy        -A3 ", "Dunn, Di        -A1 "};
  const std::vector<std::string> by_points{file_order[1], file_order[2], file_order[0],
                                           file_order[3]};
  const std::vector<std::string> prices{"Adams, Al -A1 $ 10/2", "Baker, Bo -A2 $ 25/1",
                                        "Cole, Cy  -A3 $ 20/1", "Dunn, Di  -A1 $  5/3"};
  struct Case {
    const char* name;
    std::vector<Key> keys;  // after the catchers' list is shown
    std::vector<std::string> lines;
    int pointer_row;
    int beeps = 0;
  } cases[] = {
      {"the list as the Parts have it", {}, file_order, 3},
      {"* puts the best points first, the same points in file order", Typed("*"), by_points, 3},
      {"* again goes back to file order", Typed("**"), file_order, 3},
      {"$ shows price and tier, the pointer on the same player", Then({kDown}, Typed("$")), prices,
       4},
      {"$ wins over F8's points", Then(Typed("$"), {key::Ext(key::F(8))}), prices, 3},
      {"$ again: names and teams", Typed("$$"), file_order, 3},
      {"* and $ together", Typed("*$"), {prices[1], prices[2], prices[0], prices[3]}, 3},
      {"/ finds the next name holding the text, case ignored", Typed("/co\r"), file_order, 5},
      {"/ goes round to the top", Typed("/co\r/AD\r"), file_order, 3},
      {"/ finds nothing: a beep, the pointer stays", Typed("/zz\r"), file_order, 3, 1},
      {"/ and Escape: nothing found, no beep", Then(Typed("/co"), {kEsc}), file_order, 3},
      {"/ on a sorted list goes by the sorted order", Typed("*/a\r"), by_points, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListMachine t;
    PutPool(t, CatcherBase(), testing_pool::FixtureTeamFile());
    RunToKeys(t, Then(catchers, c.keys));
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(ListText(t, 3 + static_cast<int>(i)), c.lines[i]) << "line " << i + 1;
    }
    for (int row = 3; row <= 6; ++row) EXPECT_EQ(PointerOn(t, row), row == c.pointer_row) << row;
    EXPECT_EQ(t.term.beeps(), c.beeps);
    EXPECT_NE(t.Text(24).find(kBrowsePrompt), std::string::npos);
  }
}

TEST(DraftRoomTest, TheFindQuestionAndThePickOfASortedList) {
  ListMachine t;
  PutPool(t, CatcherBase(), testing_pool::FixtureTeamFile());
  RunToKeys(t, Then({kDown, kDown, kSpace}, Typed("/Co")));
  EXPECT_EQ(t.Text(24), "Find the next player whose name holds Co");

  // Sorted, the space bar takes the player under the pointer: his box, and
  // his pick line in the draft file.
  ListMachine sorted;
  PutPool(sorted, CatcherBase(), testing_pool::FixtureTeamFile());
  RunToKeys(sorted, Then({kDown, kDown, kSpace}, Then(Typed("*"), {kDown, kSpace})));
  EXPECT_EQ(sorted.m.screen.RowBytes(12).substr(0, 11), "Cole, Cy   ");
  EXPECT_TRUE(sorted.term.Seen(24, "Press Y or ENTER to confirm"));
  ListMachine picked;
  PutPool(picked, CatcherBase(), testing_pool::FixtureTeamFile());
  RunToKeys(picked,
            Then({kDown, kDown, kSpace}, Then(Typed("*"), {kDown, kSpace, key::Char('y')})));
  // The user's pick follows the header; the computer's answer, announced,
  // is already on the disk after it.
  EXPECT_TRUE(picked.dir.Get("JUNE.90B")
                  .substr(39)
                  .starts_with(FormatPickLine(3, "Cole, Cy", "C ", "A3") + "\r\n"))
      << picked.dir.Get("JUNE.90B");
}

TEST(DraftRoomTest, SortFindAndPricesInAPagedList) {
  auto pool = std::make_unique<DraftState>();
  SetUpDraft(*pool, LeagueChoice::kBoth, Delivered("BASEBALL.TEM"), Delivered("MASTER.S90"));
  std::array<int, kMaxPerPosition> outfielders{};
  const int count = AvailableAtPosition(*pool, 8, outfielders);
  ASSERT_GT(count, 120);
  auto name = [&](int entry) {
    std::string text = pool->pool.Entry(entry).name;
    return text.substr(0, text.find_last_not_of(' ') + 1);
  };
  std::vector<int> best(outfielders.begin(), outfielders.begin() + count);
  std::stable_sort(best.begin(), best.end(), [&](int a, int b) {
    return pool->pool.Entry(a).points > pool->pool.Entry(b).points;
  });
  // Line 100 of the list, whose name no line before holds.
  const std::string hundredth = name(outfielders[99]);
  for (int i = 0; i < 99; ++i) {
    ASSERT_EQ(name(outfielders[static_cast<std::size_t>(i)]).find(hundredth), std::string::npos);
  }
  const std::vector<Key> outfield{kDown, kDown, kDown, kDown, kDown, kDown, kDown, kSpace};

  ListMachine sorted;
  PutPool(sorted, Delivered("MASTER.S90"), Delivered("BASEBALL.TEM"));
  RunToKeys(sorted, Then(outfield, Typed("*")));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ListText(sorted, 3 + i).substr(0, 12),
              (name(best[static_cast<std::size_t>(i)]) + std::string(12, ' ')).substr(0, 12));
  }
  EXPECT_TRUE(PointerOn(sorted, 3));
  EXPECT_NE(sorted.Text(25).find("More players available - press PgDn to see more...."),
            std::string::npos);

  // Found on the second page (lines 61-120): slot 40, the foot of column 2.
  ListMachine found;
  PutPool(found, Delivered("MASTER.S90"), Delivered("BASEBALL.TEM"));
  RunToKeys(found, Then(outfield, Then(Typed("/" + hundredth), {key::Char('\r')})));
  EXPECT_TRUE(PointerOn(found, 22, 2));
  EXPECT_TRUE(ListText(found, 22, 2).starts_with(hundredth.substr(0, 16)));
  EXPECT_TRUE(found.Text(25).find("More players available - press PgUp/PgDn to see more") !=
              std::string::npos);

  // "$" on the second page keeps the page and the player.
  ListMachine prices;
  PutPool(prices, Delivered("MASTER.S90"), Delivered("BASEBALL.TEM"));
  RunToKeys(prices, Then(outfield, Then({kPgDn, kDown}, Typed("$"))));
  EXPECT_TRUE(PointerOn(prices, 4));
  EXPECT_EQ(ListText(prices, 4).substr(0, 10),
            (name(outfielders[61]) + std::string(10, ' ')).substr(0, 10));
  EXPECT_EQ(ListText(prices, 4)[14], '$');
  EXPECT_TRUE(prices.Text(25).find("PgUp/PgDn") != std::string::npos);

  // The last page calls the earlier players alphabetic only when they are.
  const std::vector<Key> to_the_end{kPgDn, kPgDn, kPgDn, kPgDn};
  ListMachine last;
  PutPool(last, Delivered("MASTER.S90"), Delivered("BASEBALL.TEM"));
  RunToKeys(last, Then(outfield, to_the_end));
  EXPECT_NE(last.Text(25).find("Press PgUp to see earlier (alphabetic) players ...."),
            std::string::npos)
      << last.Text(25);
  ListMachine sorted_last;
  PutPool(sorted_last, Delivered("MASTER.S90"), Delivered("BASEBALL.TEM"));
  RunToKeys(sorted_last, Then(outfield, Then(Typed("*"), to_the_end)));
  EXPECT_NE(sorted_last.Text(25).find("Press PgUp to see earlier (best first) players ...."),
            std::string::npos)
      << sorted_last.Text(25);
}

// --- The user's turn: "+" and "-" ------------------------------------------

using Machine_ = testing::BasicTestMachine<testing::DraftPlayer>;

struct Played {
  std::string draft, master;
  std::vector<std::string> answered;
  int slept_ms = 0;
};

Played Play(const testing::DraftPlayer::Plan& plan, const std::string& draft = {},
            const std::string& master = Delivered("MASTER.S90"),
            const std::function<void(Machine_&)>& check = {}) {
  Machine_ t;
  PutPool(t, master, Delivered("BASEBALL.TEM"));
  if (!draft.empty()) t.dir.Put("JUNE.90B", draft);
  t.term.SetPlan(plan);
  try {
    EXPECT_EQ(RunPickshop(t.m, "MYPOOL.CRL", EnvOf(t)).program, "HOMEBASE");
  } catch (const KeysExhausted&) {
    ADD_FAILURE() << t.term.failure();
  }
  if (check) check(t);
  return {t.dir.Get("JUNE.90B"), t.dir.Get("MASTER.S90"), t.term.answered(), t.slept_ms};
}

std::string FirstLines(const std::string& bytes, int lines) {
  std::size_t at = 0;
  for (int i = 0; i < lines; ++i) at = bytes.find("\r\n", at) + 2;
  return bytes.substr(0, at);
}

TEST(DraftRoomTest, TakingBackPicksLeavesTheDraftThatNeverHadThem) {
  // A draft stopped after three rounds, to continue.
  const std::string stopped = Play({.quit_at_round = 4}).draft;
  // The delivered data base with a free agent at its end, as the draft that
  // took him back leaves it.
  const std::vector<Key> free_agent =
      Then({key::Ext(key::F(3))},
           Then(Typed("Late, Signing\r"), {kDown, kDown, kSpace, kDown, kDown, kSpace}));
  const std::string with_agent = Play({.quit_at_round = 2, .forced = {free_agent}}).master;
  ASSERT_EQ(with_agent.size(), Delivered("MASTER.S90").size() + kRecordLength);
  struct Case {
    const char* name;
    testing::DraftPlayer::Plan plan;   // with the take-backs
    std::string draft;                 // JUNE.90B before, none when empty
    std::string master;                // MASTER.S90 before
    testing::DraftPlayer::Plan never;  // the draft that never had the picks
    std::string never_draft;
    std::string never_master;
    std::vector<std::pair<int, std::string>> seen;
  } cases[] = {
      {"one pick: the user's last and the computer's answer",
       {.quit_at_round = 6, .take_back_at_round = 4},
       {},
       Delivered("MASTER.S90"),
       {.quit_at_round = 6},
       {},
       Delivered("MASTER.S90"),
       {{2, "Taking back your last pick takes back every pick made after it:"},
        {4, "Round  3   Tigers"},
        {5, "Round  3   Quimboes"},
        {24, "Take back these picks (Y/N)"}}},
      {"three picks, one after the other",
       {.quit_at_round = 6, .take_back_at_round = 5, .take_backs = 3},
       {},
       Delivered("MASTER.S90"),
       {.quit_at_round = 6},
       {},
       Delivered("MASTER.S90"),
       {}},
      {"at round 1 there is nothing to take back",
       {.quit_at_round = 3, .take_back_at_round = 1},
       {},
       Delivered("MASTER.S90"),
       {.quit_at_round = 3},
       {},
       Delivered("MASTER.S90"),
       {{24, "You have made no pick to take back - hit a key to continue"}}},
      {"back to round 1: the file holds its header alone",
       {.quit_at_round = 3, .take_back_at_round = 2},
       {},
       Delivered("MASTER.S90"),
       {.quit_at_round = 3},
       {},
       Delivered("MASTER.S90"),
       {}},
      {"N keeps the picks",
       {.quit_at_round = 4, .take_back_at_round = 3, .take_back_answer = 'n'},
       {},
       Delivered("MASTER.S90"),
       {.quit_at_round = 4},
       {},
       Delivered("MASTER.S90"),
       {}},
      {"after a continued draft, into the picks read back",
       {.quit_at_round = 6, .take_back_at_round = 4},
       stopped,
       Delivered("MASTER.S90"),
       {.quit_at_round = 6},
       FirstLines(stopped, 5),
       Delivered("MASTER.S90"),
       {{4, "Round  3   Tigers"}}},
      {"after a free agent: he stays in the data base, free",
       {.quit_at_round = 4, .forced = {free_agent}, .take_back_at_round = 2},
       {},
       Delivered("MASTER.S90"),
       {.quit_at_round = 4},
       {},
       with_agent,
       {{4, "Round  1   Tigers       Late, Signing"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Played with = Play(c.plan, c.draft, c.master, [&](Machine_& t) {
      for (const auto& [row, text] : c.seen) {
        EXPECT_TRUE(t.term.Seen(row, text)) << "row " << row << ": " << text;
      }
    });
    const Played never = Play(c.never, c.never_draft, c.never_master);
    EXPECT_EQ(with.draft, never.draft);
    EXPECT_EQ(with.master, never.master);
  }
}

TEST(DraftRoomTest, PlusLetsTheComputerPickOnAndPlusAgainWaits) {
  const Played waiting = Play({.quit_at_round = 5});
  // "+" at the first turn, then the first starting pitcher in rounds 1 and
  // 2; "+" again in round 3.
  const Played on =
      Play({.quit_at_round = 5, .forced = {Typed("+"), {kSpace}, {kSpace}, Typed("+")}}, {},
           Delivered("MASTER.S90"), [](Machine_& t) {
             EXPECT_TRUE(t.term.Seen(
                 24, "The computer picks on without a key now - Hit any key to continue"));
             EXPECT_TRUE(t.term.Seen(
                 24, "The computer waits for a key after its picks again - Hit any key"));
           });
  // The same picks, each written at once.
  EXPECT_EQ(on.draft, waiting.draft);
  auto count = [](const Played& run, const std::string& what) {
    return std::count(run.answered.begin(), run.answered.end(), what);
  };
  EXPECT_EQ(count(waiting, "computer"), 4);
  // Rounds 1 and 2 go on without the key, each pick shown for a moment;
  // from round 3 the key is awaited again.
  EXPECT_EQ(count(on, "computer"), 2);
  EXPECT_EQ(on.slept_ms, 2 * kComputerPickPauseMs);
  EXPECT_EQ(waiting.slept_ms, 0);
}

TEST(DraftRoomTest, TheEndOfTheDraftDropsTheLineThatTheComputerPicksOn) {
  // Row 25 as the draft's completion waits for its key; the computer has
  // the last pick.
  struct Case {
    const char* name;
    testing::DraftPlayer::Plan plan;
    std::string row_25;
  } cases[] = {
      {"without +: the last pick's acknowledgement stays",
       {},
       "             Hit a key to acknowledge this pick and proceed ...."},
      {"with +: nothing", {.forced = {Typed("+")}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.plan, {}, Delivered("MASTER.S90"), [&](Machine_& t) {
      const auto& answered = t.term.answered();
      const auto complete = std::find(answered.begin(), answered.end(), "complete");
      ASSERT_NE(complete, answered.end());
      const ScreenImage& screen =
          t.term.AnsweredScreen(static_cast<std::size_t>(complete - answered.begin()));
      EXPECT_EQ(testing::RowOf(screen, 24),
                "           Round 60 - The draft is complete - hit a key to continue");
      EXPECT_EQ(testing::RowOf(screen, 25), c.row_25);
    });
  }
}

}  // namespace
}  // namespace zolp
