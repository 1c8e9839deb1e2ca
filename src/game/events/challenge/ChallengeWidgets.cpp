/*
 * Shows a challenge event outside its popup: the skin's extra sprites, an attention badge, and the
 * side button and meter that carry it. Button and meter subscribe to the event's
 * OnChallengeServiceUpdated; each firing makes the badge read the missions again, and it shows
 * while one has progress not yet displayed or an intro not yet seen. The button also swaps its
 * countdown for a claim text when finished missions would reach the next prize, and goes back to
 * its default look once a challenge popup has closed. The event is held through a Ref, locked
 * before each use, so a vanished event just ends the work early.
 */
#include "game/events/challenge/ChallengeWidgets.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/challenge/ChallengePopupContent.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/ui/hud/widgets/TimerWidget.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3ChallengeSkinData) {
  ENGINE_FIELDS(_meterAttentionBackgroundImageRef, _challengeDotUncompletedImageRef,
                _challengeDotCompletedImageRef, _milestoneBackgroundUncollectedImageRef,
                _milestoneBackgroundCollectedImageRef, _finalPrizeCheckmarkImageRef,
                _claimTextColor, _claimTextOutlineColor);
}
ENGINE_DESCRIBE(EventMatch3ChallengeAttentionMarker) {}
ENGINE_DESCRIBE(EventMatch3ChallengeIconButton) { ENGINE_FIELDS(_attentionMarker); }
ENGINE_DESCRIBE(EventMatch3ChallengeProgressWidget) { ENGINE_FIELDS(_attentionMarker); }

// The skin.

void EventMatch3ChallengeSkinData::LoadAssets() {
  EventMatch3SkinData::LoadAssets();
  // Each reference is paired with the holder that its getter reads. UnloadChallengeAssets lists
  // the same six holders, so a new sprite needs an entry in both places.
  LoadEventSkinAsset(_meterAttentionBackgroundImageRef, _attention);
  LoadEventSkinAsset(_challengeDotUncompletedImageRef, _dotUncompleted);
  LoadEventSkinAsset(_challengeDotCompletedImageRef, _dotCompleted);
  LoadEventSkinAsset(_milestoneBackgroundUncollectedImageRef, _uncollected);
  LoadEventSkinAsset(_milestoneBackgroundCollectedImageRef, _collected);
  LoadEventSkinAsset(_finalPrizeCheckmarkImageRef, _checkmark);
}

void EventMatch3ChallengeSkinData::Unload() {
  EventMatch3SkinData::Unload();
  UnloadChallengeAssets();
}

// Kept apart from Unload because the event's Terminate calls it directly, without the base skin's
// Unload.
void EventMatch3ChallengeSkinData::UnloadChallengeAssets() {
  for (auto* holder :
       {&_attention, &_dotUncompleted, &_dotCompleted, &_uncollected, &_collected, &_checkmark})
    holder->ReleaseAsset();
}

// The marker.

void EventMatch3ChallengeAttentionMarker::Init(Shared<EventInstanceMatch3Challenge> event) {
  _challengeEventInstance = event;
  if (event && attentionMarker) {
    // The sprite is replaced only if the skin has one loaded; otherwise the image keeps what it
    // had.
    if (const auto skin = event->challengeSkinData();
        skin && skin->meterAttentionBackgroundSprite())
      attentionMarker->SetSprite(skin->meterAttentionBackgroundSprite());
  }
  // Scale zero hides the badge, so Init alone shows nothing: the owner must follow with
  // UpdateStateIfNeeded or ShowMarker.
  if (attentionMarker) attentionMarker->transform->SetLocalScale(Vec3(0));
  _shown = false;
}

void EventMatch3ChallengeAttentionMarker::UpdateStateIfNeeded() {
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event) return;
  // Either reason is enough to show the badge. A mission at 3 whose last displayed progress is 2
  // shows it; once 3 has been displayed and each intro seen, the badge resets.
  if (!event->DoAnyMissionsHaveProgress() && !event->AreAnyMissionsUnviewed()) {
    _shown = false;
    ResetToDefaultState();
  } else if (attentionMarker) {
    _shown = true;
    ShowMarker();
  }
}

// The side button.

void EventMatch3ChallengeIconButton::Init(std::string titleText, DateTime deadline,
                                          Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3IconButton::Init(std::move(titleText), deadline, eventInstance);
  const auto challenge = eventInstance.As<EventInstanceMatch3Challenge>();
  // For another kind of event the button keeps just the base setup: no subscription and no badge.
  if (!challenge) return;
  _challengeEventInstance = challenge;
  // Removing before adding keeps a single subscription if Init runs again for the same event.
  challenge->OnChallengeServiceUpdated.Remove(
      this, &EventMatch3ChallengeIconButton::HandleOnChallengeServiceUpdated);
  challenge->OnChallengeServiceUpdated.Add(
      this, &EventMatch3ChallengeIconButton::HandleOnChallengeServiceUpdated);
  if (_attentionMarker) _attentionMarker->Init(challenge);
}

void EventMatch3ChallengeIconButton::Start() {
  EventMatch3IconButton::Start();
  // The missions may have been placed before the button was made.
  UpdateStateIfNeeded();
}

void EventMatch3ChallengeIconButton::Show() {
  EventMatch3IconButton::Show();
  UpdateStateIfNeeded();
}

void EventMatch3ChallengeIconButton::OnButtonClick() {
  ResetToDefaultState();
  // Calls IconButton directly, so whatever EventMatch3IconButton does on a click is passed over.
  IconButton::OnButtonClick();
}

void EventMatch3ChallengeIconButton::UpdateStateIfNeeded() {
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event) return;
  if (_attentionMarker) _attentionMarker->UpdateStateIfNeeded();
  if (!event->DoAnyMissionsHaveProgress() && !event->AreAnyMissionsUnviewed()) {
    ResetToDefaultState();
    return;
  }
  const auto track = event->prizeTrackProcessor;
  const auto node = track ? track->GetCurrentPrizeTrackNode() : nullptr;
  // Counts the missions that are done but not yet added to the track. With 4 on the track, 1
  // mission ready and the node at 5, 4 + 1 reaches it and the claim text appears; with the node at
  // 6 the countdown stays.
  if (node && track->GetProgressInPrizeTrack() + event->GetMissionsReadyToCompleteCount() >=
                  node->currencyToObtain)
    SetTimerTextToClaimText();
  // Listens for a popup closing just while there is something to show; ResetToDefaultState drops
  // the subscription again. The event is static, so the closing of any challenge popup triggers
  // the reset.
  EventMatch3ChallengePopupContent::OnChallengePopupContentClosed.Remove(
      this, &EventMatch3ChallengeIconButton::HandleOnChallengePopupContentClosed);
  EventMatch3ChallengePopupContent::OnChallengePopupContentClosed.Add(
      this, &EventMatch3ChallengeIconButton::HandleOnChallengePopupContentClosed);
}

void EventMatch3ChallengeIconButton::ResetToDefaultState() {
  EventMatch3ChallengePopupContent::OnChallengePopupContentClosed.Remove(
      this, &EventMatch3ChallengeIconButton::HandleOnChallengePopupContentClosed);
  if (_attentionMarker) _attentionMarker->ResetToDefaultState();
  EventMatch3IconButton::ResetToDefaultState();
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  // Puts back the timer colour that SetTimerTextToClaimText may have changed.
  if (event && event->skinData) TintTimerText(event->skinData->timerTextColor());
}

void EventMatch3ChallengeIconButton::SetTimerTextToClaimText() {
  EventMatch3IconButton::SetTimerTextToClaimText();
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  const auto skin = event ? event->challengeSkinData() : nullptr;
  if (skin) TintTimerText(skin->claimTextColor());
}

void EventMatch3ChallengeIconButton::OnDestroy() {
  // The static event outlives the button, so a handler left on it would be called on a destroyed
  // component.
  EventMatch3ChallengePopupContent::OnChallengePopupContentClosed.RemoveAll(this);
  if (const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>())
    event->OnChallengeServiceUpdated.RemoveAll(this);
  EventMatch3IconButton::OnDestroy();
}

// The widget.

void EventMatch3ChallengeProgressWidget::Init(int currentProgress, int maxItems, DateTime deadline,
                                              bool, Shared<EventInstanceMatch3> eventInstance) {
  // The interactable argument is ignored: the base is given false whatever the caller passes.
  EventMatch3ProgressWidget::Init(currentProgress, maxItems, deadline, false, eventInstance);
  const auto challenge = eventInstance.As<EventInstanceMatch3Challenge>();
  if (!challenge) return;
  _challengeEventInstance = challenge;
  challenge->OnChallengeServiceUpdated.Remove(
      this, &EventMatch3ChallengeProgressWidget::HandleOnChallengeServiceUpdated);
  challenge->OnChallengeServiceUpdated.Add(
      this, &EventMatch3ChallengeProgressWidget::HandleOnChallengeServiceUpdated);
  if (_attentionMarker) {
    _attentionMarker->Init(challenge);
    // The meter sets its badge at once, where the button leaves that to Start, Show or the next
    // service update.
    _attentionMarker->UpdateStateIfNeeded();
  }
}

void EventMatch3ChallengeProgressWidget::ForceAttentionMarkerToShow() {
  // Once set, service updates and clicks leave the badge alone; nothing in this class clears the
  // flag.
  _isForcingAttentionMarker = true;
  if (_attentionMarker) _attentionMarker->ShowMarker();
}

void EventMatch3ChallengeProgressWidget::HandleOnChallengeServiceUpdated() {
  if (_attentionMarker && !_isForcingAttentionMarker) _attentionMarker->UpdateStateIfNeeded();
}

void EventMatch3ChallengeProgressWidget::OnMeterClicked() {
  if (!_isForcingAttentionMarker && _attentionMarker) _attentionMarker->ResetToDefaultState();
  OnWidgetClicked();
}

void EventMatch3ChallengeProgressWidget::OnDestroy() {
  if (const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>())
    event->OnChallengeServiceUpdated.RemoveAll(this);
  EventMatch3ProgressWidget::OnDestroy();
}

}  // namespace quillmoor
