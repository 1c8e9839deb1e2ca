/*
 * Fills the contents of the progression kinds of event popup. The base Initialize sets the details
 * text, makes a copy of the progress widget and starts the timer; each derived class runs it first
 * and then adds to its result or overrides it, so that order matters. Where a derived class needs
 * a special kind of event, it casts the event parameter and does no more if that fails. The
 * collectible content also keeps the progress last shown in Preferences, so that the next popup
 * can start from it.
 */
#include "game/events/popups/EventMatch3PopupContents.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/config/EventData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/match3/config/BlackBoard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/ui/hud/panels/PrizeDisplay.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3ProgressionPopupContent) {
  ENGINE_FIELDS(_detailsBoxText, _progressWidgetAnchor, _timerWidget);
}
ENGINE_DESCRIBE(EventMatch3ProgressionFirstTimeWinPopupContent) {
  ENGINE_FIELDS(_prizeDisplay, _prizeNodes);
}
ENGINE_DESCRIBE(EventMatch3ProgressionFirstTimeWinPopupContentEnd) {
  ENGINE_FIELDS(_eventLoseTextKey);
}
ENGINE_DESCRIBE(SweepstakesEventMatch3ProgressionPopupContent) {}
ENGINE_DESCRIBE(EventMatch3CollectibleSpawnerPopupContent) {
  ENGINE_FIELDS(_backgroundImage, _eventProgressTracker);
}

namespace {

const Value* Find(const ValueMap& parameters, std::string_view key) {
  return parameters.Find(std::string(key));
}

Shared<EventInstanceMatch3> EventOf(const ValueMap& parameters) {
  const Value* event = Find(parameters, EventMatch3Popup::EVENT_INSTANCE);
  return event ? event->As<Shared<EventInstanceMatch3>>() : nullptr;
}

}  // namespace

void EventMatch3ProgressionPopupContent::Initialize(Ref<EventMatch3Popup>,
                                                    const ValueMap& parameters) {
  if (_detailsBoxText) {
    const Value* details = Find(parameters, EventMatch3Popup::DETAILS);
    // Hidden without details, so that text left in the template does not show. Details are
    // displayed as given and are not passed through Localized.
    _detailsBoxText->sceneObject->SetActive(details != nullptr);
    if (details) _detailsBoxText->SetText(details->As<std::string>());
  }
  // The parameter holds a template. The copy made under the anchor belongs to this content, and
  // Terminate destroys it.
  if (const Value* widget = Find(parameters, EventMatch3Popup::PROGRESS_WIDGET)) {
    if (const auto widgetTemplate = widget->As<Ref<SceneObject>>();
        widgetTemplate && _progressWidgetAnchor)
      _progressWidget = Instantiate(widgetTemplate, _progressWidgetAnchor->transform, false);
  }
  const Shared<EventInstanceMatch3> event = EventOf(parameters);
  if (event && _timerWidget) _timerWidget->StartTimer(event->config->activeDateTime.endTime);
}

void EventMatch3ProgressionPopupContent::Terminate() {
  if (_progressWidget) Destroy(_progressWidget);
  _progressWidget = nullptr;
}

void EventMatch3ProgressionFirstTimeWinPopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                                const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  const auto event = EventOf(parameters).As<EventInstanceMatch3Progression>();
  if (!event || !_timerWidget || !event->prizeTrackProcessor) return;
  const Shared<PrizeTrackProcessor> track = event->prizeTrackProcessor;
  if (_prizeDisplay) _prizeDisplay->InitializePrizePopup(track->GetNextReward());
  const int count = int(track->GetPrizeTrackNodes().size());
  const auto single = track.As<SinglePrizeTrackProcessor>();
  // A track of another kind fails the cast and counts as one that does not repeat.
  const bool repeats = single && single->repeatLastPrizeNode();
  const auto skin = event->progressionSkinData();
  for (std::size_t i = 0; i < _prizeNodes.size(); ++i) {
    const Ref<Image> image = _prizeNodes[i];
    if (!image) continue;
    // The icons start at the current node. With 5 nodes, current index 3 and three icons, nodes 3
    // and 4 show and the third icon is hidden. If the last prize repeats, the third shows too and
    // asks the skin for tier 5, past the last node's index 4, so GetPopupIconTierSprite must
    // accept such an index.
    const int index = track->GetCurrentPrizeTrackNodeIndex() + int(i);
    const bool shown = index < count || repeats;
    image->sceneObject->SetActive(shown);
    if (shown && skin) image->SetSprite(skin->GetPopupIconTierSprite(index));
  }
}

void EventMatch3ProgressionFirstTimeWinPopupContentEnd::Initialize(
    Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  const auto event = EventOf(parameters).As<EventInstanceMatch3Progression>();
  const auto single = event ? event->prizeTrackProcessor.As<SinglePrizeTrackProcessor>() : nullptr;
  // The losing text needs a track that was left unfinished and whose last prize does not repeat.
  // It replaces any details the base has set.
  if (single && !single->CompletedPrizeTrack() && !single->repeatLastPrizeNode() &&
      _detailsBoxText) {
    // The base hides the text when there are no details, so it has to be shown again.
    _detailsBoxText->sceneObject->SetActive(true);
    _detailsBoxText->SetText(Localized(_eventLoseTextKey));
  }
}

void SweepstakesEventMatch3ProgressionPopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                               const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  // With an event, the base has already started the timer on the event's end. Without an
  // expiration that time stays; otherwise StartTimer is called again with the deadline.
  const Value* expiration = Find(parameters, EXPIRATION);
  if (!expiration || !_timerWidget) return;
  // The winner's deadline to claim the prize; a text that does not parse has already passed.
  _timerWidget->StartTimer(
      TimeConstants::FromRoundTripString(expiration->As<std::string>(), DateTime::MinValue()));
}

void EventMatch3CollectibleSpawnerPopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                           const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  collectibleSpawnerEventInstance = EventOf(parameters).As<EventInstanceMatch3CollectibleSpawner>();
  const auto event = collectibleSpawnerEventInstance;
  if (!event || !event->prizeTrackProcessor) return;
  if (_backgroundImage) {
    if (const auto background = event->GetPopupBackgroundSprite())
      _backgroundImage->SetSprite(background);
  }
  // The event's id is part of the key, so each id keeps its own value and a new one starts from 0.
  const std::string key = "collectibleSpawnerPopupProgressShowed_" + event->Id();
  const int shown = platform::Preferences::GetInt(key, 0);
  const int current = event->prizeTrackProcessor->GetProgressInPrizeTrack();
  const auto nodes = event->prizeTrackProcessor->GetPrizeTrackNodes();
  if (_eventProgressTracker) {
    // The tracker gets old and new progress: with 12 stored and 20 reached, this popup passes 12
    // and 20, and the next one 20 and 20 if nothing was gained in between. The last node's
    // currencyToObtain goes along as the final argument, and an empty track gives 0 because back()
    // needs an element.
    event->InitializePopupProgressTracker(_eventProgressTracker, shown, current,
                                          nodes.empty() ? 0 : nodes.back()->currencyToObtain);
    // Stored only when there is a tracker, so progress that was not displayed still counts as new
    // next time.
    platform::Preferences::SetInt(key, current);
  }
  // Without a progress line the progression part's text stays as it is.
  if (const Value* details = Find(parameters, EventMatch3Popup::DETAILS);
      details && _detailsBoxText)
    _detailsBoxText->SetText(details->As<std::string>());
}

}  // namespace quillmoor
