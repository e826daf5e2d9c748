// libFuzzer target: any bytes as a colour file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckColourFileReader({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "colour file reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
