/*
 * Counts destroyed tiles of one type or colour toward a required number, and finishes the action
 * once the number is reached and the tile copies flying to the counter have landed.
 * CheckDestroyTiles listens to the turn director, updates a shared entry and reports to
 * CollectTileAction, which handles the flight and the finish. Counting runs from InitComponent to
 * DestroyComponent, while OnEnter and OnExit show and hide the counter.
 */
#include "game/match3/characters/actions/tiles/CollectTileAction.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ObjectiveTileData.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharactersRecipesOffset) { ENGINE_FIELDS(mediumOffset, hardOffset); }
ENGINE_DESCRIBE(CheckDestroyTiles) {}
ENGINE_DESCRIBE(CollectTileActionData) { ENGINE_FIELDS(destroyData, recipeOffset, spriteName); }
ENGINE_DESCRIBE(CollectTileAction) {}

// A value that is not an object gives the default offsets; an object must hold both keys as whole
// numbers, or this throws.
CharactersRecipesOffset CharactersRecipesOffset::Deserialize(const Json& value) {
  CharactersRecipesOffset offsets;
  if (!value.IsObject()) return offsets;
  for (const char* key : {"mediumOffset", "hardOffset"}) {
    const Json* member = value.Find(key);
    if (!member || !member->IsInt())
      throw std::runtime_error(fmt::format("difficulty offsets need a whole \"{}\"", key));
  }
  offsets.mediumOffset = value.Get("mediumOffset").AsInt();
  offsets.hardOffset = value.Get("hardOffset").AsInt();
  return offsets;
}

// Counting.

void CheckDestroyTiles::Init(Shared<DestroyTilesPair> entry) {
  tileData = std::move(entry);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &CheckDestroyTiles::Count);
}

void CheckDestroyTiles::Destroy() { Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this); }

void CheckDestroyTiles::Count(Ref<AbstractTile> tile) {
  if (!tileData || !tile) return;
  const bool counts = tileData->isByColor ? tile->tileColor == tileData->tileColor
                                          : tile->tileType == tileData->tileType;
  if (counts) {
    tileData->current += tile->TileValue;
    OnTileDestroyed(tileData, tile);
  }
  // With 3 required and 2 held, a tile worth 2 brings current to 4; both events fire with that 4
  // in place, then 1 is carried into the next round.
  if (tileData->current >= tileData->numberRequired) {
    OnFullDestroyed(tileData, tile);
    tileData->current -= tileData->numberRequired;
  }
}

// The record.

CollectTileActionData::CollectTileActionData() : destroyData(MakeShared<DestroyTilesPair>()) {}

Json CollectTileActionData::Serialize() const {
  // The collect entry and the offsets are replaced by flat keys, the ones Deserialize looks up.
  Json json = AbstractActionData::Serialize();
  for (const char* own : {"destroyData", "recipeOffset", "spriteName"}) json.Remove(own);
  return json.Set("tileType", destroyData->tileType)
      .Set("isByColor", destroyData->isByColor)
      .Set("tileColor", destroyData->tileColor)
      .Set("number", destroyData->numberRequired)
      .Set("current", destroyData->current)
      .Set("mediumOffset", recipeOffset.mediumOffset)
      .Set("hardOffset", recipeOffset.hardOffset);
}

void CollectTileActionData::Deserialize(const Json& jsonData) {
  AbstractActionData::Deserialize(jsonData);
  // A new entry is made here, so holders of the previous one no longer see this record's changes.
  destroyData =
      MakeShared<DestroyTilesPair>(TypedReads::TryGetValue(jsonData, "tileType", 0), false,
                                   TypedReads::TryGetValue(jsonData, "isByColor", false),
                                   TypedReads::TryGetValue(jsonData, "tileColor", 0),
                                   TypedReads::TryGetValue(jsonData, "number", 0),
                                   TypedReads::TryGetValue(jsonData, "current", 0));
  recipeOffset = {TypedReads::TryGetValue(jsonData, "mediumOffset", -1),
                  TypedReads::TryGetValue(jsonData, "hardOffset", -1)};
  spriteName = TypedReads::TryGetValue(jsonData, "specificTileThumbnail", std::string());
}

// The action.

void CollectTileAction::InitData() {
  // The working copy shares its collect entry with the record it was read into.
  const auto source = editorData ? editorData.As<CollectTileActionData>() : nullptr;
  AbstractAction::InitData();
  // Links the counts, so that GetTilesToCollect, which reads the editor's record, returns the live
  // entry.
  if (source) Data().destroyData = source->destroyData;
}

Shared<DestroyTilesPair> CollectTileAction::GetTilesToCollect() const {
  const auto source = editorData ? editorData.As<CollectTileActionData>() : nullptr;
  return source ? source->destroyData : nullptr;
}

std::vector<ObjectiveTileData> CollectTileAction::GetObjectiveTiles() {
  return {ObjectiveTileData(Data().destroyData->tileType, Data().destroyData->tileColor, 1)};
}

void CollectTileAction::InitComponent() {
  AbstractAction::InitComponent();
  // Counting begins here, before the action is entered, so the number may be reached early;
  // FinishWhenLanded holds the finish back in that case.
  destroyChecker->Init(Data().destroyData);
  destroyChecker->OnTileDestroyed.Add(this, &CollectTileAction::OnTileCounted);
  destroyChecker->OnFullDestroyed.Add(this, &CollectTileAction::OnCollected);
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->aiSearchController)
    Match3Manager::Instance()->aiSearchController->AddLevelAISearch("Collect");
  // A helper that is already present keeps the tiles it was given.
  if (!GetComponent<ObjectiveHelper>())
    sceneObject->AddComponent<ObjectiveHelper>()->SetObjetive(GetObjectiveTiles());
  GameUiController::OnUiInitialized.Add(this, &CollectTileAction::CreateCounter);
  Match3Logic::OnWinGame.Add(this, &CollectTileAction::OnGameEnded);
  Match3Logic::OnLoseGame.Add(this, &CollectTileAction::OnGameEnded);
}

void CollectTileAction::DestroyComponent() {
  AbstractAction::DestroyComponent();
  if (uiCounter) Destroy(uiCounter->sceneObject);  // Its character has gone.
  // The action leaves the checker's events first, then the checker leaves the turn director.
  RemoveAll(this, destroyChecker->OnTileDestroyed, destroyChecker->OnFullDestroyed);
  destroyChecker->Destroy();
  RemoveAll(this, GameUiController::OnUiInitialized, Match3Logic::OnWinGame,
            Match3Logic::OnLoseGame);
}

void CollectTileAction::CreateCounter() {
  uiCounter = ScriptBoard::CreateCounter("UICounter");
  if (!uiCounter) return;
  StartRoutine(ScriptBoard::FollowAnchor(this, uiCounter, 0, true));
  const std::string& picture = Data().SpriteName();
  // A picture named in the record takes the place of the entry's own sprite.
  uiCounter->SetImage(picture.empty() ? Data().destroyData->uiSprite()
                                      : Assets::Find<Sprite>(picture));
  uiCounter->FadeOut();
  ShowCount();
}

void CollectTileAction::ShowCount() {
  if (!uiCounter) return;
  const auto& entry = *Data().destroyData;
  uiCounter->SetText(fmt::format("{0}/{1}", entry.current, entry.numberRequired));
  // 2 of 5 gives 0.4, the cast preventing integer division; a requirement of 0 shows a full bar
  // instead of dividing by zero.
  uiCounter->SetProgress(
      entry.numberRequired == 0 ? 1.f : static_cast<float>(entry.current) / entry.numberRequired);
}

void CollectTileAction::SetCollectorValue(int current, int total) {
  auto& entry = *Data().destroyData;
  entry.current = current;
  // A total of -1 keeps the present requirement.
  if (total != -1) entry.numberRequired = total;
  ShowCount();
}

// hideUi outranks the argument: BlockUI(false) with hideUi set still fades the counter out and
// blocks it.
void CollectTileAction::BlockUI(bool value) {
  if (!uiCounter) return;
  if (value || hideUi) {
    uiCounter->FadeOut();
  } else {
    uiCounter->FadeIn();
  }
  uiCounter->Block(value || hideUi);
  ShowCount();
}

void CollectTileAction::OnEnter() {
  AbstractAction::OnEnter();
  SetPendingAction(false);
  BlockUI(false);
}

void CollectTileAction::OnExit() {
  AbstractAction::OnExit();
  SetPendingAction(true);
  BlockUI(true);
}

// Handles just the visual side: the checker has already added the tile, so an early return here
// loses no count.
void CollectTileAction::OnTileCounted(Shared<DestroyTilesPair>, Ref<AbstractTile> tile) {
  if (gameEnded || !IsInitiated() || hideUi || !uiCounter || !tile) return;
  const auto manager = Match3Manager::Current();
  const auto hud = ZRGame::CurrentUI();
  if (!manager || !manager->gameCamera || !hud || !hud->uiCamera) return;
  // The two cameras meet in screen space: the counter's screen position comes from the UI camera,
  // takes the tile's depth in the game camera and is turned back into a world point, so the copy
  // flies to the counter's place on screen at the tile's own depth.
  Vec3 screen = hud->uiCamera->WorldToScreenPoint(uiCounter->transform->Position());
  screen.z = manager->gameCamera->WorldToScreenPoint(tile->transform->Position()).z;
  const Vec3 destination = manager->gameCamera->ScreenToWorldPoint(screen);
  // Raised before the launch, so a callback arriving during the call still balances; taken back
  // below if nothing flies.
  ++pendingTiles;
  const Ref<CollectTileAction> self = this;
  const bool flying = KelvaneUtils::CreateFakeTileAndMoveTo(tile, destination, {}, nullptr,
                                                            [self](Ref<SceneObject>) {
                                                              // The action may be destroyed while the copy is in
                                                              // the air.
                                                              if (!self) return;
                                                              --self->pendingTiles;
                                                              // The text is refreshed on landing and shows the
                                                              // entry's count at that moment.
                                                              self->ShowCount();
                                                            });
  if (!flying) --pendingTiles;
}

void CollectTileAction::OnCollected(Shared<DestroyTilesPair>, Ref<AbstractTile>) {
  StartRoutine(FinishWhenLanded());
}

// OnTileDestroyed fires before OnFullDestroyed, so a copy launched for the last tile is in
// pendingTiles by now. The loop also waits until the action is executing, which holds back a
// number reached before its turn.
Routine CollectTileAction::FinishWhenLanded() {
  BlockUI(true);
  while (pendingTiles >= 1 || !IsExecuting()) co_await NextFrame();
  RaiseOnFinishAction();
}

}  // namespace quillmoor
