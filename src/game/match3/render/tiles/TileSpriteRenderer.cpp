#include "game/match3/render/tiles/TileSpriteRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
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

struct WaitingTile {
  Ref<TileSpriteRenderer> tile;
  float longestDelay = 0;
  int frame = 0;  ///< The frame in which it began to wait.
};

/// The tiles waiting for their board, in the order in which they began to wait, and the one
/// routine that asks the board for all of them.
struct WaitingTiles {
  std::vector<WaitingTile> tiles;
  RoutineHandle watch;
};

WaitingTiles& TheWaitingTiles() {
  static WaitingTiles waiting;
  return waiting;
}

const FrameSystem kForgetWaitingTiles(Phase::Shutdown, "tiles waiting for their board",
                                      [] { TheWaitingTiles() = {}; });

/// Each frame from the one after a tile began to wait, lets the tiles go once the board no longer
/// waits: a whole board's tiles are asked for at once rather than each at its own turn.
Routine WatchTheWaitingBoard() {
  std::vector<WaitingTile>& tiles = TheWaitingTiles().tiles;
  while (!tiles.empty()) {
    co_await NextFrame();
    if (WaitingBoard()) continue;
    const int now = Time::FrameCount();
    std::vector<WaitingTile> due;
    std::erase_if(tiles, [&](const WaitingTile& each) {
      if (each.frame >= now) return false;
      due.push_back(each);
      return true;
    });
    for (const WaitingTile& each : due) {
      if (each.tile) each.tile->AppearAfterDelay(each.longestDelay);
    }
  }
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
  const Ref<Match3BoardRenderer> board = WaitingBoard();
  if (!board) return AppearAfterDelay(0);
  WaitingTiles& waiting = TheWaitingTiles();
  waiting.tiles.push_back({this, board->maxTimeDelayedForTilesToAppear, Time::FrameCount()});
  if (!waiting.watch) waiting.watch = StartRoutineFor(nullptr, WatchTheWaitingBoard());
}

void TileSpriteRenderer::AppearAfterDelay(float longestDelay) {
  // Hosted by no component, so that it survives while a later board waits, inactive, for its turn.
  StartRoutineFor(this, AppearAfter(longestDelay));
}

Routine TileSpriteRenderer::AppearAfter(float longestDelay) {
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
