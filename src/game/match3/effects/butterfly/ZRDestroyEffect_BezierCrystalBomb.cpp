/*
 * Carries out each flight with a ButterflyFlier found on the trail object. The flier's events
 * drive the rest: one puts the lock graphic on the target, the other ends the flight and passes
 * the hit to the base class.
 */
#include "game/match3/effects/butterfly/ZRDestroyEffect_BezierCrystalBomb.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/butterfly/ButterflyFlier.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRDestroyEffect_BezierCrystalBomb) { ENGINE_FIELDS(_crystalBombHitTargetAudio); }

Routine ZRDestroyEffect_BezierCrystalBomb::MoveTrailAndDoLogic(Ref<Match3BoardPiece> target,
                                                               Ref<SceneObject>,
                                                               Ref<SceneObject> trail) {
  const auto flier = trail->GetComponent<ButterflyFlier>();
  flier->OnReadyToShowTarget.Add(
      this, [this](Ref<Match3BoardPiece> piece) { SpawnTargetLockedGraphic(piece); });
  flier->OnFlightComplete.Add(this, &Self::HandleOnFlightComplete);
  flier->FlyToTarget(_toInstantiatePosition, target);
  // The reference turns false once HandleOnFlightComplete has destroyed the flier, and that ends
  // this routine.
  co_await While([flier] { return bool(flier); });
}

void ZRDestroyEffect_BezierCrystalBomb::HandleOnFlightComplete(Ref<ButterflyFlier> flier,
                                                               Ref<Match3BoardPiece> target) {
  AudioManager::Play(_crystalBombHitTargetAudio);
  Destroy(flier->sceneObject);
  HitTarget(target);
  // Comes after HitTarget, so the check runs on the board as the hit has left it.
  Match3Manager::Instance()->logic->TryCheckStableBoard();
}

}  // namespace quillmoor
