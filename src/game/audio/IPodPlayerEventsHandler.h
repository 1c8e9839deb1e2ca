#pragma once

#include "game/Game.h"

namespace quillmoor {

/// What the phone says of other apps' music. This platform cannot tell.
struct IPodPlayerEventsBinding {
  static bool IsIPodPlaying() { return false; }
  static float HardwareVolume() { return 0; }
};

/// Watches whether another app is playing music. Anywhere but on an iPhone it removes itself.
class IPodPlayerEventsHandler final : public Component {
  ENGINE_TYPE(IPodPlayerEventsHandler, Component)

 public:
  static inline Event<bool> OnIPodPlayStateChanged;
  static inline Event<> OnIPodPlayStatusChecked;

  float updateDelay = 3;

  /// Made at its first use.
  static Ref<IPodPlayerEventsHandler> Instance();
  bool IsIPodPlaying() const { return isIPodPlaying; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine CheckRegularly();
  Routine CheckIPodStateAfterDelay();
  void Check();

  static inline Ref<IPodPlayerEventsHandler> instance;
  bool isIPodPlaying = false;
  RoutineHandle _delayedCheck;
};

}  // namespace quillmoor
