// libFuzzer target: any bytes as the lines of a draft file, each read as a header and as a pick.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gamedata/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckDraftLineReaders({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "draft line readers: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
