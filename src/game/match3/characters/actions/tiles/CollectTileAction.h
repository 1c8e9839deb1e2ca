#pragma once

#include "game/match3/characters/actions/AbstractAction.h"
#include "game/match3/specials/targeting/searches/MechanicSearches.h"
#include "game/ui/hud/counters/UICounter.h"

namespace quillmoor {

struct ObjectiveTileData;

/// The difficulty offsets of a character's goal.
struct CharactersRecipesOffset {
  ENGINE_STRUCT(CharactersRecipesOffset)

  int mediumOffset = -999;
  int hardOffset = -999;

  /// Both keys are required.
  static CharactersRecipesOffset Deserialize(const Json& value);
};

/// Counts the destroyed tiles of a collect entry; what goes past the number required carries over.
class CheckDestroyTiles : public Object {
  ENGINE_TYPE(CheckDestroyTiles, Object)

 public:
  Event<Shared<DestroyTilesPair>, Ref<AbstractTile>> OnTileDestroyed;
  Event<Shared<DestroyTilesPair>, Ref<AbstractTile>> OnFullDestroyed;

  Shared<DestroyTilesPair> TileData() const { return tileData; }
  void Init(Shared<DestroyTilesPair> entry);
  void Destroy();

 private:
  void Count(Ref<AbstractTile> tile);

  Shared<DestroyTilesPair> tileData;
};

class CollectTileActionData : public AbstractActionData {
  ENGINE_TYPE(CollectTileActionData, AbstractActionData)

 public:
  Shared<DestroyTilesPair> destroyData;
  CharactersRecipesOffset recipeOffset;
  std::string spriteName;  ///< The counter's picture; the entry's own when empty.

  CollectTileActionData();
  const std::string& SpriteName() const { return spriteName; }
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// A character's collection: it counts the tiles of one kind that are destroyed, with each one
/// flying into a counter beside it, and finishes once it has its number. While the character does
/// the rest of its script, the level cannot be lost.
class CollectTileAction : public ActionOf<CollectTileActionData>,
                          public IUICounterOwner,
                          public IBoardCharacterTargets {
  ENGINE_TYPE(CollectTileAction, ActionOf<CollectTileActionData>)

 public:
  Ref<UICounter> uiCounter;
  Shared<CheckDestroyTiles> destroyChecker = MakeShared<CheckDestroyTiles>();
  int pendingTiles = 0;
  bool gameEnded = false;
  bool hideUi = false;

  void InitComponent() override;
  void InitData() override;
  void DestroyComponent() override;
  void OnEnter() override;
  void OnExit() override;
  Ref<UICounter> GetUICounter() override { return uiCounter; }
  /// The entry as the script gives it, for aimed pieces to look for.
  Shared<DestroyTilesPair> GetTilesToCollect() const override;
  std::vector<ObjectiveTileData> GetObjectiveTiles();
  void HideUIPermanently() { hideUi = true; }
  void SetCollectorValue(int current, int total = -1);
  void BlockUI(bool value);

 private:
  void CreateCounter();
  Routine FinishWhenLanded();
  void ShowCount();
  void OnTileCounted(Shared<DestroyTilesPair> entry, Ref<AbstractTile> tile);
  void OnCollected(Shared<DestroyTilesPair> entry, Ref<AbstractTile> tile);
  void OnGameEnded() { gameEnded = true; }
};

}  // namespace quillmoor
