#pragma once

#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class UICounterPanel;
struct ObjectiveTileData;

/// Gives a board actor its turn each time its goal tiles have been collected: counted as they
/// reach its counter while its board is the active one, and as they are destroyed otherwise. The
/// level cannot be lost from the moment it asks until its act is done.
class CollectTilesActionController : public AbstractActionController {
  ENGINE_TYPE(CollectTilesActionController, AbstractActionController)

 public:
  /// Those of the level, in the order they started.
  static inline std::vector<Ref<CollectTilesActionController>> allCollectTilesActionController;

  /// Up to `count` plain tiles of the board in play drawn at random from those that an unfinished
  /// entry asks for: the entry of one of these controllers but `except`, or one of the level's
  /// first goal when it collects tiles. A tile is in the draw once for each entry that asks for it.
  static TileList DrawWantedPlainTiles(int count,
                                       Ref<CollectTilesActionController> except = nullptr);

  Shared<DestroyTilesPair> tilePair;
  Ref<AbstractBaseBehaviour> behaviour;
  bool isDoingAction = false;
  int travellingTilesCount = 0;
  Ref<SendSpecificTileToUI> collectSendSpecificTileToUI;  ///< Its counter panel's flyer.
  bool isInternalCountEnabled = false;
  int internalDirectCounter = 0;  ///< Destroyed while disabled.
  bool hasAskedForAction = false;

  Shared<DestroyTilesPair> GetTilePairIfExists() override;
  void ManageAction() override;
  void Enable() override;
  void Disable() override;
  void ResetCounterData() override;
  void HandleOnReservationDropped() override;
  /// Ignored above the number required.
  void SetCurrentDestroyTiles(int count);
  std::vector<ObjectiveTileData> GetObjectiveTiles() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EnableInternalTileCounter();
  void DisableInternalTilecounter();
  void EnableDirectTemporaryCounter();
  void DisableDirectTemporaryCounter();
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnSpecificTileLaunchedToUI(Ref<SendSpecificTileToUI> flyer,
                                        const ObjectiveTileIdentity& identity);
  void HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> flyer,
                                     const ObjectiveTileIdentity& identity);
  void HandleOnCharacterDone(Ref<CharacterBehaviour> character);
  void HandleOnUICounterPanelCreated(Ref<SceneObject> owner, Ref<UICounterPanel> panel);
  void LockLose();
  void UnlockLose();
  Routine ManageActionOnUIStable();
  Routine DelayedManageActionOnReEnable();

  bool _countsDestroyed = false;
  int _loseLocks = 0;  ///< Taken and not yet given back.
};

}  // namespace quillmoor
