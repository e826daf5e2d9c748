// Replays the seed corpus of TALLYMAN's fuzzers (tools/fuzz/corpus/owner/
// and tallyman_draft/) through the checks the fuzz targets run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tallyman/fuzz_checks.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

int Replay(const char* folder, std::string (*check)(std::string_view)) {
  int files = 0;
  for (const auto& entry :
       fs::directory_iterator(fs::path(ZOLP_SOURCE_DIR) / "tools/fuzz/corpus" / folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(check(bytes.str()), "") << entry.path();
    ++files;
  }
  return files;
}

TEST(TallymanFuzzReplayTest, OwnerCorpus) {
  EXPECT_GT(Replay("owner", CheckOwnerNameReader), 5);
}

TEST(TallymanFuzzReplayTest, DraftCorpus) {
  EXPECT_GT(Replay("tallyman_draft", CheckTallymanDraftReader), 5);
}

}  // namespace
}  // namespace zolp
