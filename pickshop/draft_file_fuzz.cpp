// libFuzzer target: any bytes as a draft file to continue.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "pickshop/draft_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckDraftFileReader({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "draft file reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
