#pragma once

#include "game/Game.h"

namespace quillmoor {

class FakeProjectile;

/// For obstacles that send a copy of their own to the goal panel.
struct GoalProjectiles {
  /// Where the icon of the last goal that passes the test is, if any does.
  static std::optional<Vec3> FindGoalIcon(
      const std::function<bool(const ObjectiveInfoView&)>& isWanted);
  /// Sends a copy of the template from a place on the board to one in the interface.
  static Ref<FakeProjectile> Launch(Ref<SceneObject> prefab, Vec3 from, Vec3 to);
};

}  // namespace quillmoor
