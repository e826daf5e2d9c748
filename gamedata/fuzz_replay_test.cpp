// Replays the fuzzers' seed corpus (tools/fuzz/corpus/) through the same
// checks the fuzz targets run, so that every build keeps the readers sound
// on those inputs.
#include "platform/fuzz_replay.h"

#include <gtest/gtest.h>

#include "gamedata/fuzz_checks.h"

namespace zolp {
namespace {

TEST(FuzzReplayTest, RecordCorpus) {
  EXPECT_GT(testing::ReplayCorpus("record", CheckPlayerBaseReader), 5);
}

TEST(FuzzReplayTest, TeamCorpus) {
  EXPECT_GT(testing::ReplayCorpus("team", CheckTeamFileReader), 5);
}

TEST(FuzzReplayTest, DraftLinesCorpus) {
  EXPECT_GT(testing::ReplayCorpus("draft_lines", CheckDraftLineReaders), 5);
}

TEST(FuzzReplayTest, SetupCorpus) {
  EXPECT_GT(testing::ReplayCorpus("setup", CheckSetupReader), 5);
}

}  // namespace
}  // namespace zolp
