#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pickshop/draft_fixture.h"
#include "pickshop/reviews.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

// Wade Boggs' line of the delivered data base: 1989, a .330 average, 113
// runs, 205 hits, 54 runs batted in and 2 stolen bases, in categories 1-5.
const std::string kBoggs =
    "    6  28 Boggs, Wade         6 2 31704 330113205 54  2" + std::string(25, ' ');

TEST(LastSeasonBoxTest, AHittersLabelsNameTheFiguresTheDataBaseHolds) {
  auto draft = std::make_unique<DraftState>();
  SetUpDraft(*draft, LeagueChoice::kBoth, testing_pool::FixtureTeamFile(), kBoggs + "\r\n");
  testing::TestMachine t;
  Ui ui(t.m);
  ShowLastSeasonBox(ui, *draft, 1);
  EXPECT_EQ(t.Rows(16, 21),
            "║ AVE.-330║\n"
            "║ RUNs-113║\n"
            "║ HITs-205║\n"
            "║ RBIs- 54║\n"
            "║ SBs -  2║\n"
            "║TOTAL-704║\n");
}

}  // namespace
}  // namespace zolp
