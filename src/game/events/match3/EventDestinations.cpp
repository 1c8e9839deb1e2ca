/*
 * Decides where flying rewards land: on the running race's button, or on a progression event's
 * widget in the win popup. For the widget, the impact effects are chosen from the track's state
 * just before the destination is returned. A missing target gives a null transform.
 */
#include "game/events/match3/EventDestinations.h"

#include "engine/reflect/Describe.h"
#include "game/economy/flights/RewardFXRoot.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

// Clamps the node into the list, so a track longer than the list repeats the last effect. With
// three effects, node 5 gives the third and node -1 the first; an empty list gives an empty
// reference.
AssetReference AtOrLast(const std::vector<AssetReference>& effects, int node) {
  return effects.empty() ? AssetReference()
                         : effects[std::clamp<int>(node, 0, std::ssize(effects) - 1)];
}

}  // namespace

/// To the button of the running race.
QUILLMOOR_HUD_DESTINATION(RaceEventIconButtonHudPrizeAnimation)
Ref<Transform> RaceEventIconButtonHudPrizeAnimation::GetDestinationTransform() {
  const auto race = EventService::ActiveEventOfType<EventInstanceMatch3Race>();
  return race && race->iconButton ? race->iconButton->transform : nullptr;
}

ENGINE_DESCRIBE(EventProgressHudPrizeAnimation) {
  ENGINE_FIELDS(_smallImpactBursts, _bigImpactBursts);
}

Ref<Transform> EventProgressHudPrizeAnimation::GetDestinationTransform() {
  if (!progressionEventInstance || !progressionEventInstance->winPopupProgressWidget)
    return nullptr;
  ChooseImpacts();
  const auto widget = progressionEventInstance->winPopupProgressWidget;
  // A progression widget is hit at its icon, other widgets at their own transform.
  return widget.Is<ProgressionEventProgressWidget>()
             ? widget.As<ProgressionEventProgressWidget>()->iconImageTransform()
             : widget->transform;
}

void EventProgressHudPrizeAnimation::ChooseImpacts() {
  const auto track = progressionEventInstance->prizeTrackProcessor;
  // Suppose node 3 is current and the progress is 30, exactly the value of the last prize earned:
  // the effects of node 2 are used. At progress 31 node 3 counts, and node 0 is never lowered.
  int node = track->GetCurrentPrizeTrackNodeIndex();
  // A prize that was only just reached still counts as the current one.
  if (node >= 1 && track->GetProgressInPrizeTrack() == track->GetProgressValueOfLastPrizeEarned())
    --node;
  _hudAnimation->_impactVfxRef = AtOrLast(_smallImpactBursts, node);
  _hudAnimation->_impactFinalVfxRef = AtOrLast(_bigImpactBursts, node);
}

}  // namespace quillmoor
