// Replays the fuzzers' seed corpus (tools/fuzz/corpus/) through the same
// checks the fuzz targets run, so that every build keeps the readers sound
// on those inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pickshop/gamedata/fuzz_checks.h"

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

TEST(FuzzReplayTest, RecordCorpus) {
  EXPECT_GT(Replay("record", CheckPlayerBaseReader), 5);
}

TEST(FuzzReplayTest, TeamCorpus) {
  EXPECT_GT(Replay("team", CheckTeamFileReader), 5);
}

TEST(FuzzReplayTest, DraftLinesCorpus) {
  EXPECT_GT(Replay("draft_lines", CheckDraftLineReaders), 5);
}

TEST(FuzzReplayTest, SetupCorpus) {
  EXPECT_GT(Replay("setup", CheckSetupReader), 5);
}

}  // namespace
}  // namespace zolp
