#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A number that counts evenly to each new value.
class CounterTweener : public Component {
  ENGINE_TYPE(CounterTweener, Component)

 public:
  int currentCounter = 0;
  float speed = 1;  ///< Changes a second.

  void SetCounter(int newTargetCounter);
  void InitOnCounterChanged(int oldTargetCounter);

 protected:
  void Start() override { InitOnCounterChanged(currentCounter); }
  void Update() override;

 private:
  Ref<Text> text;
  int fromCounter = 0, targetCounter = 0;
  float timeCount = 1;
  std::string toStringFormat = "N0";
};

}  // namespace quillmoor
