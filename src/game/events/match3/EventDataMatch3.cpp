/*
 * Describes the configuration's fields to reflection and provides debug triggers for the event's
 * popups. A trigger calls LoadPopup, which loads the popup's configuration and passes it to the
 * callback given at registration.
 */
#include "game/events/match3/EventDataMatch3.h"

#include "engine/reflect/Describe.h"
#include "game/debug/tools/NivoraDebugTrigger.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3) {
  ENGINE_FIELDS(eventAssetLabel, gracePeriod, mapName, progressWidgetRef, playLoopRef,
                startPopupRef, inProgressPopupRef, endPopupRef, eventSkinDataRef,
                progressCurrencyRewardRef);
}

void EventDataMatch3::RegisterPopupTriggers(Action<Shared<EventPopupConfig>> loadPopupCallback) {
  const std::string id = Id();
  const Ref<EventDataMatch3> self = this;
  // Takes a pointer to member, so the popup reference is read when the trigger fires and not when
  // it is registered. The Ref is locked first, and a trigger whose data is gone does nothing.
  const auto add = [&](const std::string& suffix, AssetReferenceQuillmoor EventDataMatch3::* popup,
                       bool expired) {
    NivoraDebugTrigger::AddTrigger(NivoraDebugTrigger::TriggerType::Popup, id + suffix,
                                   [self, popup, expired, loadPopupCallback] {
                                     if (const auto data = self.Lock().As<EventDataMatch3>())
                                       data->LoadPopup(data.get()->*popup, loadPopupCallback,
                                                       expired);
                                   });
  };
  add("_start", &EventDataMatch3::inProgressPopupRef, false);
  add("_inProgress", &EventDataMatch3::inProgressPopupRef, false);
  add("_end", &EventDataMatch3::endPopupRef, false);
  // Shows the same popup as "_end", but with the event forced to look over.
  add("_expired", &EventDataMatch3::endPopupRef, true);
}

Task<> EventDataMatch3::LoadPopup(AssetReferenceQuillmoor popupRef,
                                  Action<Shared<EventPopupConfig>> onComplete,
                                  bool forceExpiredPopup) {
  // Keeps the data alive across the wait below, since the members are written afterwards.
  const Shared<EventDataMatch3> self = SharedFrom(this).As<EventDataMatch3>();
  const Shared<EventPopupConfig> config =
      popupRef ? co_await Assets::Load<EventPopupConfig>(popupRef.address).AsTask() : nullptr;
  // Raised only around the callback, after the load. EventInstanceMatch3::ConfigurePopup reads it,
  // so the callback must build its popup before returning to get the expired text.
  forceDebugEventEnded = forceExpiredPopup;
  if (onComplete) onComplete(config);
  forceDebugEventEnded = false;
}

}  // namespace quillmoor
