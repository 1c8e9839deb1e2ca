/*
 * Throws a spark from the character at each of several drawn tiles and raises the points
 * multiplier of those it reaches. OnEnter picks the targets, ThrowAll launches one Fly routine for
 * each, and the shared activeTweens count tells it when the last has landed and the script can go
 * on. A landing spark raises the tile's TileIncremented tag or attaches a new one. The tag then
 * lives by events: it rewrites its tile's points, steps down on a stable board, and hides when its
 * tile is destroyed.
 */
#include "game/match3/characters/actions/tiles/IncrementValueTileAction.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "engine/typography/WorldText.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(IncrementValueTileActionData) {
  ENGINE_FIELDS(numAffectedTiles, ammountToIncrement);
}
ENGINE_DESCRIBE(IncrementValueTileAction) {}
ENGINE_DESCRIBE(TileIncremented) {
  ENGINE_FIELDS(textMeshPro, decreaseEffectPrefab, centerTransform);
}

const StoredSettings<IncrementValueTileActionData> IncrementValueTileActionData::kSettings{
    {"numAffectedTiles", &Self::numAffectedTiles, 0},
    {"ammountToIncrement", &Self::ammountToIncrement, 0}};

TileList IncrementValueTileAction::ChooseTargets() const {
  return CollectTilesActionController::DrawWantedPlainTiles(Data().numAffectedTiles);
}

void IncrementValueTileAction::OnEnter() {
  AbstractAction::OnEnter();
  TileList targets = ChooseTargets();
  // With no targets the script goes straight on, without waiting a frame.
  if (targets.empty()) {
    RaiseOnFinishAction();
    return;
  }
  StartRoutine(ThrowAll(std::move(targets)));
}

Routine IncrementValueTileAction::ThrowAll(TileList targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]) continue;
    // Counted before the launch, so that the wait below cannot end while a spark is on its way.
    // Null targets are not counted, because no routine would count them down again.
    ++activeTweens;
    StartRoutine(Fly(targets[i]));
    // The pause falls only between launches: 3 targets give 2 pauses.
    if (isSteppedTrailLaunch && i + 1 < targets.size()) co_await Seconds(steppedLaunchDelay);
  }
  while (activeTweens >= 1) co_await NextFrame();
  RaiseOnFinishAction();
}

Routine IncrementValueTileAction::Fly(Ref<AbstractTile> target) {
  const auto manager = Match3Manager::Instance();
  const auto graphic = Assets::Get<SceneObject>("ValueIncrementerGraphic");
  const auto animator = ScriptBoard::AnimatorOf(*this);
  Ref<SceneObject> spark = graphic ? Instantiate(graphic, manager->fxPool) : nullptr;
  if (spark && animator && animator->spawnTransform) {
    Vec3 start = animator->spawnTransform->Position();
    const auto layout = manager->layoutCamera;
    // With separate cameras the start is converted through the screen, so that the spark appears
    // in the game camera's world at the spot where the layout camera shows the character's spawn
    // point.
    if (layout && manager->gameCamera && layout != manager->gameCamera) {
      start = manager->gameCamera->ScreenToWorldPoint(layout->WorldToScreenPoint(start));
    }
    start.z = 0;
    spark->transform->SetPosition(start);
  }
  float flight = 0;
  if (spark && target) {
    // The speed, not a time, is given, so a far tile takes longer to reach. The aim is the tile's
    // position at launch; the spark does not follow a tile that moves.
    const tween::Tween move = tween::Move(spark, target->transform->Position(), graphicTravelSpeed)
                                  .SpeedBased()
                                  .SetEase(Ease::Linear)
                                  .OwnedBy(spark);
    // Without a spark the flight stays 0, and the tile still gets its increment after one frame.
    flight = move.Duration();
  }
  co_await NextFrame();
  co_await Seconds(flight);
  if (spark) {
    // The loop already visits the children, so each system stops only itself. The spark is
    // destroyed later, which leaves its last particles time to fade.
    for (const auto& particles : spark->GetComponentsInChildren<ParticleSystem>())
      particles->Stop(ParticleSystem::Children::Skip);
    Destroy(spark, 5);
  }
  const int amount = Data().ammountToIncrement;
  // Tested again after the flight, during which the tile may have been destroyed.
  if (target && target->tileModelTransform) {
    const auto tag =
        target->tileModelTransform->sceneObject->GetComponentInChildren<TileIncremented>();
    // A tile keeps a single tag. A second one would take points already multiplied as its base: 10
    // points at x2 are 20, and the new tag would multiply 20 instead of 10.
    if (tag) {
      tag->IncrementAmmount(amount);
    } else if (const auto tagTemplate = Assets::Get<SceneObject>("TileIncrementTagGraphic")) {
      const auto copy = Instantiate(tagTemplate, target->tileModelTransform);
      copy->transform->SetLocalPosition(kZero);
      if (const auto fresh = copy->GetComponent<TileIncremented>())
        fresh->InitComponent(amount, target);
    }
  }
  // Each path through the routine must reach this line; an early exit above it would keep ThrowAll
  // waiting for good.
  --activeTweens;
}

// The tag.

void TileIncremented::Awake() {
  if (centerTransform)
    circleRenderer = centerTransform->sceneObject->GetComponent<SpriteRenderer>();
}

void TileIncremented::InitComponent(int incrementAmmount, Ref<AbstractTile> tile) {
  ownerTile = tile;
  const auto graphics = tile ? tile->tileGraphicController : nullptr;
  const auto renderer = graphics ? graphics->GetRendererComponent() : nullptr;
  // Without a renderer the tag neither changes the tile nor listens to events.
  if (!renderer) return;
  tileRenderer = renderer->spriteRenderer;
  // Must be read before IncrementAmmount, which overwrites the tile's points through Show.
  originalNumPoints = tile->numPoints;
  IncrementAmmount(incrementAmmount);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &TileIncremented::OnTileDestroyed);
  Match3TurnDirector::OnNewMove.Add(this, &TileIncremented::OnNewMove);
  Match3Logic::OnStableBoard.Add(this, &TileIncremented::OnStableBoard);
}

void TileIncremented::IncrementAmmount(int incrementAmmount) {
  if (!ownerTile) return;
  // Increments add up and do not multiply each other: a tile of 10 original points at x2 that gets
  // 3 more goes to x5 and 50 points.
  incrementedAmmount += incrementAmmount;
  Show();
}

void TileIncremented::Show() {
  ownerTile->TileValue = incrementedAmmount;
  ownerTile->numPoints = incrementedAmmount * originalNumPoints;
  if (textMeshPro) textMeshPro->SetText("x" + std::to_string(incrementedAmmount));
}

void TileIncremented::OnStableBoard() {
  // The exchange uses the request up, so further stable boards change nothing until needsReduction
  // is set again.
  if (!ownerTile || !std::exchange(needsReduction, false)) return;
  // A multiplier of 3 drops to 2; from 2 the tag goes away, so the countdown does not show x1.
  if (incrementedAmmount > 2) {
    --incrementedAmmount;
    Show();
  } else {
    Destroy(sceneObject);
  }
  if (decreaseEffectPrefab) {
    const Vec3 at = centerTransform ? centerTransform->Position() : transform->Position();
    const auto effect = Instantiate(decreaseEffectPrefab, at, kNoRotation, transform);
    Destroy(effect, 5);
  }
}

void TileIncremented::OnTileDestroyed(Ref<AbstractTile> tile) {
  // The tag is only switched off here; its subscriptions last until OnDestroy.
  if (tile && tile == ownerTile) sceneObject->SetActive(false);
}

void TileIncremented::LateUpdate() {
  if (!tileRenderer) return;
  // Copied every frame, so the tag follows its tile when the tile's sorting changes. With the tile
  // at order 10 the circle gets 15 and the text 20, or 15 when there is no circle.
  if (circleRenderer) {
    circleRenderer->sortingLayer = tileRenderer->sortingLayer;
    circleRenderer->sortingOrder = tileRenderer->sortingOrder + 5;
  }
  if (textMeshPro) {
    textMeshPro->sortingLayer =
        circleRenderer ? circleRenderer->sortingLayer : tileRenderer->sortingLayer;
    textMeshPro->sortingOrder =
        (circleRenderer ? circleRenderer->sortingOrder : tileRenderer->sortingOrder) + 5;
  }
}

void TileIncremented::OnDestroy() {
  // The list must match the subscriptions made in InitComponent, or an event would still call a
  // destroyed tag.
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, Match3TurnDirector::OnNewMove,
            Match3Logic::OnStableBoard);
}

}  // namespace quillmoor
