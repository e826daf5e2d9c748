// Replays the seed corpus of TALLYMAN's fuzzers (tools/fuzz/corpus/owner/
// and tallyman_draft/) through the checks the fuzz targets run.
#include "platform/fuzz_replay.h"

#include <gtest/gtest.h>

#include "tallyman/fuzz_checks.h"

namespace zolp {
namespace {

TEST(TallymanFuzzReplayTest, OwnerCorpus) {
  EXPECT_GT(testing::ReplayCorpus("owner", CheckOwnerNameReader), 5);
}

TEST(TallymanFuzzReplayTest, DraftCorpus) {
  EXPECT_GT(testing::ReplayCorpus("tallyman_draft", CheckTallymanDraftReader), 5);
}

}  // namespace
}  // namespace zolp
