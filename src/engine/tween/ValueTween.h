#pragma once

#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// Reads and writes the thing being tweened, as up to four numbers.
struct Accessor {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

/// The general tweens, from which those of `Tween.h` are made. Each reads its start value when it
/// starts, that is after its delay.
Tween TweenTo(ObjectRef target, Accessor accessor, Vec4 end, float seconds);
/// Changes one of the numbers and leaves the others to whoever else writes them.
Tween TweenPart(ObjectRef target, Accessor accessor, int part, float end, float seconds);
/// For angles in degrees, each of which turns the shorter way round.
Tween TweenAngles(ObjectRef target, Accessor accessor, Vec3 end, float seconds);
Tween TweenPunch(ObjectRef target, Accessor accessor, Vec3 punch, float seconds, int vibrato,
                 float elasticity);
Tween TweenShake(ObjectRef target, Accessor accessor, Vec3 strength, float seconds, int vibrato,
                 float randomness, bool fadeOut);
Tween TweenPath(ObjectRef target, Accessor accessor, std::vector<Vec3> waypoints, float seconds,
                PathType type);
Tween TweenJump(ObjectRef target, Accessor accessor, Vec3 end, float height, int jumps,
                float seconds);

}  // namespace engine::tween
