#pragma once

#include <string>
#include <vector>

#include "apps/shared/HeadlessGame.h"

namespace harness {

/// Puts templates or a scene in front of a camera, to be looked at.
struct Stage {
  engine::Color background{0.16f, 0.2f, 0.29f};
  float viewHeight = 0;  ///< In world units; 0 fits what is shown.
  engine::Vec3 viewAngles{};

  /// Templates stand in a grid: interface ones on a canvas, the others in the world. A scene is
  /// seen through its own cameras if it has any. Throws for an unknown name.
  void Show(apps::HeadlessGame& game, const std::vector<std::string>& names) const;
};

}  // namespace harness
