#pragma once

#include "game/match3/legacy/presentation/UICounterController.h"

namespace quillmoor {

class WallController;

/// The turning board's moves counter on the HUD, which steps down as the rows go, and its wall.
class TurnBoardModificatorRenderer : public Component {
  ENGINE_TYPE(TurnBoardModificatorRenderer, Component)

 public:
  int uiStepHeigh = 50;
  int initialY = -200;
  UICounterController uiController;
  Vec3 uiPosition{0, -200, 0};
  Ref<WallController> wallController;
  bool forcePosition = false;
  float pos = 0;

  void Init(int minRows, int maxRows, int steps, Action<> onInitiated);
  void UpdateUI(int currentMoves, int currentRows, int currentCols, bool boardModified, bool block);

 protected:
  void Update() override;

 private:
  Routine WaitForTheHud(Action<> onInitiated);
  void CreateUI();
  int _boardRows = 0;
};

}  // namespace quillmoor
