#pragma once

#include "engine/timeline/Playable.h"
#include "game/Game.h"

namespace quillmoor {

/// A clip's behaviour that acts once each time the playhead enters the clip.
class TimelineSingleFrameBehavior : public PlayableBehaviour {
 public:
  /// The length of one standard frame, in seconds.
  static constexpr float STANDARD_FRAME_TIME = 0.1f;

  void OnBehaviourPlay(Playable&, const FrameData&) override { _frameProcessed = false; }

  void ProcessFrame(Playable& playable, const FrameData&, Ref<Object> binding) override {
    if (!std::exchange(_frameProcessed, true)) ExecuteBehavior(playable, binding);
  }

 protected:
  virtual void ExecuteBehavior(Playable& playable, Ref<Object> binding) = 0;

 private:
  bool _frameProcessed = false;
};

}  // namespace quillmoor
