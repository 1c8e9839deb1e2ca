/*
 * Runs the content of a challenge event's popup, where a tracker of dots and prizes and the panel
 * of missions work in turn. When the window has entered, the tracker updates its dots and bar and
 * gives due prizes; its end event starts the panel's pass. A completed mission comes back as an
 * event that advances the challenge event and updates the tracker again. When the panel has no
 * more to show, input is enabled or the popup closes itself. Tracker, dots and milestone icons
 * share the challenge event, whose prize track holds the progress.
 */
#include "game/events/challenge/ChallengePopupContent.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/RewardsRendererDataConfig.h"
#include "game/events/EventService.h"
#include "game/events/challenge/ChallengePanel.h"
#include "game/events/challenge/ChallengeWidgets.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3ChallengeTracker) {
  ENGINE_FIELDS(_challengeDotPrefab, _challengeDotParent, _challengeTrackerProgressBar,
                _challengeTrackerFinalPrizeImage, _challengeTrackerFinalPrizeBurstImage,
                _finalPrizeParticleSystemPrefab, _debugIncrementProgressButton);
  ENGINE_METHODS(OnDebugIncrementProgressButtonPressed);
}
ENGINE_DESCRIBE(EventMatch3ChallengeTrackerDot) {
  ENGINE_FIELDS(_dotImage, _challengeMilestoneIconPrefab, _challengeDotUpdatedEffect);
}
ENGINE_DESCRIBE(EventMatch3ChallengeMilestoneIcon) {
  ENGINE_FIELDS(_backgroundImage, _prizeImage, _chestCollectionParticleSystemPrefab);
}
ENGINE_DESCRIBE(EventMatch3ChallengePopupContent) {
  ENGINE_FIELDS(_challengeTracker, _challengePanel);
}

namespace {

constexpr float kEffectSeconds = 0.6f;

// Gives null if the reward or its renderer config is missing; callers then keep the sprite that
// the image already has.
Shared<Sprite> MeterSprite(const Shared<RewardData>& reward) {
  return reward && reward->rewardRendererDataConfig
             ? reward->rewardRendererDataConfig->meterSpriteRef
             : nullptr;
}

/// Plays an effect under `parent` and lets it go after twice its length; gives its length.
float PlayEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent, Vec3 at) {
  // Zero tells the caller that nothing plays, so GiveReward has no effect to wait for. Otherwise
  // the result is 0.6 and the copy is destroyed after 1.2 seconds.
  if (!effect || !parent) return 0;
  const Ref<SceneObject> made = Instantiate(effect, parent);
  if (!made) return 0;
  made->transform->SetLocalPosition(at);
  Destroy(made, 2 * kEffectSeconds);
  return kEffectSeconds;
}

Shared<EventMatch3ChallengeSkinData> SkinOf(const Ref<EventInstanceMatch3Challenge>& event) {
  const auto challenge = event.Lock().As<EventInstanceMatch3Challenge>();
  return challenge ? challenge->challengeSkinData() : nullptr;
}

}  // namespace

// The tracker.

void EventMatch3ChallengeTracker::Initialize(Shared<EventInstanceMatch3Challenge> event) {
  _challengeEventInstance = event;
  const auto track = event ? event->prizeTrackProcessor : nullptr;
  if (!track) return;
  // The last node sets the length of the track: nodes at 2, 5 and 9 challenges give nine dots and
  // a bar that runs to 9. Without nodes there are no dots, and the bar's maximum is raised to 1.
  const auto nodes = track->GetPrizeTrackNodes();
  _finalPrizeTrackNode = nodes.empty() ? nullptr : nodes.back();
  _totalChallengesToComplete = _finalPrizeTrackNode ? _finalPrizeTrackNode->currencyToObtain : 0;
  for (int i = 0; i < _totalChallengesToComplete && _challengeDotPrefab; ++i) {
    const Ref<EventMatch3ChallengeTrackerDot> dot =
        Instantiate(_challengeDotPrefab, _challengeDotParent ? _challengeDotParent : transform);
    if (!dot) continue;
    dot->sceneObject->SetActive(true);
    // Indices start at zero, so dot 4 stands for the fifth challenge. The dot's Start reads the
    // event and index, so they have to be set before it runs.
    dot->Initialize(event, i);
    _challengeTrackerDots.push_back(dot);
  }
  if (_challengeTrackerProgressBar) {
    _challengeTrackerProgressBar->OnAnimationFinished.Add(
        this, &EventMatch3ChallengeTracker::HandleProgressBarOnAnimationFinished);
    _challengeTrackerProgressBar->SetValue(float(track->GetProgressInPrizeTrack()),
                                           float(std::max(1, _totalChallengesToComplete)));
  }
  if (_challengeTrackerFinalPrizeImage && _finalPrizeTrackNode) {
    if (const auto sprite = MeterSprite(_finalPrizeTrackNode->rewardToGrant))
      _challengeTrackerFinalPrizeImage->SetSprite(sprite);
  }
  // The flag goes up before the event, because an UpdateProgress that was put off runs from that
  // event and tests the flag.
  _isReadyToAnimate = true;
  OnChallengeTrackerReadyToAnimate();
  if (_debugIncrementProgressButton) _debugIncrementProgressButton->SetActive(false);
}

// A call that comes too early subscribes itself to the ready event. Removing the listener first
// keeps it to one subscription, however many early calls there are.
void EventMatch3ChallengeTracker::UpdateProgress() {
  if (!_isReadyToAnimate) {
    OnChallengeTrackerReadyToAnimate.Remove(this, &EventMatch3ChallengeTracker::UpdateProgress);
    OnChallengeTrackerReadyToAnimate.Add(this, &EventMatch3ChallengeTracker::UpdateProgress);
    return;
  }
  OnChallengeTrackerReadyToAnimate.Remove(this, &EventMatch3ChallengeTracker::UpdateProgress);
  for (const auto& dot : _challengeTrackerDots)
    if (dot) dot->UpdateDotImage(true);
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  const auto track = event ? event->prizeTrackProcessor : nullptr;
  const float target = track ? float(track->GetProgressInPrizeTrack()) : 0.f;
  if (_challengeTrackerProgressBar)
    _challengeTrackerProgressBar->AnimateValue(target,
                                               float(std::max(1, _totalChallengesToComplete)));
  else
    HandleProgressBarOnAnimationFinished(target);
}

// A bar that finishes while a prize is being given is ignored, as closing the prize popup carries
// the chain on. With no prize due, the content is told to go on with the panel.
void EventMatch3ChallengeTracker::HandleProgressBarOnAnimationFinished(float) {
  if (_isGivingReward) return;
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (const auto reward = event ? event->GetRewardDataIfAvailable() : nullptr)
    StartRoutine(GiveReward(reward));
  else
    OnChallengeTrackerUpdatesComplete();
}

// Gives one prize: plays its effect, awaits the award, then opens the prize popup. _isGivingReward
// stays set until that popup closes. Without an event or track the update ends at once, so that
// the panel is not left waiting.
Routine EventMatch3ChallengeTracker::GiveReward(Shared<RewardData> reward) {
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event || !event->prizeTrackProcessor) {
    OnChallengeTrackerUpdatesComplete();
    co_return;
  }
  _isGivingReward = true;
  if (const auto hud = TopHudController::instance()) hud->FreezeCounters();
  const auto track = event->prizeTrackProcessor;
  const auto node = track->GetCurrentPrizeTrackNode();
  float wait = 0;
  // The final prize is told apart by its challenge count, since it is drawn on the tracker's own
  // image and not on a dot.
  if (node && _finalPrizeTrackNode &&
      node->currencyToObtain == _finalPrizeTrackNode->currencyToObtain) {
    if (_challengeTrackerFinalPrizeImage) {
      wait = PlayEffect(_finalPrizeParticleSystemPrefab, transform,
                        _challengeTrackerFinalPrizeImage->transform->LocalPosition());
      if (const auto skin = SkinOf(_challengeEventInstance);
          skin && skin->finalPrizeCheckmarkSprite())
        _challengeTrackerFinalPrizeImage->SetSprite(skin->finalPrizeCheckmarkSprite());
    }
    if (_challengeTrackerFinalPrizeBurstImage)
      _challengeTrackerFinalPrizeBurstImage->sceneObject->SetActive(false);
  } else if (node) {
    // A node for 5 challenges belongs to dot 4. If that dot was not made, no effect plays and the
    // wait stays zero.
    const int index = node->currencyToObtain - 1;
    if (index >= 0 && index < std::ssize(_challengeTrackerDots) &&
        _challengeTrackerDots[std::size_t(index)])
      wait = _challengeTrackerDots[std::size_t(index)]->PlayMilestonePrizeCollectionEffects();
  }
  // The award is awaited, so that the popup knows whether it still has to grant the prize.
  co_await event->AwardRewardBackEnd();
  // The wait starts after the award has returned, so the popup opens no earlier than the full 0.6
  // seconds after an effect began.
  co_await RealSeconds(wait);
  // Kept in a member so that OnDestroy can drop the listener if the tracker goes while the popup
  // is open.
  _captureGrantRewardPopupEvents = MakeShared<CaptureGrantRewardPopupEvents>();
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &EventMatch3ChallengeTracker::HandleOnGrantRewardPopupClosed);
  const Shared<EventService> service = event->eventService.Lock();
  if (service && service->zuraService) {
    // Counts from 1: the reward of the third node is sent as milestone 3 and as "milestone_3". A
    // reward found on no node is sent as 0.
    int milestone = 0;
    const auto nodes = track->GetPrizeTrackNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i]->rewardToGrant == reward) {
        milestone = int(i) + 1;
        break;
      }
    service->zuraService->SendEventMilestoneProgressEvent(event->GetZuraId(), milestone);
    service->zuraService->SendRewardBonusEvent(reward, "event", event->GetZuraId(),
                                               "milestone_" + std::to_string(milestone));
  }
  const auto texts = Service::Get<LocalizationService>();
  const auto prize = PrizePopupConfig::Granting(
      reward, texts ? texts->Localize("event.congrats_heres_your_prize") : "Challenge Event Prize!",
      _captureGrantRewardPopupEvents);
  // Set before the popup opens, as it tells the popup whether the back end has already given the
  // prize. A wrong value could grant it twice or not at all.
  prize->rewardStatus = event->givenPrizeOnBackEnd() ? RewardStatus::ProcessedAndSucceeded
                                                     : RewardStatus::NotProcessed;
  prize->Open();
}

// Progress can pass more than one prize, so due prizes are given one after another until none is
// left. _isGivingReward is cleared first; if it stayed set after the last prize, the end of the
// next bar animation would be ignored.
void EventMatch3ChallengeTracker::HandleOnGrantRewardPopupClosed() {
  if (_captureGrantRewardPopupEvents)
    _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.RemoveAll(this);
  _isGivingReward = false;
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (const auto reward = event ? event->GetRewardDataIfAvailable() : nullptr)
    StartRoutine(GiveReward(reward));
  else
    OnChallengeTrackerUpdatesComplete();
  if (event && event->prizeTrackProcessor && !event->prizeTrackProcessor->ArePrizesRemaining()) {
    if (const auto events = event->saveData()) events->SetRewardGiven(event->Id(), true);
  }
}

void EventMatch3ChallengeTracker::OnDebugIncrementProgressButtonPressed() {
  if (const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>())
    event->ChallengeComplete();
  UpdateProgress();
}

void EventMatch3ChallengeTracker::OnDestroy() {
  if (_challengeTrackerProgressBar)
    _challengeTrackerProgressBar->OnAnimationFinished.RemoveAll(this);
  if (_captureGrantRewardPopupEvents)
    _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.RemoveAll(this);
}

// The dots and milestones.

void EventMatch3ChallengeTrackerDot::Initialize(Shared<EventInstanceMatch3Challenge> event,
                                                int dotIndex) {
  _challengeEventInstance = event;
  _dotIndex = dotIndex;
}

void EventMatch3ChallengeTrackerDot::Start() {
  // Draws the dot without its effect and records whether it is completed, so that a later update
  // plays the effect just for dots reached since.
  UpdateDotImage(false);
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  const auto track = event ? event->prizeTrackProcessor : nullptr;
  if (!track || !_challengeMilestoneIconPrefab) return;
  for (const auto& node : track->GetPrizeTrackNodes()) {
    // Dot 4 takes the node for 5 challenges. The final prize gets no icon here because the tracker
    // shows it itself: with nodes at 2, 5 and 9, dots 1 and 4 have icons and dot 8 has none.
    if (node->currencyToObtain != _dotIndex + 1) continue;
    if (node->currencyToObtain >= track->GetProgressValueOfLastPrizeInTrack()) break;
    _challengeMilestoneIcon = Instantiate(_challengeMilestoneIconPrefab, transform);
    if (!_challengeMilestoneIcon) break;
    _challengeMilestoneIcon->sceneObject->SetActive(true);
    // With the last earned prize at 5, the icons for 2 and 5 start as collected.
    _challengeMilestoneIcon->Initialize(
        event, node, track->GetProgressValueOfLastPrizeEarned() >= node->currencyToObtain);
    _challengeMilestoneIcon->transform->SetLocalPosition({0, MILESTONE_ICON_Y_POSITION_OFFSET, 0});
    break;
  }
}

void EventMatch3ChallengeTrackerDot::UpdateDotImage(bool playEffect) {
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  const auto skin = event ? event->challengeSkinData() : nullptr;
  const int progress = event && event->prizeTrackProcessor
                           ? event->prizeTrackProcessor->GetProgressInPrizeTrack()
                           : 0;
  // With a progress of 3, dots 0 to 2 are completed. An event that is gone counts as no progress.
  if (_dotIndex >= progress) {
    _completed = false;
    if (_dotImage && skin && skin->challengeDotUncompletedSprite())
      _dotImage->SetSprite(skin->challengeDotUncompletedSprite());
    return;
  }
  // The effect plays on the change to completed. The tracker updates all its dots each time, so
  // those completed earlier have to stay quiet.
  if (!_completed && playEffect) PlayEffect(_challengeDotUpdatedEffect, transform, Vec3(0));
  _completed = true;
  if (_dotImage && skin && skin->challengeDotCompletedSprite())
    _dotImage->SetSprite(skin->challengeDotCompletedSprite());
}

float EventMatch3ChallengeTrackerDot::PlayMilestonePrizeCollectionEffects() {
  return _challengeMilestoneIcon ? _challengeMilestoneIcon->PlayMilestonePrizeCollectionEffects()
                                 : 0.f;
}

void EventMatch3ChallengeMilestoneIcon::Initialize(Shared<EventInstanceMatch3Challenge> event,
                                                   Shared<PrizeTrackNode> node, bool isCollected) {
  _challengeEventInstance = event;
  _prizeTrackNode = std::move(node);
  _isCollected = isCollected;
}

// A collected milestone hides its prize and takes the collected background. A missing sprite
// leaves the image as it is.
void EventMatch3ChallengeMilestoneIcon::UpdateImages() {
  const auto skin = SkinOf(_challengeEventInstance);
  if (_backgroundImage && skin) {
    const auto background = _isCollected ? skin->milestoneBackgroundCollectedSprite()
                                         : skin->milestoneBackgroundUncollectedSprite();
    if (background) _backgroundImage->SetSprite(background);
  }
  if (!_prizeImage) return;
  _prizeImage->sceneObject->SetActive(!_isCollected);
  if (!_isCollected && _prizeTrackNode) {
    if (const auto sprite = MeterSprite(_prizeTrackNode->rewardToGrant))
      _prizeImage->SetSprite(sprite);
  }
}

// The flag is set before UpdateImages, which reads it. The effect is placed at the prize image but
// parented to the icon, because the image has just been switched off.
float EventMatch3ChallengeMilestoneIcon::PlayMilestonePrizeCollectionEffects() {
  _isCollected = true;
  UpdateImages();
  return PlayEffect(_chestCollectionParticleSystemPrefab, transform,
                    _prizeImage ? _prizeImage->transform->LocalPosition() : Vec3(0));
}

// The content.

void EventMatch3ChallengePopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                  const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  _windowLogic = windowLogic;
  const Value* found = parameters.Find(EventMatch3Popup::EVENT_INSTANCE);
  const auto event =
      found ? found->As<Shared<EventInstanceMatch3>>().As<EventInstanceMatch3Challenge>() : nullptr;
  // Without a challenge event in the parameters, nothing below is set up.
  if (!event) return;
  _challengeEventInstance = event;
  const auto data = event->eventDataMatch3Challenge();
  if (_challengePanel && event->challengeService()) {
    // Missing event data gives a panel with zero slots. Progress above zero means that a challenge
    // was completed before, which lets the panel slide new missions over a flipped copy.
    _challengePanel->Initialize(
        event->challengeService(), data ? data->numberOfConcurrentChallenges : 0,
        event->prizeTrackProcessor && event->prizeTrackProcessor->GetProgressInPrizeTrack() > 0);
    _challengePanel->OnAllChallengeUpdatesCompleted.Add(
        this, &EventMatch3ChallengePopupContent::HandleOnAllChallengeUpdatesCompleted);
    _challengePanel->OnChallengeCompleted.Add(
        this, &EventMatch3ChallengePopupContent::HandleOnChallengeCompleted);
  }
  // This event is not tied to one window: it passes a window id, which the handler has to compare
  // with its own.
  WindowLogic::OnEntryAnimationEnded.Add(
      this, &EventMatch3ChallengePopupContent::HandleOnWindowLogicEntryAnimationEnded);
  if (_challengeTracker) {
    _challengeTracker->Initialize(event);
    _challengeTracker->OnChallengeTrackerUpdatesComplete.Add(
        this, &EventMatch3ChallengePopupContent::HandleOnChallengeTrackerUpdateComplete);
    if (const Value* close = parameters.Find(SHOULD_AUTO_CLOSE_POPUP))
      _shouldAutoClosePopup = close->As<bool>();
    WindowLogic::OnExitAnimationEnded.Add(
        this, &EventMatch3ChallengePopupContent::HandleOnChallengesPopupClosed);
  }
  if (_detailsBoxText) {
    // The details text depends on whether a value was passed, not on what the value is.
    const Value* details = parameters.Find(EventMatch3Popup::DETAILS);
    _detailsBoxText->sceneObject->SetActive(details != nullptr);
  }
}

std::string EventMatch3ChallengePopupContent::WindowId() const {
  return _windowLogic && _windowLogic->window ? _windowLogic->window->windowId : "";
}

// The listener is removed after the first match, so one entry starts one update. If the content is
// not active yet, the update is put off until the window activates its content root.
void EventMatch3ChallengePopupContent::HandleOnWindowLogicEntryAnimationEnded(
    const std::string& windowId) {
  if (windowId != WindowId()) return;
  WindowLogic::OnEntryAnimationEnded.Remove(
      this, &EventMatch3ChallengePopupContent::HandleOnWindowLogicEntryAnimationEnded);
  if (sceneObject->ActiveInHierarchy()) {
    StartChallengeProgressUpdateOrUnlockWindow();
  } else if (_windowLogic) {
    _windowLogic->OnScreenContentRootSetActive.Add(
        this, &EventMatch3ChallengePopupContent::HandleOnScreenContentRootSetActive);
  }
}

void EventMatch3ChallengePopupContent::HandleOnScreenContentRootSetActive() {
  if (_windowLogic)
    _windowLogic->OnScreenContentRootSetActive.Remove(
        this, &EventMatch3ChallengePopupContent::HandleOnScreenContentRootSetActive);
  StartChallengeProgressUpdateOrUnlockWindow();
}

// The tracker goes first, so that progress and prizes still due are shown before the panel's lines
// move. With a tracker, input is not enabled here but at the end of the panel's pass.
void EventMatch3ChallengePopupContent::StartChallengeProgressUpdateOrUnlockWindow() {
  if (_challengeTracker)
    _challengeTracker->UpdateProgress();
  else if (_windowLogic)
    _windowLogic->SetInputEnabled(true);
}

// Links the tracker back to the panel, after the opening update and after that of each completed
// mission. The panel then takes its next line or ends its pass.
void EventMatch3ChallengePopupContent::HandleOnChallengeTrackerUpdateComplete() {
  if (_challengePanel) _challengePanel->ContinueChallengeProgressUpdate();
}

// The event has to count the challenge before the tracker updates, since the tracker reads its
// progress from the event's track.
void EventMatch3ChallengePopupContent::HandleOnChallengeCompleted() {
  if (const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>())
    event->ChallengeComplete();
  if (_challengeTracker) _challengeTracker->UpdateProgress();
}

void EventMatch3ChallengePopupContent::HandleOnAllChallengeUpdatesCompleted() {
  if (_shouldAutoClosePopup)
    StartRoutine(ClosePopup());
  else if (_windowLogic)
    _windowLogic->SetInputEnabled(true);
}

Routine EventMatch3ChallengePopupContent::ClosePopup() {
  co_await RealSeconds(AUTO_CLOSE_POPUP_DELAY);
  // Set before ExitButton, because HandleOnChallengesPopupClosed reads it when the window has
  // closed.
  _closingByItself = true;
  if (_windowLogic) _windowLogic->ExitButton();
}

void EventMatch3ChallengePopupContent::HandleOnChallengesPopupClosed(const std::string& windowId) {
  if (windowId != WindowId()) return;
  WindowLogic::OnExitAnimationEnded.Remove(
      this, &EventMatch3ChallengePopupContent::HandleOnChallengesPopupClosed);
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  // A popup closed by other means than its own timer ends the event here, if progress is full and
  // the complete key is not set. One that closed itself skips this but still reports that it
  // closed.
  if (!_closingByItself && event && event->HasEventReachedMaxProgress() &&
      !event->IsCompleteKeySet())
    EndEventAndShowEventEndedPopup();
  OnChallengePopupContentClosed();
}

void EventMatch3ChallengePopupContent::EndEventAndShowEventEndedPopup() {
  const auto event = _challengeEventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event) return;
  event->EndEvent();
  event->ShowEndOfEventPopup({});
}

void EventMatch3ChallengePopupContent::OnDestroy() {
  // The window events outlive this content, so its handlers must be removed from them. The base
  // class is torn down last.
  RemoveAll(this, WindowLogic::OnEntryAnimationEnded, WindowLogic::OnExitAnimationEnded);
  if (_windowLogic) _windowLogic->OnScreenContentRootSetActive.RemoveAll(this);
  if (_challengePanel) {
    RemoveAll(this, _challengePanel->OnAllChallengeUpdatesCompleted,
              _challengePanel->OnChallengeCompleted);
  }
  if (_challengeTracker) _challengeTracker->OnChallengeTrackerUpdatesComplete.RemoveAll(this);
  EventMatch3ProgressionPopupContent::OnDestroy();
}

}  // namespace quillmoor
