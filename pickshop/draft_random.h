// The random draw of the computer drafter.
//
// The draw is a uniform number in [0, 1), like a BASIC RND: the next output
// of a 32-bit Mersenne Twister (std::mt19937, whose sequence the C++ standard
// fixes, so a seed gives the same draft on every machine) divided by 2^32.
// Each run is seeded from the clock, so two runs of the same draft give
// different computer picks, unless ZOLP_SEED fixes the seed: the same seed
// and the same picks at the keyboard then give the same draft again.
#pragma once

#include <cstdint>
#include <random>

#include "platform/files.h"

namespace zolp {

/// The source of the computer drafter's draws. It counts them, so that a
/// pick taken back can take its draws back too.
class DraftRandom {
 public:
  explicit DraftRandom(std::uint32_t seed) : engine_(seed), seed_(seed) {}
  /// The next draw, uniform in [0, 1).
  double Next() {
    ++draws_;
    return static_cast<double>(engine_()) / 4294967296.0;
  }
  /// Draws made since the seed.
  std::uint64_t draws() const { return draws_; }
  /// Back (or on) to where the source stood after `draws` draws from its seed.
  void Rewind(std::uint64_t draws) {
    engine_.seed(seed_);
    engine_.discard(draws);
    draws_ = draws;
  }

 private:
  std::mt19937 engine_;
  std::uint32_t seed_;
  std::uint64_t draws_ = 0;
};

/// The seed of a run. ZOLP_SEED, when set and not empty: a whole number
/// 0-4294967295 is the seed itself, any other text stands for a seed of its
/// own (the same text, the same seed). Otherwise the seed comes from the
/// clock (seconds since some fixed moment), to the microsecond.
std::uint32_t DraftSeed(const EnvLookup& env, double clock_seconds);

/// The candidate (1 .. n) a draw `u` in [0, 1) takes among n >= 1: the whole
/// part of u x (n + 1), 0 counting as 1. Candidate 1 is therefore twice as
/// likely as each of the others (with three: 1/2, 1/4, 1/4).
int DrawCandidate(double u, int n);

}  // namespace zolp
