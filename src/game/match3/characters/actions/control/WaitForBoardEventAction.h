#pragma once

#include "game/match3/characters/actions/StoredSettings.h"
#include "game/ui/hud/counters/UICounter.h"

namespace quillmoor {

class WaitForBoardEventActionData : public StoredRecord<WaitForBoardEventActionData> {
  ENGINE_TYPE(WaitForBoardEventActionData, StoredRecord<WaitForBoardEventActionData>)

 public:
  static constexpr const char* defaultUI = "UICounter";

  BoardEvents eventType = BoardEvents::None;
  int number = 1;
  std::string uiPrefab = defaultUI;

  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  static const StoredSettings<WaitForBoardEventActionData> kSettings;
};

/// Waits until a board event has come so many times, with the turns left on a counter beside the
/// character. Events count also while another action is current.
class WaitForBoardEventAction : public ActionOf<WaitForBoardEventActionData>,
                                public IUICounterOwner {
  ENGINE_TYPE(WaitForBoardEventAction, ActionOf<WaitForBoardEventActionData>)

 public:
  int localIterations = 0;
  Ref<UICounter> uiCounter;
  bool firstExecute = true;

  Ref<UICounter> GetUICounter() override { return uiCounter; }
  void InitComponent() override;
  void DestroyComponent() override;
  void OnEnter() override;
  void OnExit() override;
  void SetCurrentTurns(int turns);

 private:
  void CreateCounter();
  void ShowCount();
  void Count();
};

}  // namespace quillmoor
