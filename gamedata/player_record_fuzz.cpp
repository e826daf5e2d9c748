// libFuzzer target: any bytes as a player data base.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gamedata/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = zolp::CheckPlayerBaseReader({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "player data base reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
