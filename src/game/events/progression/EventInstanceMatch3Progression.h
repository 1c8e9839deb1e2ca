#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace engine {
class Sprite;
}

namespace quillmoor {

/// The settings of a progression event.
class EventDataMatch3Progression : public Asset {
 public:
  bool eventGivesCurrency = false;
  bool dontShowFTWWidgets = false;
};

/// Shows a progression event's track on the win popup.
class ProgressionEventProgressWidget : public Component {
 public:
  Ref<Transform> icon;
};

/// A live event in which won levels fill a track of prizes.
class EventInstanceMatch3Progression : public EventInstanceMatch3 {
 public:
  Shared<EventDataMatch3Progression> progressionEventData;
  int firstTimeWinAmount = 0;
  Ref<SceneObject> winPanelHudAnimation;

  virtual Shared<Sprite> GetIndividualIconTierSprite(int index) const = 0;
};

}  // namespace quillmoor
