#pragma once

#include <cstdlib>

/// The size of a test that has "Soak" in its name: `brief` in `./check`, `full` in
/// `./check --soak`.
inline int SoakSize(int brief, int full) { return std::getenv("QUILLMOOR_SOAK") ? full : brief; }
