/*
 * Checks both start-up choices directly on plain values, with no fixture.
 */
#include "pickshop/start_up.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

TEST(StartUpTest, SampleModeIsTheSetupNameSampleInAnyCase) {
  EXPECT_TRUE(IsSampleMode("SAMPLE"));
  EXPECT_TRUE(IsSampleMode("sample"));
  // The whole name must match; one that merely begins with SAMPLE is refused.
  EXPECT_FALSE(IsSampleMode("SAMPLES"));
}

TEST(StartUpTest, TheLeagueOfTheMarkedMenuItem) {
  EXPECT_EQ(LeagueOfMenuItem(1), LeagueChoice::kAmerican);
  EXPECT_EQ(LeagueOfMenuItem(2), LeagueChoice::kNational);
  EXPECT_EQ(LeagueOfMenuItem(3), LeagueChoice::kBoth);
  EXPECT_EQ(LeagueOfMenuItem(0), LeagueChoice::kBoth);
}

}  // namespace
}  // namespace zolp
