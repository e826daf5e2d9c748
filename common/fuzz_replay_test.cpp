// Replays the seed corpus of the colour file and help file fuzzers
// (tools/fuzz/corpus/colour/ and help/) through the checks the fuzz targets
// run.
#include "platform/fuzz_replay.h"

#include <gtest/gtest.h>

#include "common/fuzz_checks.h"

namespace zolp {
namespace {

TEST(CommonFuzzReplayTest, ColourCorpus) {
  EXPECT_GT(testing::ReplayCorpus("colour", CheckColourFileReader), 5);
}

TEST(CommonFuzzReplayTest, HelpCorpus) {
  EXPECT_GT(testing::ReplayCorpus("help", CheckHelpFileReader), 5);
}

}  // namespace
}  // namespace zolp
