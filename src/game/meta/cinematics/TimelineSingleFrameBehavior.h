#pragma once

#include "engine/timeline/Playable.h"
#include "game/Game.h"

namespace quillmoor {

/// A clip's behaviour that acts once each time the playhead enters the clip.
class TimelineSingleFrameBehavior : public PlayableBehaviour {
 public:
  void OnBehaviourPlay(Playable&, const FrameData&) override { _processed = false; }

  void ProcessFrame(Playable& playable, const FrameData&, Ref<Object> binding) override {
    if (!std::exchange(_processed, true)) ExecuteBehavior(playable, binding);
  }

 protected:
  virtual void ExecuteBehavior(Playable& playable, Ref<Object> binding) = 0;

 private:
  bool _processed = false;
};

}  // namespace quillmoor
