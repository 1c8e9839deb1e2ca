#pragma once

#include "game/Game.h"

namespace quillmoor {

class Counter;
class EventInstanceMatch3;

/// What a round has earned for one live event, on the win panel.
class EventCounterProgression : public Component {
  ENGINE_TYPE(EventCounterProgression, Component)

 public:
  Ref<Image> _eventCounterImage;
  Ref<Counter> _eventCounter, _secondEventCounter;
  Ref<Animator> countersAnimator;
  Ref<SceneObject> _hudAnimationGameObject;
  Shared<EventInstanceMatch3> _progressionEventInstance;
  bool useSecondCounter = false;  ///< The second counter is the one that flies.

  void Initialize(Shared<EventInstanceMatch3> event, Shared<Sprite> icon, int value,
                  Ref<SceneObject> hudAnimation, int secondValue);
  void ChangeVisibleCounter();

 protected:
  void Start() override;

 private:
  Shared<Sprite> _sprite;
  int _counterValue = 0;
  int _secondCounterValue = 0;
};

}  // namespace quillmoor
