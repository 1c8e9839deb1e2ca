/*
 * Shows a lantern's state through its sprite, two looping effects and a flame sent towards the
 * goal. LanternTile drives it through SetIsLanternOn, and TurnOnLantern calls back into the tile's
 * ToggleEmitting, so lighting either one lights both. The effect copies are shared state: they are
 * made on lighting, stopped on turning off and released only by DestroyLanternLightingEffects.
 */
#include "game/match3/obstacles/lantern/LanternBlockerRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/obstacles/lantern/LanternTile.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(LanternBlockerRenderer) {
  ENGINE_FIELDS(_lanternOffSprite, _lanternOnSprite, _idleLanternParticlePrefab,
                _shadowLanternParticlePrefab, _fakeLanternPrefab);
}

void LanternBlockerRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  // LanternTile::InitRenderer passes the layer count first and itself second, so index 1 holds the
  // tile.
  ownerTile = parameters.at(1).As<Ref<AbstractTile>>();
  _lanternTile = ownerTile.As<LanternTile>();
  SetGraphicToShow();
}

void LanternBlockerRenderer::SetGraphicToShow() {
  if (!spriteRenderer) return;
  // This reads the tile's isEmitting, not _isLanternOn, so a lantern that the level lights at
  // start is drawn lit before its first hit.
  const bool lit = _lanternTile && _lanternTile->isEmitting;
  spriteRenderer->sprite = lit ? _lanternOnSprite : _lanternOffSprite;
}

void LanternBlockerRenderer::SilentChangeOfLayers(int layers) {
  _layers = layers;
  SetGraphicToShow();
}

void LanternBlockerRenderer::HitBlocker() {
  // Hits never wear a lantern down; only a forced destruction empties it.
  if (ownerTile && ownerTile.As<BlockerTile>()->NumLayers < 1) return DoDestroyEffect();
  DoLoseLayerEffect();
}

void LanternBlockerRenderer::SetIsLanternOn(bool on) {
  _isLanternOn = on;
  on ? TurnOnLantern() : TurnOffLantern();
}

void LanternBlockerRenderer::TurnOnLantern() {
  ToggleLanternIdleParticles(true);
  if (spriteRenderer) spriteRenderer->sprite = _lanternOnSprite;
  _isLanternOn = true;
  // This re-enters LanternTile::HittingTile. The tile sets its own lit flag before it calls the
  // renderer, which is what ends the loop.
  if (_lanternTile) _lanternTile->ToggleEmitting(true);
}

void LanternBlockerRenderer::TurnOffLantern() {
  ToggleLanternIdleParticles(false);
  if (spriteRenderer) spriteRenderer->sprite = _lanternOffSprite;
  _isLanternOn = false;
}

void LanternBlockerRenderer::ToggleLanternIdleParticles(bool play) {
  if (!play) {
    if (!std::exchange(_areLanternAnimationsPlaying, false)) return;
    for (const auto& copy : {_currentlyRunningIdleParticle, _shadowParticle}) {
      if (const auto particles = copy ? copy->GetComponent<ParticleSystem>() : nullptr)
        particles->Stop();
    }
    return;
  }
  // Stopped copies still count here: until DestroyLanternLightingEffects clears them, no second
  // pair is spawned on top.
  if (_currentlyRunningIdleParticle || _shadowParticle || _areLanternAnimationsPlaying) return;
  const auto spawn = [this](Ref<SceneObject> prefab) -> Ref<SceneObject> {
    if (!prefab) return nullptr;
    const auto copy = Instantiate(prefab, transform->Position(), transform->Rotation(),
                                  Match3Manager::Instance()->fxPool);
    if (const auto particles = copy->GetComponent<ParticleSystem>()) particles->Play();
    return copy;
  };
  _currentlyRunningIdleParticle = spawn(_idleLanternParticlePrefab);
  _shadowParticle = spawn(_shadowLanternParticlePrefab);
  _areLanternAnimationsPlaying = true;
}

bool LanternBlockerRenderer::HasLanternGoal() const {
  const auto ui = ZRGame::CurrentUI();
  return ui && ui->GetMatchingObjectiveInfoView(LANTERN_GOAL_SPRITE) >= 0;
}

void LanternBlockerRenderer::SendFlameToObjective() {
  if (!_fakeLanternPrefab) return;
  // In the level's effects, so that a flame that nobody collects still goes with the level.
  const auto flame = Instantiate(_fakeLanternPrefab, transform->Position(), transform->Rotation(),
                                 Match3Manager::Instance()->fxPool);
  tween::Scale(flame, kOne, 1).SetEase(Ease::OutBack);
  const auto tile = flame->GetComponent<AbstractTile>();
  // Only a flame with a tile, from a lantern that did not light itself, goes to the turn director.
  // Otherwise it is removed after 1 second, the length of its scaling.
  if (tile && _lanternTile && !_lanternTile->isLanternAutoDestroyed()) {
    Match3Manager::Instance()->match3TurnDirector->NewDestroyTile(tile);
  } else {
    Destroy(flame, 1);
  }
}

// The end of the board and the tile's destruction can both call this; the second call finds null
// copies and skips them.
void LanternBlockerRenderer::DestroyLanternLightingEffects() {
  TurnOffLantern();
  for (auto* copy : {&_currentlyRunningIdleParticle, &_shadowParticle}) {
    if (*copy) Destroy(*copy);
    *copy = nullptr;
  }
}

}  // namespace quillmoor
