/*
 * Searches the goal views for the first whose goal passes the class test, skipping views without a
 * goal, and joins its picture's x and y to the caller's own z.
 */
#include "game/match3/obstacles/GoalPicture.h"

#include "engine/reflect/Type.h"
#include "engine/ui/graphics/Image.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

Vec3 GoalPicturePosition(const Type& goalClass, Vec3 start) {
  for (const auto& view : FindComponents<ObjectiveInfoView>()) {
    const auto goal = view->objectiveWinCondition;
    if (!goal || !goal->GetType().IsA(goalClass)) continue;
    const Vec3 picture = view->objectiveImage()->transform->Position();
    return {picture.x, picture.y, start.z};
  }
  return start;
}

}  // namespace quillmoor
