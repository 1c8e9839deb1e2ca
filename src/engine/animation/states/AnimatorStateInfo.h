#pragma once

#include <string>

#include "engine/animation/states/AnimatorParameters.h"

namespace engine {

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
  /// Takes the short name ("Idle") or the full one ("Base Layer.Idle").
  bool IsName(AnimatorId id) const { return id.hash == shortNameHash || id.hash == fullPathHash; }

  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;
  float length = 0.f;          ///< Seconds for one pass, at the state's speed.
  float normalizedTime = 0.f;  ///< Passes played; grows past 1 whether or not the clip loops.
  float speed = 1.f;
  bool loop = false;
};

}  // namespace engine
