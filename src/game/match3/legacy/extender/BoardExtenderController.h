#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/tiles/ObjectiveTileData.h"

namespace quillmoor {

class ExpandableBoardPiece;
class UICounterPanel;
class UICounterPanelConfigurator;

/// Grows a board once: its asleep cells start empty, a counter panel beside the board counts the
/// goal tiles of one kind that fly to it, and once enough have arrived the panel closes and,
/// after a pause, every asleep cell wakes. Needs a counter panel configurator on the same object.
class BoardExtenderController : public AbstractBoardController {
  ENGINE_TYPE(BoardExtenderController, AbstractBoardController)

 public:
  /// With the cells about to wake, before the pause.
  static inline Event<const std::vector<Ref<Match3BoardPiece>>&> OnPreAwakeAllExpandableBoardPieces;
  /// With the cells just woken.
  static inline Event<const std::vector<Ref<Match3BoardPiece>>&> OnAwakeAllExpandableBoardPieces;

  Shared<DestroyTilesPair> tilePair;  ///< The tiles counted and how many open the board.
  float delayToExpand = 0.5f;         ///< Seconds between closing the panel and waking.
  std::vector<Ref<Match3BoardPiece>> expandablePieces;  ///< Row by row, column by column.
  Ref<UICounterPanel> uiCounterPanel;
  Ref<UICounterPanelConfigurator> uICounterPanelConfigurator;
  Ref<SendSpecificTileToUI> sendSpecificTileToUI;

  void InitComponent() override;
  /// Sets the count from outside (tutorials). Ignored without a panel or above the requirement.
  void SetCurrentDestroyTiles(int tileNumber);
  std::vector<ObjectiveTileData> GetObjectiveTiles() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CollectExpandablePieces();
  void HandleOnUICounterPanelCreated(Ref<SceneObject> owner, Ref<UICounterPanel> panel);
  void HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> flyer,
                                     const ObjectiveTileIdentity& identity);
  void Finish();
  Routine AwakeAllExpandablePieces();
};

}  // namespace quillmoor
