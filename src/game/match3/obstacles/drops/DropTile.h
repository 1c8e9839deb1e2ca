#pragma once

#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

/// An item that nothing destroys: it is collected by bringing it down to an exit.
class DropTile : public SpecialTile, public ICarpetPropagationBlocker {
  ENGINE_TYPE(DropTile, SpecialTile)

 public:
  /// Returns whether it has finished; if not, it calls `FinishOneActionBeforeDestroy` later.
  using DropAction = std::function<bool(Ref<AbstractTile>)>;

  static inline Event<Ref<DropTile>> OnDropTileReachedDestination;
  static inline Event<> OnDropExitGraphicsNeedRecalculation;
  static inline int aliveDropTiles = 0;

  bool destroyOnBoardLimit = true;
  bool destroyOnManualLimit = false;  ///< On or below a drop goal piece.
  bool destroyOnColumnLimit = true;   ///< Also above holes that reach the board's edge.
  float delayForDestruction = 0.5f;
  bool isBeingCollected = false;

  static void RaiseOnDropExitGraphicsNeedRecalculation() { OnDropExitGraphicsNeedRecalculation(); }

  void InitComponent() override;
  bool WillBeDestroyed() const override { return _hasReachedDestination; }
  bool HasDelayedAction() const override {
    return Base::HasDelayedAction() || _hasReachedDestination;
  }
  bool BreakGem(bool = false) override { return false; }
  bool WillBlockCarpetSpreadOnPiece() override { return true; }
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                        bool useBulkFxSound = true) override;

  bool HasTileReachedDestination();
  void StartCollectionFlow();
  void AddActionBeforeDestroy(DropAction action) {
    _actionsBeforeDestroy.push_back(std::move(action));
  }
  void FinishOneActionBeforeDestroy();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnIsDestructibleChanged(bool wasDestructible, bool isDestructible) override;

 private:
  bool IsExit(Ref<Match3BoardPiece> piece);
  void CollectIfArrived();
  Routine CheckOncePlaced();
  Routine DestroyAfterDelay();

  bool _hasReachedDestination = false;
  std::vector<DropAction> _actionsBeforeDestroy;
  size_t _finishedActions = 0;
};

}  // namespace quillmoor
