#pragma once

#include "game/events/config/EventData.h"

namespace quillmoor {

/// The configuration of an event that is played through levels.
class EventDataMatch3 : public EventData {
  ENGINE_TYPE(EventDataMatch3, EventData)

 public:
  std::string eventAssetLabel;  ///< Downloaded before the event starts; empty for none.
  std::string gracePeriod;
  std::string mapName;  ///< Empty: the main level path.
  AssetReferenceQuillmoor progressWidgetRef;
  AssetReferenceQuillmoor playLoopRef;
  AssetReferenceQuillmoor startPopupRef, inProgressPopupRef, endPopupRef;
  AssetReferenceQuillmoor eventSkinDataRef;
  AssetReferenceQuillmoor progressCurrencyRewardRef;

  /// The debug triggers that show the event's popups: the id followed by "_start", "_inProgress",
  /// "_end" and "_expired".
  void RegisterPopupTriggers(Action<Shared<EventPopupConfig>> loadPopupCallback);
  Task<> LoadPopup(AssetReferenceQuillmoor popupRef, Action<Shared<EventPopupConfig>> onComplete,
                   bool forceExpiredPopup);
};

}  // namespace quillmoor
