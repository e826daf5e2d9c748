#include "pickshop/draft_random.h"

#include <optional>
#include <string>

namespace zolp {

std::uint32_t DraftSeed(const EnvLookup& env, double clock_seconds) {
  std::optional<std::string> text = env ? env("ZOLP_SEED") : std::nullopt;
  if (text && !text->empty()) {
    std::uint64_t number = 0;
    bool digits = text->size() <= 10;
    for (char c : *text) {
      if (c < '0' || c > '9') digits = false;
      if (digits) number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (digits && number <= 0xFFFFFFFFu) return static_cast<std::uint32_t>(number);
    // FNV-1a: any other text is a seed of its own.
    std::uint32_t hash = 2166136261u;
    for (char c : *text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 16777619u;
    }
    return hash;
  }
  if (!(clock_seconds >= 0) || clock_seconds > 1e12) clock_seconds = 0;
  // Rounded by hand: the maths library is not worth loading at every start
  // for one rounding.
  auto micros = static_cast<std::uint64_t>(clock_seconds * 1e6 + 0.5);
  return static_cast<std::uint32_t>(micros ^ (micros >> 32));
}

int DrawCandidate(double u, int n) {
  if (n <= 1) return 1;
  // The product is compared before it is cut to a whole number, so that a
  // value out of range (or not a number) never reaches the conversion.
  double x = u * (n + 1);
  if (!(x >= 1)) return 1;
  if (x >= n) return n;
  return static_cast<int>(x);
}

}  // namespace zolp
