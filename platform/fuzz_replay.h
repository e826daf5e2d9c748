// Tests only: replays a fuzzer's seed corpus (tools/fuzz/corpus/FOLDER/)
// through the check its fuzz target runs, as an ordinary test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace zolp::testing {

/// Runs `check` on every file of the corpus folder and expects it to find
/// nothing (an empty text); returns the number of files replayed.
inline int ReplayCorpus(const char* folder, std::string (*check)(std::string_view)) {
  namespace fs = std::filesystem;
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

}  // namespace zolp::testing
