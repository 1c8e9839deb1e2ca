#pragma once

#include "game/match3/legacy/compactor/DynamicBoardController.h"

namespace quillmoor {

class CameraShake;

/// A shrinking board with closing walls: the walls step in on every move, and once at the start
/// with a shake of the camera, as soon as the tiles are on the board. Matching pipes on a turn of
/// a reduction holds that reduction off (the HUD's pipe counter sets `skipAction`).
class TrashCompactorBoardController : public DynamicBoardController {
  ENGINE_TYPE(TrashCompactorBoardController, DynamicBoardController)

 public:
  /// With the moves left at each step of the walls.
  static inline Event<int> OnWallShouldMove;

  std::vector<OneUseAction> moveWallActions;  ///< Every number of moves left, from 0 up.
  Ref<CameraShake> cameraShake;

  void InitComponent() override;
  /// The moves left before the next wall step, less one; 0 once every step is done.
  int WallActionsDelay() const;

 protected:
  void HandleOnNewMove(Ref<AbstractTile> first, Ref<AbstractTile> second) override;

 private:
  bool FirstWallDestruction();
  void StartFirstSteps();
  void FinishFirstWallDestruction();
  Routine DelayedWallActionLaunch(float delay);
  Routine DelayedCameraShake(float delay);
};

}  // namespace quillmoor
