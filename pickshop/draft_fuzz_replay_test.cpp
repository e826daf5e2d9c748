// Replays the draft file fuzzer's seed corpus (tools/fuzz/corpus/draft/)
// through the checks the fuzz target runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pickshop/draft_fuzz_checks.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

TEST(DraftFuzzReplayTest, DraftCorpus) {
  int files = 0;
  for (const auto& entry :
       fs::directory_iterator(fs::path(ZOLP_SOURCE_DIR) / "tools/fuzz/corpus/draft")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(CheckDraftFileReader(bytes.str()), "") << entry.path();
    ++files;
  }
  EXPECT_GT(files, 5);
}

}  // namespace
}  // namespace zolp
