/*
 * Supplies the flight step of the crystal bomb's attack: the base class chooses and locks the
 * targets, while this class sends a butterfly to each and reports its landing through HitTarget.
 */
#pragma once

#include "game/match3/effects/butterfly/AbstractZRDestroyEffect_CrystalBomb.h"

namespace quillmoor {

class ButterflyFlier;

/// The crystal bomb whose magnets are butterflies.
class ZRDestroyEffect_BezierCrystalBomb : public AbstractZRDestroyEffect_CrystalBomb {
  ENGINE_TYPE(ZRDestroyEffect_BezierCrystalBomb, AbstractZRDestroyEffect_CrystalBomb)

 protected:
  Routine MoveTrailAndDoLogic(Ref<Match3BoardPiece> target, Ref<SceneObject> targetLock,
                              Ref<SceneObject> trail) override;

 private:
  void HandleOnFlightComplete(Ref<ButterflyFlier> flier, Ref<Match3BoardPiece> target);

  std::string _crystalBombHitTargetAudio;
};

}  // namespace quillmoor
