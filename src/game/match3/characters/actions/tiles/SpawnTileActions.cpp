/*
 * Lets a character's script put a tile on the board, either one fixed kind or the next pick from a
 * list. Entering the action starts Spawn, which waits until BoardBusy clears, finds the piece,
 * asks the virtual UpdateTileInfoToSpawn for a kind and hands over to SpawnOnBoard, directly or by
 * way of Throw. The kind travels between these steps in tileType and tileColor, so they must be
 * set before either is called. The script goes on when RaiseOnFinishAction is called, so each way
 * out of Spawn has to lead to it.
 */
#include "game/match3/characters/actions/tiles/SpawnTileActions.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/combining/VirtualTilesCombiner.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
namespace {

// Without a manager there is no board to wait for, so the answer is false; a manager that has no
// logic yet counts as busy. A reshuffle counts as busy whatever the logic says about stability.
bool BoardBusy() {
  if (!Match3Manager::IsInstanceValid()) return false;
  const auto manager = Match3Manager::Instance();
  const bool shuffling =
      manager->boardShuffleController && manager->boardShuffleController->isBoardReshuffling;
  return shuffling || !manager->logic || !manager->logic->IsBoardStable();
}

}  // namespace

ENGINE_DESCRIBE(SpawnTileOnBoardActionData) {
  ENGINE_FIELDS(tileToSpawn, doFakeTileAnimFromCharacter, forceTriggerIfDropOnSpecial);
}
ENGINE_DESCRIBE(SpawnTileOnBoardAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.SpawnTileOnBoardAction");
}
ENGINE_DESCRIBE(SpawnMultiTileOnBoardActionData) { ENGINE_FIELDS(random, tilesInfo); }
ENGINE_DESCRIBE(SpawnMultiTileOnBoardAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.SpawnMultiTileOnBoardAction");
}

// Records.

const StoredSettings<SpawnTileOnBoardActionData> SpawnTileOnBoardActionData::kSettings{
    {"doFakeTileAnimFromCharacter", &Self::doFakeTileAnimFromCharacter, false},
    {"forceTriggerIfDropOnSpecial", &Self::forceTriggerIfDropOnSpecial, false}};

Json SpawnTileOnBoardActionData::Serialize() const {
  // tileToSpawn is a nested record and not in kSettings, so it is added by hand, under the same
  // key that Deserialize reads.
  return Base::Serialize().Set("tileToSpawn", tileToSpawn.Serialize());
}

void SpawnTileOnBoardActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  tileToSpawn = TileSpawnInfo::Required(jsonData, "tileToSpawn", "A tile spawn");
}

const StoredSettings<SpawnMultiTileOnBoardActionData> SpawnMultiTileOnBoardActionData::kSettings{
    {"random", &Self::random, false}};

Json SpawnMultiTileOnBoardActionData::Serialize() const {
  Json list = Json::Array();
  for (const TileSpawnInfo& info : tilesInfo) list.Push(info.Serialize());
  return Base::Serialize().Set("tilesInfo", std::move(list));
}

void SpawnMultiTileOnBoardActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  // Emptied first, so that reading into a record already in use leaves none of its earlier
  // entries.
  tilesInfo.clear();
  TileSpawnInfo::DeserializeToList(jsonData, "tilesInfo", tilesInfo);
}

// Spawning one kind.

int SpawnTileOnBoardAction::RandomColor() {
  // Without a manager or its spawn controller the colour falls back to 1, so a by-colour kind
  // still gets a definite one.
  const auto manager = Match3Manager::Current();
  return manager && manager->probabilisticSpawnController
             ? manager->probabilisticSpawnController->GetRandomTileColor()
             : 1;
}

void SpawnTileOnBoardAction::UpdateTileInfoToSpawn() {
  const TileSpawnInfo& info = Data().tileToSpawn;
  tileType = info.tileType;
  // Colour 0 on a by-colour kind asks for a random one. A by-colour kind with colour 3 keeps 3,
  // and a kind that is not by colour keeps its 0.
  tileColor = info.isByColor && info.tileColor == 0 ? RandomColor() : info.tileColor;
}

void SpawnTileOnBoardAction::OnEnter() {
  AbstractAction::OnEnter();
  StartRoutine(Spawn());
}

void SpawnTileOnBoardAction::DestroyComponent() {
  AbstractAction::DestroyComponent();
  // Ends a Spawn that is still waiting for the board, which would otherwise go on after its action
  // is gone.
  StopAllRoutines();
}

Routine SpawnTileOnBoardAction::Spawn() {
  while (BoardBusy()) co_await NextFrame();
  // The place is looked up after the wait, so that it is the one that holds for the settled board.
  const Vec2 position = ScriptBoard::ActionPosition(*this);
  // The kind is chosen before the place is checked, so a list in turn moves on by one even when
  // there is no piece to put the tile on.
  UpdateTileInfoToSpawn();
  const auto piece = ScriptBoard::PieceAt(position);
  // Without a place or a kind there is nothing to wait for: the script goes straight on.
  if (!piece || tileType < 0) {
    RaiseOnFinishAction();
    co_return;
  }
  if (Data().doFakeTileAnimFromCharacter) {
    Throw(piece);
  } else {
    SpawnOnBoard(piece);
  }
}

void SpawnTileOnBoardAction::SpawnOnBoard(Ref<Match3BoardPiece> piece) {
  const auto manager = Match3Manager::Current();
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  if (!piece || !renderer) {
    RaiseOnFinishAction();
    return;
  }
  // Taken before the combine or the spawn, as either may change what the piece holds.
  const auto old = piece->Tile();
  // The combine is tried only when the record asks for it. If it succeeds, no tile is spawned and
  // fresh stays null.
  const bool combined = Data().forceTriggerIfDropOnSpecial &&
                        VirtualTilesCombiner::CombineWithVirtualTile(piece, tileType, tileColor);
  Ref<AbstractTile> fresh;
  if (!combined) fresh = renderer->SpawnSpecificTileAt(piece->BoardPosition, tileType, tileColor);
  // After a combine fresh is null, so the old tile goes too. The comparison keeps a tile that the
  // renderer hands back as the new one.
  if (old && old != fresh) Destroy(old->sceneObject);
  // The board has just changed, so it is marked as unsettled before the check; other spawns
  // waiting on BoardBusy hold back until the logic finds it stable again. The finish comes last,
  // so that its listeners meet the changed board.
  manager->logic->SetIsBoardStable(false);
  manager->logic->TryCheckStableBoard();
  RaiseOnFinishAction();
}

void SpawnTileOnBoardAction::Throw(Ref<Match3BoardPiece> piece) {
  const auto manager = Match3Manager::Instance();
  const auto renderer = manager->BoardRenderer();
  const auto animator = ScriptBoard::AnimatorOf(*this);
  const auto thrown = renderer ? renderer->SpawnSpecificTile(tileType, tileColor) : nullptr;
  if (!thrown) {
    SpawnOnBoard(piece);
    return;
  }
  thrown->sceneObject->SetName("FAKE_BOMB");
  thrown->transform->SetParent(renderer->transform, false);
  // Remembered before ChangeLayerToChildren overwrites it. The tile first takes the position and
  // layer of the spawn point, and the last call then gets its own layer back.
  const int layer = thrown->sceneObject->Layer();
  if (animator && animator->spawnTransform) {
    thrown->transform->SetPosition(animator->spawnTransform->Position());
    KelvaneUtils::ChangeLayerToChildren(thrown->transform,
                                        animator->spawnTransform->sceneObject->Layer());
    KelvaneUtils::ChangeLayerInSameViewportPosition(thrown->sceneObject, layer, 0);
  }
  TweenMoveProperties flight;
  flight.moveSpeed = 10;
  flight.moveDelay = 0.1f;
  flight.scaleUpOffsetPos = 0;
  flight.scaleSpeed = 1.25f;
  flight.scaleMultiplier = 1.3f;
  flight.speedBased = true;
  flight.finalScaleMultiplier = 1;
  flight.finalScaleSpeed = 1.25f;
  // The callbacks run later, so they hold references and test them, as the action or the thrown
  // tile may be gone by then.
  const Ref<SpawnTileOnBoardAction> self = this;
  const Ref<AbstractTile> made = thrown;
  const bool flying = KelvaneUtils::CreateFakeTileAndMoveTo(
      thrown, piece->transform->Position(), flight,
      [made](Ref<SceneObject>) {
        if (made) Destroy(made->sceneObject);
      },
      [self, piece](Ref<SceneObject>) {
        if (self) self->SpawnOnBoard(piece);
      });
  if (!flying) {
    Destroy(thrown->sceneObject);
    SpawnOnBoard(piece);
  }
}

// Spawning from a list.

void SpawnMultiTileOnBoardAction::InitData() {
  SpawnTileOnBoardAction::InitData();
  // A helper that is already there keeps its goals, so a second InitData adds no other one.
  if (GetComponent<ObjectiveHelper>()) return;
  std::vector<ObjectiveTileData> goals;
  // Each entry becomes a goal with its colour as recorded: a 0 is passed on as 0, not as the
  // random colour a later spawn draws.
  for (const TileSpawnInfo& info : Data().tilesInfo)
    goals.emplace_back(info.tileType, info.tileColor, 1);
  sceneObject->AddComponent<ObjectiveHelper>()->SetObjetive(std::move(goals));
}

void SpawnMultiTileOnBoardAction::UpdateTileInfoToSpawn() {
  const auto& record = Data();
  if (record.tilesInfo.empty()) {
    // With nothing to pick from, the single kind stands in until there is a choice.
    if (tileType == -1) SpawnTileOnBoardAction::UpdateTileInfoToSpawn();
    return;
  }
  const int count = static_cast<int>(record.tilesInfo.size());
  // index starts at -1, so the first pick in turn is entry 0. With three entries the turn runs 0,
  // 1, 2, and the next step to 3 wraps to 0 below.
  index = record.random ? Random::Range(0, count) : index + 1;
  if (index >= count) index = 0;
  const TileSpawnInfo& info = record.tilesInfo[index];
  tileType = info.tileType;
  tileColor = info.isByColor || info.tileColor == 0 ? RandomColor() : info.tileColor;
}

}  // namespace quillmoor
