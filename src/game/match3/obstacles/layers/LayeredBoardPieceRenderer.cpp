/*
 * Shows a cell's remaining layers by swapping the picture of one sprite renderer, and takes the
 * piece away after the last. SetLayer takes an index into the sprites while layers are left, and
 * DisableAllLayers ends the piece by an animator's fade, by shrinking it, or by removing it at
 * once. Both also ask for a sound.
 */
#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayeredBoardPieceRenderer) {
  ENGINE_FIELDS(sprites, lastLayerHasAnim, lastLayerAnimDuration, lastLayerAnimCurve, animator,
                loseLayerEffect, arriveAtHUDEffect, hitAudio, clearedAudio, winCollectDelay);
}

void LayeredBoardPieceRenderer::SetLayer(int layer, bool showEffect) {
  const int thickest = static_cast<int>(sprites.size()) - 1;
  // Needed because HideAfterFade leaves the object alive with its renderer off.
  spriteRenderer->SetEnabled(true);
  spriteRenderer->sprite = sprites.at(Clamp(layer, 0, thickest));
  PlayAudioEvent(hitAudio);
  // The thickest index means nothing is lost yet: of three sprites, 2 shows no burst, while 1 and
  // 0 do.
  if (showEffect && layer < thickest) PlayLoseLayerEffect();
}

void LayeredBoardPieceRenderer::DisableAllLayers() {
  PlayAudioEvent(clearedAudio);
  PlayLoseLayerEffect();
  if (!lastLayerHasAnim) {
    Destroy(sceneObject);
  } else if (animator) {
    animator->SetTrigger("Fade");
    StartRoutine(HideAfterFade());
  } else {
    tween::Scale(this, kZero, lastLayerAnimDuration)
        .SetEase(lastLayerAnimCurve)
        .OnComplete(this, [this] { Destroy(sceneObject); });
  }
}

Routine LayeredBoardPieceRenderer::HideAfterFade() {
  co_await Seconds(animator->GetStateLength("Fade"));
  spriteRenderer->SetEnabled(false);
}

void LayeredBoardPieceRenderer::PlayAudioEvent(const std::string& audioKey) {
  const auto level = Match3Manager::Instance();
  if (level && level->logic->isMatch3EngineGameStarted && !level->gameOver) {
    AudioManager::Play(audioKey);
  }
}

void LayeredBoardPieceRenderer::PlayLoseLayerEffect() const {
  if (!loseLayerEffect) return;
  const auto burst = Instantiate(loseLayerEffect, Match3Manager::Instance()->fxPool);
  burst->transform->SetPosition(spriteRenderer->transform->Position());
  // A burst lasting 1.5 seconds is kept for 3, so late particles can die out.
  Destroy(burst->sceneObject, 2 * burst->duration);
}

}  // namespace quillmoor
