// Replays the seed corpus of the colour file and help file fuzzers
// (tools/fuzz/corpus/colour/ and help/) through the checks the fuzz targets
// run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/fuzz_checks.h"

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

TEST(CommonFuzzReplayTest, ColourCorpus) {
  EXPECT_GT(Replay("colour", CheckColourFileReader), 5);
}

TEST(CommonFuzzReplayTest, HelpCorpus) {
  EXPECT_GT(Replay("help", CheckHelpFileReader), 5);
}

}  // namespace
}  // namespace zolp
