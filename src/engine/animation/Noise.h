#pragma once

namespace engine {

/// Smooth gradient noise in [0, 1]. The same point always gives the same value, and every point
/// with whole coordinates gives 0.5.
float PerlinNoise(float x, float y);

}  // namespace engine
