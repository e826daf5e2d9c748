// Replays the owner-name file fuzzer's seed corpus (tools/fuzz/corpus/owner/)
// through the checks the fuzz target runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tallyman/fuzz_checks.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

TEST(TallymanFuzzReplayTest, OwnerCorpus) {
  int files = 0;
  for (const auto& entry :
       fs::directory_iterator(fs::path(ZOLP_SOURCE_DIR) / "tools/fuzz/corpus/owner")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(CheckOwnerNameReader(bytes.str()), "") << entry.path();
    ++files;
  }
  EXPECT_GT(files, 5);
}

}  // namespace
}  // namespace zolp
