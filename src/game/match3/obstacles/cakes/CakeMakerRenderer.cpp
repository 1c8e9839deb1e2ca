/*
 * Counts a maker's hits down from 3 to 0 and plays the matching stage of the cake for each one.
 * CakeMakerHit starts UpdateRenderer, which brings up a waiting small cake, swaps the large
 * sprite, or hands over to SpawnCake to fly the finished cake to a spawner cell. The isAnimating
 * and isMoving flags are raised on a hit and dropped once that stage lets go. Init must run first,
 * because it supplies the spawner cells and the starting count.
 */
#include "game/match3/obstacles/cakes/CakeMakerRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(CakeMakerRenderer) {
  ENGINE_FIELDS(_largeCakeSpriteRenderer, _largeCakeShadowSpriteRenderer, _baseCakeSprite,
                _coveredCakeSprite, _finalCakeSprite, _smallCakePrefab,
                _smallCakePosition1Transform, _smallCakePosition2Transform,
                _smallCakePosition3Transform, _largeCakeFlierPrefab, _cakeMakerHitParticleSystem,
                _baseToCoveredParticleSystem, _coveredToDecoratedParticleSystem, _outAnimator);
  ENGINE_FIELDS(_smallCakeToMainCakeFlyTime, _smallCakeToMainCakeFlyEaseType,
                _smallCakeToMainCakeScaleUpEaseType, _smallCakeToMainCakeScaleDownEaseType,
                _smallCakeMoveOverTime, _smallCakeMoveOverEaseType, _mainCakeToSpawnPointFlyTime,
                _mainCakeToSpawnPointArc, _mainCakeToSpawnPointFlyEaseType, _mainCakeToMinScale,
                _mainCakeToMaxScale, _mainCakeInScaleTime, _mainCakeToMaxScaleTimePercent,
                _mainCakeMaxScaleDelayTimePercent, _mainCakeScaleShrinkTimePercent,
                _cakeHitPunchScale, _cakeHitPunchDuration);
  // Registered under a text name so that the leaving animation can call it; the two names have to
  // stay in step.
  type.Method("DestroyAnimationEnded", &CakeMakerRenderer::DestroyAnimationEnded);
}

void CakeMakerRenderer::Init(const CakeMakerConfiguration& configuration) {
  _cakeMakerConfiguration = configuration;
  // The count holds hits left, not hits taken: 0 starting hits give 3 (empty), 1 gives 2 (base)
  // and 2 gives 1 (covered).
  _cakeMakerCurrentHits = EMPTY_STATE_HITS - configuration.startingHits;
  _smallCakes.clear();
  InitializeRenderer();
}

void CakeMakerRenderer::InitializeRenderer() {
  UpdateMainCakeSprite(_cakeMakerCurrentHits == COVERED_CAKE_STATE_HITS ? _coveredCakeSprite
                       : _cakeMakerCurrentHits == BASE_CAKE_STATE_HITS  ? _baseCakeSprite
                                                                        : nullptr);
  // A cake already begun stands on the maker, so it is not among those waiting. With 4 cakes in
  // total, 0 starting hits leave 4 small cakes and 1 starting hit leaves 3.
  const int waiting = _cakeMakerConfiguration.totalCakesToSpawn -
                      (_cakeMakerCurrentHits == EMPTY_STATE_HITS ? 0 : 1);
  const std::array places{_smallCakePosition1Transform, _smallCakePosition2Transform,
                          _smallCakePosition3Transform};
  for (int i = 0; i < waiting && _smallCakePrefab; ++i) {
    const auto cake = Instantiate(_smallCakePrefab, transform);
    // Small cakes from the fourth on share the third place, since the index is capped at 2.
    if (const auto place = places[std::min(i, 2)]) cake->transform->SetPosition(place->Position());
    _smallCakes.push_back(cake);
  }
  isAnimating = false;
}

void CakeMakerRenderer::UpdateMainCakeSprite(Shared<Sprite> sprite) {
  // While a finished cake is being sent off, a late swap, such as the delayed covered sprite,
  // still shows the final cake. A null sprite passes through, so the cake can be hidden.
  if (_spawningCake && sprite) sprite = _finalCakeSprite;
  for (const auto& renderer : {_largeCakeSpriteRenderer, _largeCakeShadowSpriteRenderer}) {
    if (!renderer) continue;
    renderer->sprite = sprite;
    renderer->SetEnabled(bool(sprite));
  }
}

void CakeMakerRenderer::CakeMakerHit(int, bool playDestroyAnimation) {
  isAnimating = isMoving = true;
  _playDestroyAnimation = playDestroyAnimation;
  --_cakeMakerCurrentHits;
  // The count is passed by value before the wrap below, so the routine sees 0 for the third hit
  // even though the field goes back to 3.
  StartRoutine(UpdateRenderer(_cakeMakerCurrentHits));
  if (_cakeMakerCurrentHits < 1) _cakeMakerCurrentHits = EMPTY_STATE_HITS;
  if (_cakeMakerHitParticleSystem) {
    const auto copy = Instantiate(_cakeMakerHitParticleSystem, transform->Position(), kNoRotation,
                                  Match3Manager::Instance()->fxPool);
    if (const auto particles = copy->GetComponent<ParticleSystem>()) {
      Destroy(copy, 2 * particles->duration);
      particles->Play();
    }
  }
  // The covered stage frees the maker at once and lets its sprite change 0.33 seconds later; the
  // other two stages clear the flags at the end of their own routines.
  if (_cakeMakerCurrentHits == COVERED_CAKE_STATE_HITS) isAnimating = isMoving = false;
}

void CakeMakerRenderer::PlayPunched(Ref<ParticleSystem> particles) {
  if (!particles) return;
  particles->Play();
  tween::PunchScale(particles->transform, {_cakeHitPunchScale, _cakeHitPunchScale, 1},
                    _cakeHitPunchDuration, 0, 0);
}

Routine CakeMakerRenderer::UpdateRenderer(int hits) {
  if (hits == BASE_CAKE_STATE_HITS) {
    StartRoutine(MoveCakes());
  } else if (hits == COVERED_CAKE_STATE_HITS) {
    PlayPunched(_baseToCoveredParticleSystem);
    co_await Seconds(0.33);
    UpdateMainCakeSprite(_coveredCakeSprite);
  } else if (hits == DECORATED_CAKE_STATE_HITS) {
    PlayPunched(_coveredToDecoratedParticleSystem);
    UpdateMainCakeSprite(_finalCakeSprite);
    StartRoutine(SpawnCake());
  }
}

Routine CakeMakerRenderer::MoveCakes() {
  Ref<SceneObject> front;
  if (!_smallCakes.empty()) {
    front = _smallCakes.front();
    // Taken off the list before the others shift, so that index 0 below is the next cake in line.
    _smallCakes.erase(_smallCakes.begin());
    if (front && _largeCakeSpriteRenderer) {
      const Vec3 main = _largeCakeSpriteRenderer->transform->Position();
      const Vec3 mainScale = _largeCakeSpriteRenderer->transform->LocalScale();
      const float half = _smallCakeToMainCakeFlyTime / 2;
      tween::Move(front, main, _smallCakeToMainCakeFlyTime)
          .SetEase(_smallCakeToMainCakeFlyEaseType);
      // Growing and shrinking take half the flight each, so the cake reaches the large cake's
      // scale as it arrives: 0.175 + 0.175 of the default 0.35 seconds.
      tween::Scale(front, kOne * 1.25f, half)
          .SetEase(_smallCakeToMainCakeScaleUpEaseType)
          .OnComplete(front, [front, mainScale, half, this] {
            tween::Scale(front, mainScale, half).SetEase(_smallCakeToMainCakeScaleDownEaseType);
          });
    }
  }
  // Two places are enough: cakes at index 2 and beyond already stand at the third.
  const std::array places{_smallCakePosition1Transform, _smallCakePosition2Transform};
  for (size_t i = 0; i < places.size() && i < _smallCakes.size(); ++i) {
    if (_smallCakes[i] && places[i])
      tween::Move(_smallCakes[i], places[i]->Position(), _smallCakeMoveOverTime)
          .SetEase(_smallCakeMoveOverEaseType);
  }
  if (front) {
    co_await Seconds(_smallCakeToMainCakeFlyTime);
    UpdateMainCakeSprite(_baseCakeSprite);
    Destroy(front);
  } else {
    co_await NextFrame();
    // With no cake left waiting, the maker must not hold back every later hit.
    UpdateMainCakeSprite(_baseCakeSprite);
  }
  isAnimating = isMoving = false;
}

Ref<Match3BoardPiece> CakeMakerRenderer::GetCakeMakerSpawnerTarget() {
  const PieceList& cells = _cakeMakerConfiguration.spawnerBoardPieces;
  if (cells.empty()) return nullptr;
  // One random draw per call. A cell that is already reserved gives null even if others are free,
  // and SpawnCake simply draws again.
  const auto cell = cells[Random::Index(cells.size())];
  if (!cell || _targetedBoardPieces.contains(cell)) return nullptr;
  _targetedBoardPieces.insert(cell);
  return cell;
}

// A missing tile, a moving one or a cake rules the cell out. Power pieces are spared while an
// ordinary tile remains: with cells holding power, power and plain, the power cells are refused;
// with power, power and cake, they are accepted.
bool CakeMakerRenderer::IsUnsuitable(Ref<Match3BoardPiece> target) const {
  const auto tile = target ? target->Tile() : nullptr;
  if (!tile || tile->cantBeTarget() || tile->IsMoving()) return true;
  const int cake = TileTypeAsset::Current()->GetTileByName("PetitFour");
  if (tile->tileType == cake) return true;
  if (!tile.Is<TriggerTile>()) return false;
  // A power piece is taken only when every cell holds one or a cake.
  return !std::ranges::all_of(_cakeMakerConfiguration.spawnerBoardPieces, [cake](auto cell) {
    const auto held = cell ? cell->Tile() : nullptr;
    return held && (held.template Is<TriggerTile>() || held->tileType == cake);
  });
}

Routine CakeMakerRenderer::SpawnCake() {
  _spawningCake = true;
  Ref<Match3BoardPiece> target = GetCakeMakerSpawnerTarget();
  while (IsUnsuitable(target)) {
    // A refused cell gives up its reservation before the next draw, or no maker could pick it
    // again. The new candidate is judged a frame later, after tiles have had time to move.
    if (target) _targetedBoardPieces.erase(target);
    target = GetCakeMakerSpawnerTarget();
    co_await NextFrame();
  }
  OnSpawnCakeTargetSelected(target);
  co_await Seconds(0.33);
  const Vec3 lift{0, 0, CAKE_FLIER_Z_OFFSET};
  const Vec3 from = (_largeCakeSpriteRenderer ? _largeCakeSpriteRenderer->transform->Position()
                                              : transform->Position()) +
                    lift;
  const auto flyer = _largeCakeFlierPrefab ? Instantiate(_largeCakeFlierPrefab, from, kNoRotation,
                                                         Match3Manager::Instance()->fxPool)
                                           : nullptr;
  // The large cake stays visible until the decorating particles end, which hides the change to the
  // flyer.
  while (_coveredToDecoratedParticleSystem && _coveredToDecoratedParticleSystem->IsPlaying())
    co_await NextFrame();
  UpdateMainCakeSprite(nullptr);
  if (_playDestroyAnimation) StartDestroyAnimation();
  if (flyer) {
    const Vec3 start = flyer->transform->Position();
    const Vec3 end = target->transform->Position() + lift;
    const float small = _mainCakeToMinScale, large = _mainCakeToMaxScale;
    co_await tween::Scale(flyer, {small, small, 1}, _mainCakeInScaleTime);
    const float fly = _mainCakeToSpawnPointFlyTime;
    // The default shares 0.4, 0.4 and 0.2 add up to 1, so growing, holding and shrinking fill the
    // 0.6 second flight exactly: 0.24, 0.24 and 0.12 seconds.
    tween::Sequence(flyer)
        .Append(tween::Scale(flyer, {large, large, 1}, fly * _mainCakeToMaxScaleTimePercent))
        .AppendInterval(fly * _mainCakeMaxScaleDelayTimePercent)
        .Append(tween::Scale(flyer, {small, small, 1}, fly * _mainCakeScaleShrinkTimePercent));
    // The arc's sign follows the vertical direction: a target below the start gets -1.5 by
    // default, one above or level gets 1.5.
    const float arc = end.y < start.y ? -_mainCakeToSpawnPointArc : _mainCakeToSpawnPointArc;
    co_await TileFlights::DOMoveArc(flyer->transform, start, end, 0, arc, fly)
        .SetEase(_mainCakeToSpawnPointFlyEaseType);
  }
  if (target && target->Tile()) {
    target->allowTileFalling = false;
    target->Tile()->ForceTileDestroy();
  }
  // Listeners run while the flags are still set. The target stays reserved until
  // RemoveCurrentlyTargeted, and the flyer, null without a prefab, is not destroyed here.
  OnSpawnCakeAnimationComplete(target, flyer);
  isMoving = _spawningCake = isAnimating = false;
}

void CakeMakerRenderer::StartDestroyAnimation() {
  if (_outAnimator) _outAnimator->SetTrigger("Destroy");
}

}  // namespace quillmoor
