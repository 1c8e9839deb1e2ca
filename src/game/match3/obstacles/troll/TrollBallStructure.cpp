/*
 * Collects troll balls in a structure and sends copies of them to the goal when it is full.
 * GetTrollBallStructureEndPosition gives an arriving ball its slot and closes the structure, and
 * HandleTrollBallLandingOnStructure counts the ball and either reopens it or starts
 * SendToObjective. That routine spawns one copy per ball and staggers their flights. The finish
 * handler removes the copies, and the last of them takes the structure down and lets carpet spread
 * over its cells again.
 */
#include "game/match3/obstacles/troll/TrollBallStructure.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/GoalProjectiles.h"
#include "game/match3/obstacles/troll/TrollBallStructureController.h"
#include "game/match3/obstacles/troll/TrollBallStructureRenderer.h"
#include "game/match3/obstacles/troll/WinCollectTrollBalls.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrollBallStructure) {
  ENGINE_FIELDS(_fakeTrollBallPrefab, _hitHUDParticlePrefab, _winCollectDelay, _sendToHUDTime,
                _sendToHUDIntervalTime);
}

bool TrollBallStructure::InitComponent(const TrollBallStructureConfiguration& configuration) {
  _configuration = configuration;
  _controller = TrollBallStructureController::Find();
  _isMagnetPriority = configuration.isMagnetPriority;
  // Looked up before covering, so that a missing renderer does not leave cells taken by something
  // that cannot be drawn.
  const auto prefab = Assets::Get<TrollBallStructureRenderer>(RENDERER_ADDRESSABLES_PATH);
  if (!prefab) {
    Log::Error("troll structure: no renderer at \"{}\"", RENDERER_ADDRESSABLES_PATH);
    return false;
  }
  if (!CoverOrWarn(configuration, "troll structure")) return false;
  _renderer = Instantiate(prefab, transform);
  _renderer->transform->SetLocalPosition(kZero);
  // Placed from the first covered cell, offset sideways and down; the renderer is a child and
  // moves along.
  transform->SetPosition(_coveredPieces.front()->transform->Position() +
                         Vec3(WIDTH_OFFSET_WORLD_COORDS, -HEIGHT_OFFSET_WORLD_COORDS, 0));
  // The type doubles as the number of balls already inside: a type of 5 is cut to 2.
  _trollBallCurrentCount = std::clamp(configuration.trollBallStructureType, 0, 2);

  // The covered cells go row by row, so the first is the top and the second the one below.
  const Vec3 below =
      _coveredPieces.at(std::min<size_t>(1, _coveredPieces.size() - 1))->transform->LocalPosition();
  const Vec3 top = _coveredPieces.front()->transform->LocalPosition();
  // Indexed by the current count, so balls stack upwards: the first aims at the lower cell, the
  // second halfway, the third at the top. Heights of 2 and 3 give 2.5 for the middle. If a single
  // cell is covered, both ends are that cell.
  _trollBallTargetPositions = {
      below, Vec3((below.x + top.x) / 2, (below.y + top.y) / 2, below.z + top.z), top};
  _renderer->SetUpTrollBallStructureRenderer(_trollBallCurrentCount);

  SetCarpetOnCells(false);
  for (const auto& tile : auxiliarTiles) {
    if (!tile) continue;
    tile->canDragTileOnBadSwitch = false;
    tile->canBeClearedByTriggerTiles = false;
    tile->canBeHitByInGameBoosts = false;
  }
  // SendToObjective adds the interval before each use, so one is taken off here to give the first
  // copy the configured time: 1 with an interval of 0.2 becomes 0.8, then 1, 1.2 and so on.
  _sendToHUDTime -= _sendToHUDIntervalTime;
  return true;
}

void TrollBallStructure::SetCarpetOnCells(bool canSpread) {
  for (const auto& piece : _coveredPieces) {
    if (piece) piece->SetCanCarpetSpreadToBoardPiece(canSpread);
  }
}

bool TrollBallStructure::IsTrollBallStructureConnectedToTrollPath(int row, int column) const {
  return std::ranges::any_of(auxiliarTiles, [&](const Ref<AbstractTile>& tile) {
    return tile && tile->BoardPiece() &&
           tile->BoardPiece()->BoardPosition == BoardCoord{row, column};
  });
}

Vec3 TrollBallStructure::GetTrollBallStructureEndPosition(int pathDirection) {
  // Closed while a ball is on its way, because the slot depends on a count that rises only at
  // landing. The landing reopens it, except after the last ball.
  _canAllowTrollBall = false;
  Vec3 target = _trollBallTargetPositions.at(
      std::clamp(_trollBallCurrentCount, 0, TROLL_BALL_COLLECT_AMOUNT - 1));
  // Shifts the target one unit against the height for paths at 90 and 270, unless it lies below
  // zero: 0.5 becomes -0.5 for 90 and 1.5 for 270.
  if (pathDirection == 90 && target.y >= 0) {
    target.y -= 1;
  } else if (pathDirection == 270 && target.y >= 0) {
    target.y += 1;
  }
  return target;
}

void TrollBallStructure::HandleTrollBallLandingOnStructure() {
  ++_trollBallCurrentCount;
  if (_renderer) _renderer->TrollBallReachesTrollBallStructure(_trollBallCurrentCount);
  if (_trollBallCurrentCount == TROLL_BALL_COLLECT_AMOUNT) {
    StartRoutine(SendToObjective());
  } else {
    _canAllowTrollBall = true;
  }
}

Routine TrollBallStructure::SendToObjective() {
  co_await Seconds(_winCollectDelay);
  // The goal's place is looked up once and kept, since the finish handler needs it for its bursts.
  if (!_trollBallsDestinationPosition) {
    _trollBallsDestinationPosition =
        GoalProjectiles::FindGoalIcon([](const ObjectiveInfoView& view) {
          return view.objectiveWinCondition.Is<WinCollectTrollBalls>();
        });
  }
  if (!_trollBallsDestinationPosition || !_fakeTrollBallPrefab || !_renderer) {
    co_await RealSeconds(1);
    Destroy(sceneObject);
    co_return;
  }
  const Vec3 destination = *_trollBallsDestinationPosition;
  const auto& idle = _renderer->trollBallStructureIdleSpriteRenderers();
  for (int index = 1; index <= TROLL_BALL_COLLECT_AMOUNT; ++index) {
    // Copies leave in reverse order of the idle sprites: the first starts at index
    // TROLL_BALL_COLLECT_AMOUNT, the last at index 1. An index past the list or an empty entry
    // falls back to the structure's own position.
    const int sprite = TROLL_BALL_COLLECT_AMOUNT + 1 - index;
    const Vec3 from = sprite < std::ssize(idle) && idle[sprite]
                          ? idle[sprite]->transform->Position()
                          : transform->Position();
    const Vec3 start(Vec2(EffectVisuals::BoardToInterface(from)), 0);
    const auto copy =
        EffectVisuals::Spawn(_fakeTrollBallPrefab, start)->GetComponent<FakeProjectileTrollBall>();
    if (!copy) continue;
    copy->transform->SetLocalScale(kOne);
    // A copy that already stands on its destination has no direction to face.
    if (Distance(Vec2(start), Vec2(destination)) > 0.00001f) EffectVisuals::Face(copy, destination);
    _sendToHUDTime += _sendToHUDIntervalTime;
    StartRoutine(SendCopy(copy, Distance(Vec2(start), Vec2(destination)), _sendToHUDTime, index));
  }
}

Routine TrollBallStructure::SendCopy(Ref<FakeProjectileTrollBall> copy, float distance,
                                     float sendTime, int index) {
  _renderer->TurnOffAllTrolls();
  if (_controller) AudioManager::Play(_controller->GetAlternatingTrollBallStructureAudio());
  while (_renderer && _renderer->isFinalAnimationPlaying()) co_await NextFrame();
  // Both are checked again because either may have been destroyed while the final animation
  // played.
  if (!_renderer || !copy) co_return;
  if (index == TROLL_BALL_COLLECT_AMOUNT) _renderer->TrollStructureFinalSparkleBurst(3);
  copy->SendFakeTrollBall(this, distance - 1, sendTime, index);
  const auto& animated = _renderer->animatorSpriteRenderers();
  // Copies are numbered from 1 and the sprites from 0, so copy 1 hides sprite 0 as it takes its
  // place.
  if (index - 1 < std::ssize(animated) && animated[index - 1])
    animated[index - 1]->SetEnabled(false);
}

void TrollBallStructure::HandleOnTrollCrystalBezierAnimatorFinished(
    Ref<FakeProjectileTrollBall> fake, int trollBallSent) {
  if (_hitHUDParticlePrefab && _trollBallsDestinationPosition)
    EffectVisuals::Burst(_hitHUDParticlePrefab, *_trollBallsDestinationPosition);
  if (fake) Destroy(fake->sceneObject);
  // Earlier copies end here; the structure must outlast them, as it handles their arrivals.
  if (trollBallSent != TROLL_BALL_COLLECT_AMOUNT) return;
  if (_renderer) _renderer->DestroyTrollBallStructure();
  SetCarpetOnCells(true);
  Destroy(sceneObject);
}

}  // namespace quillmoor
