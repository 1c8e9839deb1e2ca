/*
 * Ties scenery props to the blockers on the board. One component sends a named moving group across
 * the scene and makes the character bounce when a blocker goes; the other switches rocks off as
 * the blocker count falls. Both work through a TerrainMoverController, taken from their own object
 * when none is set, and wait until a group is at rest before they change it. The rock share is
 * only meaningful after the board has been read, since destroyed tiles merely lower the count
 * taken then.
 */
#include "game/ui/hud/layout/scenery/RunnerProps.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/actors/PotholeController.h"
#include "game/ui/hud/layout/scenery/TerrainMoverController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PotholeLauncher) {
  ENGINE_FIELDS(actorLoader, pothole, terrainMover, movingGroupName, bounceDelay,
                actorBounceTrigger);
  ENGINE_METHODS(TryToLaunch, HandleOnAnyTileDestroyed);
}
ENGINE_DESCRIBE(RockGroup) {}
ENGINE_DESCRIBE(RockDisabler) {
  ENGINE_FIELDS(terrainMover);
  ENGINE_METHODS(ReadBoardAndUpdate, HandleOnLevelLoaded, HandleOnTileDestroyed);
}

// The pothole.

void PotholeLauncher::Awake() {
  if (!terrainMover) terrainMover = GetComponent<TerrainMoverController>();
  if (!actorLoader) return;
  if (actorLoader->Loaded()) {
    HandleOnActorLoaded(actorLoader->ActorInstance());
  } else {
    actorLoader->OnLoadedActor.Add(this, &PotholeLauncher::HandleOnActorLoaded);
  }
}

void PotholeLauncher::OnDestroy() {
  if (actorLoader) actorLoader->OnLoadedActor.RemoveAll(this);
}

void PotholeLauncher::HandleOnActorLoaded(Ref<SceneObject> actor) {
  myActor = actor ? actor->GetComponentInChildren<AbstractIdleActorController>(Inactive::Include)
                  : nullptr;
}

void PotholeLauncher::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (tile.Is<BlockerTile>()) TryToLaunch();
}

void PotholeLauncher::TryToLaunch() {
  // Requests during a launch are dropped, not queued, so several blockers going together give one
  // pothole.
  if (isBusy) return;
  isBusy = true;
  StartRoutine(Launch());
}

Routine PotholeLauncher::Launch() {
  // Looked up afresh at each use, because the pointer leads into a vector that may grow while this
  // routine is suspended.
  const auto group = [this] {
    return terrainMover ? terrainMover->GetMovingGroup(movingGroupName) : nullptr;
  };
  if (!group()) {
    isBusy = false;
    co_return;
  }
  while (group() && !group()->InInitialPos()) co_await NextFrame();
  // Placed while the group rests, so the pothole takes the character's height before it starts to
  // move.
  if (pothole && myActor) pothole->Place(myActor->transform);
  terrainMover->TriggerMovingGroup(movingGroupName);
  // The delay counts from the trigger, and the crossing first spends the group's own waitTime, so
  // bounceDelay has to cover that as well as the travel.
  co_await Seconds(bounceDelay);
  if (myActor && myActor->myAnimator && !actorBounceTrigger.empty())
    myActor->myAnimator->SetTrigger(actorBounceTrigger);
  isBusy = false;
}

// The rocks.

void RockDisabler::Awake() {
  if (!terrainMover) terrainMover = GetComponent<TerrainMoverController>();
}

void RockDisabler::Start() {
  layoutRocks.clear();
  if (!terrainMover) return;
  // Keeps the group's index, not the rock's place in the list: with markers on groups 0 and 2, the
  // pairs hold 0 and 2.
  for (int i = 0; i < static_cast<int>(terrainMover->movingGroups.size()); ++i) {
    const auto& group = terrainMover->movingGroups[i].group;
    if (!group) continue;
    if (const auto rock = group->sceneObject->GetComponent<RockGroup>())
      layoutRocks.push_back({rock, i});
  }
}

void RockDisabler::ReadBoardAndUpdate() {
  int rocks = 0;
  if (Match3Manager::IsInstanceValid()) {
    if (const auto board = Match3Manager::Instance()->gameBoard()) {
      for (const auto& piece : board->GetAllPiecesInBoard())
        if (piece && piece->Tile().Is<BlockerTile>()) ++rocks;
    }
  }
  currentRocksInCurrentBoard = totalRocksInCurrentBoard = rocks;
  UpdateLayoutRockList();
}

void RockDisabler::HandleOnTileDestroyed(Ref<AbstractTile> tile) {
  if (!tile.Is<BlockerTile>()) return;
  --currentRocksInCurrentBoard;
  UpdateLayoutRockList();
}

void RockDisabler::UpdateLayoutRockList() {
  // The zero test also keeps a board without blockers from dividing by zero; its share is 0, which
  // hides the rocks.
  const float share = currentRocksInCurrentBoard == 0 || totalRocksInCurrentBoard == 0
                          ? 0.f
                          : static_cast<float>(currentRocksInCurrentBoard) /
                                static_cast<float>(totalRocksInCurrentBoard);
  EnablePercentOfLayoutRock(share);
}

void RockDisabler::EnablePercentOfLayoutRock(float percent) {
  // Rounds up, so a rock remains until the last blocker goes: 4 rocks at a share of 0.3 give 1.2
  // and keep 2, and at 0.1 still keep 1.
  const int keep = static_cast<int>(std::ceil(static_cast<float>(layoutRocks.size()) * percent));
  for (int i = 0; i < static_cast<int>(layoutRocks.size()); ++i) {
    const auto& rock = layoutRocks[i].rock;
    if (rock && rock->sceneObject->ActiveSelf()) StartRoutine(SetRockWhenResting(i, i < keep));
  }
}

Routine RockDisabler::SetRockWhenResting(int pair, bool active) {
  const auto resting = [this, pair] {
    // A missing mover or an index past the list counts as resting, so the wait can't hang on a
    // group that isn't there.
    const int group = layoutRocks.at(pair).movingGroup;
    return !terrainMover || group >= static_cast<int>(terrainMover->movingGroups.size()) ||
           terrainMover->movingGroups[group].InInitialPos();
  };
  while (!resting()) co_await NextFrame();
  // Read again after the wait, as the rock may have gone meanwhile.
  if (const auto rock = layoutRocks.at(pair).rock) rock->sceneObject->SetActive(active);
}

}  // namespace quillmoor
