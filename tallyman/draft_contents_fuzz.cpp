// libFuzzer target: any bytes as a draft file for TALLYMAN's reports.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tallyman/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckTallymanDraftReader({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "TALLYMAN's draft file reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
