#pragma once

#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/events/match3/Match3EventStates.h"

namespace quillmoor {

/// The configuration of a bonus extender: how many moves the extender offers give while it runs.
class EventDataMatch3BonusExtender : public EventDataMatch3 {
  ENGINE_TYPE(EventDataMatch3BonusExtender, EventDataMatch3)

 public:
  Shared<EventInstance> CreateInstance() override;

  int normalExtenderMovesCount = 10;
  int finalExtenderMovesCount = 20;  ///< For the last offer.
  std::string extenderValueLocalizationKey;
};

/// Adds the badge behind the value of an extender offer.
class EventMatch3BonusExtenderSkinData : public EventMatch3SkinData {
  ENGINE_TYPE(EventMatch3BonusExtenderSkinData, EventMatch3SkinData)

 public:
  void Unload() override;
  Shared<Sprite> extenderButtonValueBackgroundSprite() const {
    return _extenderButtonValueBackground.asset;
  }

  AssetReferenceQuillmoor _extenderButtonValueBackgroundRef;

 protected:
  void LoadAssets() override;

 private:
  EventSkinAssetData<Shared<Sprite>> _extenderButtonValueBackground;
};

/// A live event during which the offer of more moves gives more of them. It has no track.
class EventInstanceMatch3BonusExtender : public EventInstanceMatch3 {
 public:
  static constexpr char LAST_SEEN_BOOT_PROMO_DATE_SAVE_KEY[] = "LastViewedEventPromoDate";

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;
  void SetFirstRun(const Value& userData = {}) override;
  void SetInProgress(const Value& userData = {}) override;
  void SetInWarningPeriod(const Value& userData = {}) override;
  /// Marks the end and terminates at once: it has no end popup.
  void EndEvent(const Value& userData = {}) override;
  float GetHolisticProgress() const override { return 0; }
  bool HasEventReachedMaxProgress() const override { return false; }
  int GetProgressMade() const override { return 0; }
  Ref<EventMatch3ProgressWidget> InstantiateProgressWidget(Ref<Transform> parent,
                                                           bool showPopup) override;

  Shared<EventMatch3BonusExtenderSkinData> bonusExtenderSkinData() const;
  Shared<EventDataMatch3BonusExtender> bonusExtenderEventData() const;

  // What the extender screen reads.
  int normalExtenderMovesCount = 0;
  int finalExtenderMovesCount = 0;
  std::string extenderValueLocalizationKey;
  Shared<Sprite> extenderButtonValueBackgroundSprite;
};

/// Offers the bonus extender's promo at most once a UTC day, wherever its popup may show.
class BonusExtenderMatch3FirstRunEventState : public Match3FirstRunEventState {
 public:
  using Match3FirstRunEventState::Match3FirstRunEventState;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
};

class BonusExtenderMatch3InProgressEventState : public Match3InProgressEventState {
 public:
  using Match3InProgressEventState::Match3InProgressEventState;
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
};

/// The bonus extender's side button, with the moves it adds.
class EventMatch3BonusExtenderIconButton : public EventMatch3IconButton {
  ENGINE_TYPE(EventMatch3BonusExtenderIconButton, EventMatch3IconButton)

 public:
  void Init(std::string titleText, DateTime deadline,
            Shared<EventInstanceMatch3> eventInstance) override;

 protected:
  Ref<Text> _movesText;
};

class EventMatch3BonusExtenderProgressWidget : public EventMatch3ProgressWidget {
  ENGINE_TYPE(EventMatch3BonusExtenderProgressWidget, EventMatch3ProgressWidget)

 public:
  void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
            Shared<EventInstanceMatch3> eventInstance) override;

 protected:
  Ref<Text> _movesText;
};

}  // namespace quillmoor
