// libFuzzer target: any bytes as a help file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckHelpFileReader({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "help file reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
