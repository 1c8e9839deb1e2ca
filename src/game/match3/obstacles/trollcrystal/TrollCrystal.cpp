/*
 * Runs an obstacle that lies over several cells, loses one of its colours when a tile of that
 * colour is matched beside it, and bursts once its hits are used up. A match goes through
 * HandleOnNeighborTileMatched, while CheckIfAllCrystalsCollected counts down and starts
 * SelfDestruct, which waits for its turn on flags shared through the creator. Explode then starts
 * two strands side by side: a delayed one that ends in LaunchBlast, and SendToObjective, which
 * flies the crystal to its goal icon and destroys the object. Hits count only after InitComponent
 * has run to its end.
 */
#include "game/match3/obstacles/trollcrystal/TrollCrystal.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/MechanicInfos.h"
#include "game/match3/obstacles/blockers/GoalProjectiles.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalColorSelections.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalCreatorController.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalRenderer.h"
#include "game/match3/obstacles/trollcrystal/WinCollectTrollCrystals.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollCrystal) {
  ENGINE_FIELDS(_destroyAllEffectPrefab, _fakeTrollCrystalPrefab, _trollCrystalHitHUDPrefab,
                _trollCrystalColorSelections, _trollCrystalPreDestroyAnimator,
                _trollCrystalBombDelay, _winCollectDelay, _preDestroySpeedMulitplyer,
                _destroyNonWinConditionTrollCrystal, _trollCrystalCoolDownTimer,
                _trollCrystalAudioHits, _trollCrystalClearIndex);
}

// Setting up.

void TrollCrystal::InitComponent(const TrollCrystalConfiguration& configuration,
                                 Ref<TrollCrystalCreatorController> creator) {
  _trollCrystalConfiguration = configuration;
  _creator = creator;
  _isMagnetPriority = configuration.isMagnetPriority;
  if (_trollCrystalPreDestroyAnimator) {
    _preDestroySpriteRenderer =
        _trollCrystalPreDestroyAnimator->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
  }

  // This number picks the colour set and is also the number of hits, so the list of colours and
  // the hit count start from the same figure.
  const int colorCount =
      configuration.trollCrystalType + TrollCrystalInfo::TROLL_CRYSTAL_STARTING_AMOUNT;
  const auto colors = _trollCrystalColorSelections
                          ? _trollCrystalColorSelections->GetTrollCrystalColors(colorCount)
                          : std::nullopt;
  if (!colors || colors->empty()) {
    return Log::Warning("troll crystal: no colours for a crystal of {} colours", colorCount);
  }
  _remainingColorsToCollect = *colors;
  const auto manager = Match3Manager::Current();
  const auto origin =
      manager
          ? manager->gameBoard()->FindPiece({configuration.rowOrigin, configuration.columnOrigin})
          : nullptr;
  if (!origin) return;

  // Renderer addresses count from 1 while the type counts from 0, so type 0 loads number 1.
  const std::string address =
      fmt::format(fmt::runtime(RENDERER_ADDRESSABLES_PATH), configuration.trollCrystalType + 1);
  const auto prefab = Assets::Get<TrollCrystalRenderer>(address);
  if (!prefab) return Log::Error("troll crystal: no renderer at \"{}\"", address);
  transform->SetPosition(origin->transform->Position() +
                         Vec3(WIDTH_OFFSET_WORLD_COORDS, -HEIGHT_OFFSET_WORLD_COORDS, 0));
  // If the cells can't be covered, setup stops with _initialized still false, though the colours
  // are already filled in; the hit handler checks for that.
  if (!CoverOrWarn(configuration, "troll crystal")) return;
  _trollCrystalRenderer = Instantiate(prefab, transform);
  _trollCrystalRenderer->transform->SetLocalPosition(kZero);
  _hitsRemainingTillExplosion = colorCount;
  _trollCrystalRenderer->Init(configuration, this);
  _initialized = true;

  _isGameWon = false;
  Match3Logic::OnStartGame.Add(this, [this](int) {
    if (_trollCrystalRenderer) _trollCrystalRenderer->SetUpIdleTrollCrystalEffects();
  });
  Match3Logic::OnWinGameImmediate.Add(this, [this] {
    Match3Logic::OnWinGameImmediate.RemoveAll(this);
    _isGameWon = true;
  });
  for (int index = 0; index < std::ssize(_trollCrystalAudioHits); ++index)
    _trollCrystalAudioDictionary[index] = _trollCrystalAudioHits[index];
  MarkCoveredCells();
}

// Boosts and automatic targeting must pass over the covered cells, so both are switched off on the
// tiles that stand in for the crystal. Empty entries and tiles without a board piece are
// tolerated.
void TrollCrystal::MarkCoveredCells() {
  for (const auto& tile : auxiliarTiles) {
    if (!tile) continue;
    if (tile->BoardPiece()) tile->BoardPiece()->SetIfBoardPieceHasTrollCrystal(true);
    tile->canBeHitByInGameBoosts = false;
    tile->SetCantBeTarget(true);
  }
}

void TrollCrystal::OnDestroy() {
  // The blast must go off even so, or no other crystal could ever burst.
  if (_isExploding && !_blastLaunched && Match3Manager::IsInstanceValid()) LaunchBlast();
  // The mark belongs to the board pieces, not to the crystal, so it has to be taken off them when
  // the crystal goes.
  for (const auto& tile : auxiliarTiles) {
    if (tile && tile->BoardPiece()) tile->BoardPiece()->SetIfBoardPieceHasTrollCrystal(false);
  }
  Base::OnDestroy();
  RemoveAll(this, Match3Logic::OnStartGame, Match3Logic::OnWinGameImmediate);
}

// Taking colours.

void TrollCrystal::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                               Ref<AbstractTile> tile) {
  if (!tile) return;
  // A match uses up one entry of the list. With red and blue left, a red match leaves blue, and a
  // second red match is then ignored.
  const auto color = std::ranges::find(_remainingColorsToCollect, tile->tileColor);
  if (color == _remainingColorsToCollect.end()) return;
  _remainingColorsToCollect.erase(color);

  const int direction = static_cast<int>(GetDirectionOfHit(tile->BoardPiece()));
  const Color tint = _trollCrystalColorSelections->GetTrollCrystalColorRgb(tile->tileColor);
  if (_trollCrystalRenderer)
    _trollCrystalRenderer->TrollCrystalHitRenderer(direction, tile->tileColor, tint);
  // A crystal whose setup stopped early, or a game already won, still loses the colour and shows
  // the first effect, but no hit is reported.
  if (!_initialized || _isGameWon) return;
  if (_trollCrystalRenderer) _trollCrystalRenderer->TrollCrystalHit(direction);
  // The count is read before this hit is reported, so a crystal of three colours looks up entry 3
  // of the sounds for its first hit.
  PlayAudio(_hitsRemainingTillExplosion);
  OnBoardCovererHit();
}

// An index without a sound, or with an empty name, stays silent, as does any hit once the level is
// over.
void TrollCrystal::PlayAudio(int index) const {
  const auto key = _trollCrystalAudioDictionary.find(index);
  if (key == _trollCrystalAudioDictionary.end() || key->second.empty()) return;
  if (!LevelAudioGate::IsLevelOver()) AudioManager::Play(key->second);
}

void TrollCrystal::CheckIfAllCrystalsCollected() {
  // With three hits, the third call brings the count to 0 and starts the burst. The flag keeps
  // later calls from starting a second one.
  if (--_hitsRemainingTillExplosion <= 0 && !_isExploding) {
    _isExploding = true;
    StartRoutine(SelfDestruct());
  }
}

// Bursting.

Routine TrollCrystal::SelfDestruct() {
  while (_creator && _creator->trollCrystalIsLaunching()) co_await NextFrame();
  // Nothing suspends between the last check of the launching flag and setting it here, so when
  // several crystals wait, the first to resume takes the turn and the others go on waiting.
  if (_creator) {
    _creator->SetTrollCrystalIsLaunching(true);
    _creator->SetTrollCrystalIsExploding(true);
  }
  _isBursting = true;
  Explode();
}

void TrollCrystal::Explode() {
  // The blast starts from a covered tile, as DestroyEffect needs an owner on the board. It takes
  // at least two tiles, the first two not null; the fourth, if there is one, is handed over as the
  // tile switched with it.
  if (auxiliarTiles.size() >= 2 && auxiliarTiles[0] && auxiliarTiles[1]) {
    _blastOwner = auxiliarTiles[0];
    _blastOwner->theOtherTileSwitched = auxiliarTiles.size() > 3 ? auxiliarTiles[3] : nullptr;
  }
  PlayAudio(_trollCrystalClearIndex);
  if (_blastOwner) {
    // The delay runs in unscaled time, so slowing the game down does not stretch it.
    tween::DelayedCall(this, _trollCrystalBombDelay, [this] {
      if (_trollCrystalRenderer) _trollCrystalRenderer->FadeAllSpriteRenderers();
      PreDestroy();
    }).Unscaled();
  } else {
    // With no tile to blast from, the blast counts as launched so that OnDestroy does not try it
    // again, and the exploding flag is given back at once.
    _blastLaunched = true;
    if (_creator) _creator->SetTrollCrystalIsExploding(false);
  }
  const auto logic = Match3Manager::Instance()->logic;
  logic->SetStabilityCooldownTimer(_trollCrystalCoolDownTimer);
  logic->SetIsBoardStable(false);
  // This does not wait for the blast. If it destroys the crystal first, OnDestroy launches the
  // blast in its place.
  StartRoutine(SendToObjective());
}

void TrollCrystal::PreDestroy() {
  const auto animator = _trollCrystalPreDestroyAnimator;
  const std::string state =
      _trollCrystalRenderer ? _trollCrystalRenderer->preDestroyAnimation() : std::string();
  // The animation is optional: without a state name or an animator the blast follows directly.
  if (state.empty() || !animator) return LaunchBlast();
  if (_preDestroySpriteRenderer)
    _preDestroySpriteRenderer->sprite = _trollCrystalRenderer->preDestroyTrollCrystalSprite();
  animator->sceneObject->SetActive(true);
  for (int layer = 0; layer < animator->LayerCount(); ++layer) {
    if (animator->HasState(state, layer)) animator->Play(state, layer, 0.f);
  }
  animator->SetFloat(PRE_DESTROY_SPEED, _preDestroySpeedMulitplyer);
  const std::string& crystalType = _trollCrystalRenderer->preDestroyCrystalType();
  if (!crystalType.empty()) animator->SetBool(crystalType, true);
  StartRoutine(PlayPreDestroyAnimation());
}

Routine TrollCrystal::PlayPreDestroyAnimation() {
  // The first reading of the state comes after the end of the frame. A normalizedTime of 1 marks
  // one full pass, and layer 0 alone decides when the blast may go.
  co_await EndOfFrame();
  const auto animator = _trollCrystalPreDestroyAnimator;
  while (animator && animator->GetCurrentStateInfo(0).normalizedTime < 1) co_await NextFrame();
  if (animator) {
    animator->sceneObject->SetActive(false);
    engine::Destroy(animator);
  }
  LaunchBlast();
}

void TrollCrystal::LaunchBlast() {
  // PreDestroy, the animation routine and OnDestroy can all get here; the exchange lets the first
  // through and turns the rest away.
  if (std::exchange(_blastLaunched, true)) return;
  if (!_destroyAllEffectPrefab || !_blastOwner) {
    // No effect will run, so the exploding flag is released here. After a real launch this method
    // leaves it set.
    if (_creator) _creator->SetTrollCrystalIsExploding(false);
    return;
  }
  DestroyEffect::LaunchFrom(_destroyAllEffectPrefab, _blastOwner);
}

Routine TrollCrystal::SendToObjective() {
  co_await Seconds(_winCollectDelay);
  if (!_trollCrystalDestinationPosition) {
    _trollCrystalDestinationPosition =
        GoalProjectiles::FindGoalIcon([](const ObjectiveInfoView& view) {
          return view.objectiveWinCondition.Is<WinCollectTrollCrystals>();
        });
  }
  // A level without this goal has no icon to fly to. The crystal then waits in real time and is
  // destroyed without a call to OnTrollCrystalDestroyed.
  if (!_trollCrystalDestinationPosition) {
    co_await RealSeconds(_destroyNonWinConditionTrollCrystal);
    Destroy(sceneObject);
    co_return;
  }
  const auto flying = _fakeTrollCrystalPrefab
                          ? GoalProjectiles::Launch(_fakeTrollCrystalPrefab, transform->Position(),
                                                    *_trollCrystalDestinationPosition)
                                .As<FakeProjectileTrollCrystal>()
                          : nullptr;
  // Without a projectile the arrival is handled at once, so the crystal is still reported and
  // removed.
  if (!flying) co_return HandleOnArrival();
  flying->SetCorrectTrollCrystalSpriteChoice(_trollCrystalConfiguration.trollCrystalType);
  flying->GetOnFinishAction(Bind(this, [this](Ref<SceneObject>) { HandleOnArrival(); }));
  // The projectile takes over the picture, so the crystal's own is hidden. The object itself must
  // live until the arrival, because the callback is bound to it.
  if (_trollCrystalRenderer) _trollCrystalRenderer->ToggleAllTrollCrystalSpriteRenderers(false);
  flying->FadeSpriteRenderer();
}

void TrollCrystal::HandleOnArrival() {
  if (_trollCrystalDestinationPosition)
    EffectVisuals::Burst(_trollCrystalHitHUDPrefab, *_trollCrystalDestinationPosition);
  OnTrollCrystalDestroyed();
  Destroy(sceneObject);
}

}  // namespace quillmoor
