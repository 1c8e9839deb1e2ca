/*
 * Runs a live event that changes how many moves the extender offers give and advertises itself
 * with a promo at most once a UTC day. The configuration creates the instance, whose
 * InitializeAsync copies the move counts and the text key out of the configuration and, once the
 * skin has loaded, takes the badge sprite from it. The first-run and in-progress states both ask
 * PromoShowsAt whether a promo is due and save the day before showing it, under one key that they
 * share. The side button and the progress widget read the move count from the instance, so its
 * values must be in place before they are set up.
 */
#include "game/events/match3/EventInstanceMatch3BonusExtender.h"
#include "game/ui/screens/localization/LocalizationService.h"

#include <fmt/format.h>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3BonusExtender) {
  ENGINE_FIELDS(normalExtenderMovesCount, finalExtenderMovesCount, extenderValueLocalizationKey);
}
ENGINE_DESCRIBE(EventMatch3BonusExtenderSkinData) {
  ENGINE_FIELDS(_extenderButtonValueBackgroundRef);
}
ENGINE_DESCRIBE(EventMatch3BonusExtenderIconButton) { ENGINE_FIELDS(_movesText); }
ENGINE_DESCRIBE(EventMatch3BonusExtenderProgressWidget) { ENGINE_FIELDS(_movesText); }

Shared<EventInstance> EventDataMatch3BonusExtender::CreateInstance() {
  return MakeShared<EventInstanceMatch3BonusExtender>();
}

// Pairs with Unload: an asset loaded here beyond the base's set has to be released there as well.
void EventMatch3BonusExtenderSkinData::LoadAssets() {
  EventMatch3SkinData::LoadAssets();
  LoadEventSkinAsset(_extenderButtonValueBackgroundRef, _extenderButtonValueBackground);
}

void EventMatch3BonusExtenderSkinData::Unload() {
  EventMatch3SkinData::Unload();
  _extenderButtonValueBackground.ReleaseAsset();
}

Shared<EventMatch3BonusExtenderSkinData> EventInstanceMatch3BonusExtender::bonusExtenderSkinData()
    const {
  // Empty until a skin is set, and also when the skin is of another type, so callers test the
  // result.
  return skinData.As<EventMatch3BonusExtenderSkinData>();
}

Shared<EventDataMatch3BonusExtender> EventInstanceMatch3BonusExtender::bonusExtenderEventData()
    const {
  return config.As<EventDataMatch3BonusExtender>();
}

Task<> EventInstanceMatch3BonusExtender::InitializeAsync(Shared<EventData> eventData,
                                                         Shared<EventService> service) {
  // Holds a reference across the await, so that the instance still exists when the coroutine
  // resumes and writes its members.
  const Shared<EventInstance> self = SharedFrom(this);
  // Copied before the await, so the counts don't depend on the skin's load. With a configuration
  // of another type they keep their defaults, 0 moves and an empty key.
  if (const auto data = eventData.As<EventDataMatch3BonusExtender>()) {
    normalExtenderMovesCount = data->normalExtenderMovesCount;
    finalExtenderMovesCount = data->finalExtenderMovesCount;
    extenderValueLocalizationKey = data->extenderValueLocalizationKey;
  }
  co_await EventInstanceMatch3::InitializeAsync(eventData, service);
  // Has to follow the await, since the skin comes from the base's initialisation. Without a skin
  // the sprite stays empty.
  if (const auto skin = bonusExtenderSkinData())
    extenderButtonValueBackgroundSprite = skin->extenderButtonValueBackgroundSprite();
}

Task<> EventInstanceMatch3BonusExtender::DisplayIconButton(Ref<RectTransform> parent,
                                                           PopupLocation) {
  const auto events = saveData();
  // No button for an event already saved as complete whose intro was never viewed. If the intro
  // was viewed, or there is no save data, the button is shown.
  if (events && events->IsComplete(Id()) && !events->GetViewedIntro(Id())) co_return;
  co_await ShowMatch3IconButton(parent);
}

void EventInstanceMatch3BonusExtender::SetFirstRun(const Value&) {
  Become<BonusExtenderMatch3FirstRunEventState>();
}

void EventInstanceMatch3BonusExtender::SetInProgress(const Value&) {
  Become<BonusExtenderMatch3InProgressEventState>();
}

void EventInstanceMatch3BonusExtender::SetInWarningPeriod(const Value&) {
  // The warning period has no state of its own here: it enters the in-progress state again, so the
  // promo follows the same daily rule up to the end.
  Become<BonusExtenderMatch3InProgressEventState>();
}

void EventInstanceMatch3BonusExtender::EndEvent(const Value&) {
  // The ended state is entered before Terminate, so termination finds the event already marked as
  // ended.
  Become<EndedEventState>();
  Terminate();
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3BonusExtender::InstantiateProgressWidget(
    Ref<Transform> parent, bool showPopup) {
  // With no track to count, the bar is set up at a constant 0 of 1. The maximum of 1 keeps the
  // range from being empty.
  return CreateProgressWidget(parent, showPopup, 0, 1);
}

// The promo, once a UTC day.

namespace {

constexpr char kPromoDateKey[] = "LastViewedEventPromoDate";

DateTime TodayUtc(const Shared<EventInstance>& event) {
  // Uses the server's clock when the event's service can be reached and has a time service,
  // otherwise the device's UTC clock. Date() drops the time of day, so callers compare whole days.
  const Shared<EventService> service = event ? event->eventService.Lock() : nullptr;
  return (service && service->timeService ? service->timeService->GetServerTimeUtc()
                                          : DateTime::UtcNow())
      .Date();
}

bool IsPromoDue(const Shared<EventInstance>& event) {
  if (!event) return false;
  // An event with no saved date reads as DateTime::MinValue, which makes the first promo due at
  // once.
  const DateTime last = event->GetEventProgressValue<DateTime>(kPromoDateKey, DateTime::MinValue());
  // Counts calendar days, not 24-hour spans: shown at 23:50 and asked again at 00:10, the dates
  // differ by 1 and the promo is due. A saved date later than today gives a negative number, so
  // nothing is due.
  return (TodayUtc(event) - last.Date()).Days() >= 1;
}

void StorePromoShown(const Shared<EventInstance>& event) {
  if (event)
    event->SetEventProgressValue(kPromoDateKey,
                                 TodayUtc(event).WithKind(DateTimeKind::Utc).ToString("u"));
}

bool PromoShowsAt(const Match3PopupEventStateCore& popup, const Shared<EventInstance>& event,
                  PopupLocation location) {
  // Until the popup's configuration has loaded there is nothing to show, whatever the date.
  const auto config = popup.LoadedConfig();
  return config && IsPromoDue(event) && config->AllowsLocation(location);
}

}  // namespace

bool BonusExtenderMatch3FirstRunEventState::HasPopupForLocation(PopupLocation location) {
  return PromoShowsAt(_popup, _eventInstance.Lock(), location);
}

void BonusExtenderMatch3FirstRunEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  // Saved before the popup opens, so HasPopupForLocation answers false for the rest of the day
  // however the display ends. The in-progress state uses the same key, so a change of state on
  // that day brings no second promo.
  StorePromoShown(_eventInstance.Lock());
  Match3FirstRunEventState::DisplayPopup(std::move(onDisplayCompleted));
}

bool BonusExtenderMatch3InProgressEventState::HasPopupForLocation(PopupLocation location) {
  return PromoShowsAt(_popup, _eventInstance.Lock(), location);
}

void BonusExtenderMatch3InProgressEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  StorePromoShown(_eventInstance.Lock());
  Match3InProgressEventState::DisplayPopup(std::move(onDisplayCompleted));
}

// Its button and widget announce the moves.

void EventMatch3BonusExtenderIconButton::Init(std::string titleText, DateTime deadline,
                                              Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3IconButton::Init(std::move(titleText), deadline, eventInstance);
  // Shows the count held by the instance, for example "+10" for a configuration left at its
  // default of 10. An event of another kind leaves the label as it was.
  if (const auto bonus = eventInstance.As<EventInstanceMatch3BonusExtender>(); bonus && _movesText)
    _movesText->SetText(fmt::format("+{}", bonus->normalExtenderMovesCount));
}

void EventMatch3BonusExtenderProgressWidget::Init(int currentProgress, int max, DateTime deadline,
                                                  bool interactable,
                                                  Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3ProgressWidget::Init(currentProgress, max, deadline, interactable, eventInstance);
  if (const auto bonus = eventInstance.As<EventInstanceMatch3BonusExtender>(); bonus && _movesText)
    _movesText->SetText(fmt::format("+{}", bonus->normalExtenderMovesCount));
}

}  // namespace quillmoor
