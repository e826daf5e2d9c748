// libFuzzer target: any bytes as an owner-name file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tallyman/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckOwnerNameReader({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "owner-name file reader: %s\n", problem.c_str());
    // libFuzzer takes a crash, not a return value, as a finding, so the message is printed before
    // the process aborts.
    std::abort();
  }
  return 0;
}
