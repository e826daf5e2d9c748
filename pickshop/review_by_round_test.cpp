/*
 * Runs the round-by-round review against a test machine whose screen, printer and directory record
 * what they receive. The drafts are filled by hand, the keys are typed ahead and the output is
 * compared as whole lines, for a file, the printer and the screen in turn. The number of keys is
 * part of what is tested: a key left over or a key too few means that the review paused in the
 * wrong places.
 */
#include <gtest/gtest.h>

#include "common/output.h"
#include "pickshop/draft_fixture.h"
#include "pickshop/reviews.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;
using testing::RowOf;
using testing::TestMachine;
using testing_review::DraftOf;
using testing_review::Figures;

const char* const kKeyPromptRow = "                           Hit any key to continue";
// The team name is padded to its field of 17 characters, here 8 letters and 9 blanks. The year
// comes from the season of the fixture's draft.
const char* const kHeading =
    "Round Sluggers         Team Psn  1989  Round Quimboes          Team Psn  1989";

// A sum may have at most 8 characters, commas included: size() is unsigned, so a longer one would
// wrap the count of blanks to a huge number.
std::string Totals(const std::string& user, const std::string& computer) {
  // Sums right-aligned in columns 30-37 and 70-77.
  return "      your players           " + std::string(8 - user.size(), ' ') + user +
         "        my players              " + std::string(8 - computer.size(), ' ') + computer;
}

// Four players and a free agent, picked by hand into the table: rounds 1-3
// by both sides except that the computer has not picked in round 3 yet, and
// round 4 by the computer alone.
std::unique_ptr<DraftState> SmallDraft() {
  auto draft = DraftOf(LeagueChoice::kBoth, {
                                                {"Abbott, Jim", 1, 3, 392},
                                                {"Boggs, Wade", 6, 2, 300},
                                                {"Featherstonehaugh, B", 8, 10, 85},
                                                {"Quisenberry, Daniel", 2, 11, 7},
                                            });
  // The free agent joins the pool after the listed players, so his entry number is taken from the
  // call instead of being written out. He has no points and adds 0 to the user's total.
  const int free_agent = AddFreeAgentEntry(draft->pool, "newman, free", 3, 1);
  draft->pick[1] = {0, 1, 3, free_agent, 0};
  draft->pick[2] = {0, 2, 4, 0, 2};
  return draft;
}

// Round 4 is skipped as a whole, since the user has no pick there: the computer's 300 points of
// that round are not counted, and its total is 300 + 7 = 307, not 607. The user's is 392 + 85 + 0
// = 477. In round 3 the blank side is still written out as 34 spaces, up to column 77.
TEST(ReviewByRoundTest, AFileHoldsTheHeadingAPickLinePerRoundOfTheUserAndTheTotals) {
  struct Row {
    const char* name;
    int last_round;
    std::vector<std::string> expected;
  } rows[] = {
      {"the first round of a draft: headings and totals of 0",
       0,
       {kHeading, "", "", Totals("0", "0")}},
      {"rounds 1-4: a name cut to 17 or 19 characters, the computer's side blank until it has "
       "picked, a round without a pick of the user left out",
       4,
       {kHeading, "",
        "   1  Abbott, Jim       A3   SP   392     1  Boggs, Wade        A2   3B   300",
        "   2  Featherstonehaugh A10  OF    85     2  Quisenberry, DanielA11  RP     7",
        "   3  newman, free      A1   C      0     3" + std::string(34, ' '), "",
        Totals("477", "307")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    auto draft = SmallDraft();
    // A file needs a single key, at the prompt after the totals.
    t.term.Type(" ");
    ReviewByRound(ui, *draft, "Sluggers", OutputTarget::File("REVIEW.TXT"), row.last_round);
    EXPECT_EQ(t.dir.Get("REVIEW.TXT"), CrLf(row.expected));
    EXPECT_EQ(t.term.pending(), 0u);
    EXPECT_EQ(RowOf(t.term.ScreenAtKey(0), 24), kKeyPromptRow);
  }
}

// Sixty rounds of the same two players.
std::unique_ptr<DraftState> FullDraft() {
  auto draft =
      DraftOf(LeagueChoice::kAmerican, {{"Abbott, Jim", 1, 3, 392}, {"Boggs, Wade", 6, 2, 300}});
  // The same two entries serve in every round, as the review does not ask whether a player was
  // picked before. The totals are then simple products: 55 rounds give 55 * 392 = 21,560 and 55 *
  // 300 = 16,500.
  for (int round = 1; round <= kMaxRounds; ++round) {
    draft->pick[1][round] = 1;
    draft->pick[2][round] = 2;
  }
  return draft;
}

std::string PickLine(int round) {
  const std::string r = (round < 10 ? " " : "") + std::to_string(round);
  return "  " + r + "  Abbott, Jim       A3   SP   392    " + r +
         "  Boggs, Wade        A2   3B   300";
}

// The rows lie on both sides of the limit of 55 rounds, at which the full-page warning starts.
TEST(ReviewByRoundTest, ThePrinterIsWarnedOfAFullPageAndGetsAFormFeed) {
  struct Row {
    const char* name;
    int last_round;
    bool full_page;
    const char* user_total;
    const char* computer_total;
  } rows[] = {{"55 rounds fill the page", 55, true, "21,560", "16,500"},
              {"all 60 rounds", 60, true, "23,520", "18,000"},
              {"54 rounds do not", 54, false, "21,168", "16,200"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    auto draft = FullDraft();
    // One key answers the warning before printing, the other the prompt at the end.
    t.term.Type("  ");
    ReviewByRound(ui, *draft, "Sluggers", OutputTarget::Printer(), row.last_round);

    const ScreenImage& warning = t.term.ScreenAtKey(0);
    EXPECT_EQ(RowOf(warning, 8),
              row.full_page
                  ? "     This report takes the full page, so be sure and line it up carefully"
                  : "");
    EXPECT_EQ(RowOf(warning, 12),
              "      Make sure your printer is on and positioned to the top of the page");
    EXPECT_EQ(RowOf(warning, 14), kKeyPromptRow);

    std::vector<std::string> lines{kHeading, ""};
    for (int round = 1; round <= row.last_round; ++round) lines.push_back(PickLine(round));
    lines.push_back("");
    lines.push_back(Totals(row.user_total, row.computer_total));
    // The form feed comes after the totals, as a line of its own.
    lines.push_back("\f");
    EXPECT_EQ(t.printer.output, CrLf(lines));
    EXPECT_EQ(t.printer.jobs, 1);
    EXPECT_EQ(t.term.pending(), 0u);
  }
}

TEST(ReviewByRoundTest, AfterAPrinterFaultTheKeyPrintsTheReviewAgainAndEscapeGivesItUp) {
  struct Row {
    const char* name;
    int faults;
    const char* keys;  // the warning's, one at each fault notice, the end's
    bool printed;
  } rows[] = {{"one fault, then the printer is ready", 1, " x ", true},
              {"two faults", 2, " xx ", true},
              {"Escape at the notice", 1, " \x1b ", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    auto draft = SmallDraft();
    // The first sends fail, as many as the row says. A failed attempt leaves nothing in the
    // output, so the review is expected there once, however often it was started.
    t.printer.fail_sends = row.faults;
    t.term.Type(row.keys);
    // Two rounds give the same totals as the whole small draft, because round 3 adds only the free
    // agent's 0 points.
    ReviewByRound(ui, *draft, "Sluggers", OutputTarget::Printer(), 2);
    EXPECT_EQ(t.term.pending(), 0u);
    EXPECT_EQ(t.printer.output,
              row.printed ? CrLf({kHeading, "",
                                  "   1  Abbott, Jim       A3   SP   392     1  Boggs, Wade        "
                                  "A2   3B   300",
                                  "   2  Featherstonehaugh A10  OF    85     2  Quisenberry, "
                                  "DanielA11  RP     7",
                                  "", Totals("477", "307"), "\f"})
                          : "");
    // Key 0 answered the warning, so key 1 is the one read at the first fault notice.
    const ScreenImage& notice = t.term.ScreenAtKey(1);
    EXPECT_EQ(RowOf(notice, 22),
              "Hardware error detected! Is your printer ready?  Press any key when ready");
    // The last key has a different index in each case, 2 after one fault and 3 after two, so it is
    // worked out from the number of keys read.
    EXPECT_EQ(RowOf(t.term.ScreenAtKey(t.term.keys_read() - 1), 24),
              row.printed ? kKeyPromptRow
                          : "                 REVIEW NOT PRINTED - Hit any key to continue");
  }
}

// The count starts at 4 for the empty line, the title, the heading and the line below it. Round 18
// therefore makes 22 lines and round 40 makes 44; round 60 ends at 64, short of a third pause, and
// the third key belongs to the final prompt.
TEST(ReviewByRoundTest, TheScreenStopsEvery22Lines) {
  TestMachine t;
  Ui ui(t.m);
  auto draft = FullDraft();
  t.term.Type("a\x1b\x1b");  // Escape at a pause is any key
  ReviewByRound(ui, *draft, "Sluggers", OutputTarget::Screen(), 60);
  ASSERT_EQ(t.term.keys_read(), 3u) << "after 22 and 44 lines, and at the end";

  const ScreenImage& first = t.term.ScreenAtKey(0);
  EXPECT_EQ(RowOf(first, 1), "");
  EXPECT_EQ(RowOf(first, 2), "                  Review of picks up through round 60");
  EXPECT_EQ(RowOf(first, 3), kHeading);
  EXPECT_EQ(RowOf(first, 5), PickLine(1));
  EXPECT_EQ(RowOf(first, 22), PickLine(18));
  EXPECT_EQ(RowOf(first, 24), kKeyPromptRow);

  // By now the list has scrolled, and the newest line stands in row 23, just above the prompt.
  const ScreenImage& second = t.term.ScreenAtKey(1);
  EXPECT_EQ(RowOf(second, 23), PickLine(40));
  EXPECT_EQ(RowOf(second, 24), kKeyPromptRow);

  const ScreenImage& last = t.term.ScreenAtKey(2);
  EXPECT_EQ(RowOf(last, 21), PickLine(60));
  EXPECT_EQ(RowOf(last, 22), "");
  EXPECT_EQ(RowOf(last, 23), Totals("23,520", "18,000"));
  EXPECT_EQ(RowOf(last, 24), kKeyPromptRow);
}

TEST(ReviewByRoundTest, F4AsksWhereTheReviewGoesAndEscapeCancelsIt) {
  TestMachine t;
  Ui ui(t.m);
  auto draft = SmallDraft();
  // Escape at the question of where the output goes leaves no target, so the review returns before
  // it writes anything. The job count has to be checked before the second call, which prints on
  // the same machine.
  t.term.Type("\x1b");
  ReviewByRoundKey(ui, *draft, "Sluggers", 3);
  EXPECT_TRUE(t.term.Seen(25, "Direct output to Screen, Printer, or File (S/P/F)"));
  EXPECT_EQ(t.printer.jobs, 0);

  // P chooses the printer without a further key; the two spaces answer the printer warning and the
  // final prompt.
  t.term.Type("P  ");
  ReviewByRoundKey(ui, *draft, "Sluggers", 3);
  EXPECT_EQ(t.printer.output.substr(0, std::string(kHeading).size()), kHeading);
  // The review leaves all 25 rows blank, so whoever called it has to draw its own screen again.
  EXPECT_EQ(t.Rows(1, 25), std::string(25, '\n')) << "the draft screen is drawn again";
}

}  // namespace
}  // namespace zolp
