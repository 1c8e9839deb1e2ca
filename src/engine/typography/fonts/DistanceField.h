#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

/// Turns an anti-aliased coverage image into a signed distance field of half its width and height.
/// The edge is at 0.5; 0 lies `spread` output pixels outside it and 1 as far inside.
std::vector<uint8_t> HalvedDistanceField(const std::vector<uint8_t>& coverage, glm::ivec2 size,
                                         float spread);

}  // namespace engine
