#include "game/match3/render/tiles/TileSpriteRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

/// The board whose tiles are still waiting to appear, if there is one.
Ref<Match3BoardRenderer> WaitingBoard() {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  const auto board = Match3Manager::Instance()->BoardRenderer();
  return board && board->hasToWaitToDoAppearEffect() ? board : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(TileSpriteRenderer) {
  ENGINE_FIELDS(spriteRenderer, spriteRendererFinalAlpha, particlesObject, rendererAnimator,
                characterPowerAppearEffectPrefab);
}

void TileSpriteRenderer::Reset() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (spriteRenderer) color = spriteRenderer->color;
}

void TileSpriteRenderer::Awake() {
  Reset();
  tileParticles = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
  ShowParticles(!hasAppearEffect);
  if (!hasAppearEffect) return;
  maxAppearTime = std::max(maxAppearTime, appearTime);
  if (spriteRenderer) spriteRenderer->color.a = 0;
}

void TileSpriteRenderer::Start() {
  Base::Start();
  if (hasAppearEffect && ownerTile && ownerTile->BoardPiece()) return Appear();
  if (spriteRenderer) spriteRenderer->color.a = spriteRendererFinalAlpha;
  if (hasAppearEffect) ShowParticles(true);
}

void TileSpriteRenderer::Appear() {
  if (WaitingBoard()) {
    DelayedExecuteAppearEffect();
  } else {
    ExecuteAppearEffect();
  }
}

void TileSpriteRenderer::ExecuteAppearEffect() {
  if (!spriteRenderer) return;
  tween::Fade(spriteRenderer, spriteRendererFinalAlpha, appearTime).OnComplete(this, [this] {
    ShowParticles(true);
  });
}

void TileSpriteRenderer::DelayedExecuteAppearEffect() {
  // Hosted by no component, so that it survives while a later board waits, inactive, for its turn.
  StartRoutineFor(this, AppearWithBoard());
}

Routine TileSpriteRenderer::AppearWithBoard() {
  const float longestDelay = WaitingBoard() ? WaitingBoard()->maxTimeDelayedForTilesToAppear : 0;
  // The board waits for many frames: its wait is asked at the routine's turn of each frame without
  // resuming the routine, as a loop of single frames would for every tile.
  if (WaitingBoard()) {
    co_await NextFrame();
    co_await While([] { return bool(WaitingBoard()); });
  }
  co_await Seconds(Random::Cosmetic().Range(0.f, longestDelay));
  ExecuteAppearEffect();
}

void TileSpriteRenderer::ShowParticles(bool show) {
  for (const auto& particle : tileParticles) {
    if (particle && particle->sceneObject != sceneObject) particle->sceneObject->SetActive(show);
  }
}

Ref<SceneObject> TileSpriteRenderer::SpawnOnModel(Ref<SceneObject> prefab) {
  const bool hasModel = ownerTile && ownerTile->tileModelTransform;
  return Instantiate(prefab, transform->Position(), transform->Rotation(),
                     hasModel ? ownerTile->tileModelTransform : transform);
}

void TileSpriteRenderer::CharacterPowerAppear() {
  if (!rendererAnimator) return;
  rendererAnimator->SetEnabled(true);
  rendererAnimator->Play(CHARACTER_POWER_APPEAR_ANIM);
  if (!characterPowerAppearEffectPrefab) {
    return Log::Error("Missing character power appear effect prefab, canceled entry effect");
  }
  const auto effect =
      Instantiate(characterPowerAppearEffectPrefab, transform->Position(), transform->Rotation());
  if (const auto particles = effect->GetComponent<ParticleSystem>()) {
    particles->stopAction = ParticleSystem::StopAction::Destroy;
  }
}

}  // namespace quillmoor
