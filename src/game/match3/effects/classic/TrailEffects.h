#pragma once

#include "game/match3/effects/common/SelfRemovingEffect.h"

namespace quillmoor {

/// A shot at one tile, which destroys a plain or a power piece and only breaks anything else.
class TrailDestroyEffect : public SelfRemovingEffect {
  ENGINE_TYPE(TrailDestroyEffect, SelfRemovingEffect)

 public:
  Ref<SceneObject> trailPrefab;
  float effectTravelTime = 1;

 protected:
  Routine HitAndFinish(Ref<AbstractTile> target);
};

/// A straight shot at a crystal bomb's best target.
class TrailLinearDestroyEffect : public TrailDestroyEffect {
  ENGINE_TYPE(TrailLinearDestroyEffect, TrailDestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 private:
  Routine Fly(Ref<AbstractTile> target);
};

/// The effect itself flies to the tile given as its parameter, by way of a named object.
class TrailBezierDestroyEffect : public TrailDestroyEffect {
  ENGINE_TYPE(TrailBezierDestroyEffect, TrailDestroyEffect)

 public:
  std::string middlePointName;  ///< Without such an object, the flight is straight.
  /// When both are found, the flight is moved from the first camera's space to the second's.
  std::string ortographicCameraName;
  std::string perspectiveCameraName;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 private:
  Vec3 OrtographicToPerspective(Vec3 position) const;
  Routine Fly(Ref<AbstractTile> target);
};

}  // namespace quillmoor
