#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

/// The size of a test that has "Soak" in its name: `brief` in `./check`, `full` in
/// `./check --soak`.
inline bool Soaking() { return std::getenv("QUILLMOOR_SOAK") != nullptr; }
inline int SoakSize(int brief, int full) { return Soaking() ? full : brief; }

/// Names the cases of a soak run once for each seed by their seed: `Seeds/...Soak.Case/Seed5`.
inline std::string SeedName(const testing::TestParamInfo<int>& seed) {
  return "Seed" + std::to_string(seed.param);
}
