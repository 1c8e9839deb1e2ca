#pragma once

#include "engine/physics/Collider.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class AppleTray;
class DestroyEffectDetector;

/// Reports what the trigger volume on its object touches on the board.
class TilesTriggerListener : public Component, public ITriggerListener {
  ENGINE_TYPE(TilesTriggerListener, Component)

 public:
  Event<Ref<AbstractTile>> OnTileEntered, OnTileExit;
  Event<Ref<Match3BoardPiece>> OnBoardPieceEntered, OnBoardPieceExit;
  Event<Ref<AppleTray>> OnCagePanelEntered, OnCagePanelExit;
  Event<Ref<DestroyEffectDetector>> OnDetectorEnter, OnDetectorStay, OnDetectorExit;

  bool checkForPanels = false;
  /// A tile that stops effects is the last thing that the listener reports.
  bool checkForCraftedSpecialStopper = false;

  Ref<Collider> collider() const { return GetComponent<Collider>(); }
  void EnableCollider();
  void DisableCollider();

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  Ref<AppleTray> FindTray(Ref<Collider> other) const;

  Ref<DestroyEffectDetector> _detector;  ///< Of the last entry.
};

}  // namespace quillmoor
