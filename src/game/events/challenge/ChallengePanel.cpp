/*
 * Builds the missions of a challenge popup as lines and plays their progress. The panel needs
 * Initialize before Start, because Start builds the lines from the slots that Initialize fills.
 * After that, ContinueChallengeProgressUpdate moves the pass on from
 * _nextChallengeLineIndexToAnimate. A line answers through its events: a full bar leads to a flip,
 * the flip completes the mission in the service, and the popup's track then resumes the pass. The
 * end of a pass swaps completed lines for new missions, which slide in over the old ones.
 */
#include "game/events/challenge/ChallengePanel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/audio/AudioManager.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/startup/time/TimeSpanUtils.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChallengePanel) {
  ENGINE_FIELDS(_challengeLineParent, _challengeLinePrefab, _challengeLineSlideInDelay,
                _challengeLineSlideInDelayPerLine);
}
ENGINE_DESCRIBE(ChallengeLine) {
  ENGINE_FIELDS(_challengeLineSlideIn, _challengeLineBackgroundTransform, _iconImage,
                _challengeText, _challengeProgressSlider, _challengeProgressSliderText,
                _challengeProgressSliderCompleteText, _challengeLineAnimator,
                _challengeCompleteText, _challengeCompleteEffect, _challengeLayoutElement,
                _flipOverParticles, _debugCompleteButton, _debugForceNewChallengeButton);
  // With an animator set, nothing in this class calls the slide-in and flip-complete steps, so the
  // animation has to reach them through the names registered here. Without those calls a line
  // would not report that it has finished.
  ENGINE_METHODS(OnChallengeLineSlideInComplete, OnStartFlipParticles, OnChallengeLineFlipComplete,
                 FlipChallengeLine, OnDebugCompleteButtonPressed,
                 OnDebugForceNewChallengeButtonPressed);
}

namespace {

// Gives -1 both for no mission and for a mission without a saved slot, so callers need to test
// just the sign.
int SavedSlot(const Shared<Mission>& mission) {
  return mission ? mission->GetUICustomData<int>(ChallengeLine::CHALLENGE_INDEX, -1) : -1;
}

}  // namespace

// The panel.

void ChallengePanel::Initialize(Shared<ChallengeService> challengeService, int maxChallenges,
                                bool hasCompletedAChallenge) {
  _challengeService = std::move(challengeService);
  _maxChallenges = std::max(0, maxChallenges);
  _hasCompletedAChallenge = hasCompletedAChallenge;
  _challengeLines.clear();
  _completedChallengeLines.clear();
  _challengeLinesBeingReplaced.clear();
  _nextChallengeLineIndexToAnimate = 0;
  PlaceMissions(_challengeService ? _challengeService->GetActiveMissions()
                                  : std::vector<Shared<Mission>>{});
  const auto filled = std::count_if(_missions.begin(), _missions.end(),
                                    [](const Shared<Mission>& m) { return bool(m); });
  // Free slots are filled at once when a mission is unlocked; otherwise the panel waits for the
  // service to announce new ones.
  if (filled < _maxChallenges && _challengeService) {
    if (IsNewChallengeAvailable())
      GatherNewMissions();
    else
      _challengeService->OnNewMissionsGenerated.Add(this,
                                                    &ChallengePanel::HandleOnNewMissionsGenerated);
  }
}

// Saved slots are served in a first pass and the rest in a second, so a mission without a slot
// cannot take one that a later mission has saved. With three slots and saved values 2, -1 and 2,
// the missions get slots 2, 0 and 1. Missions beyond the slot count are left out.
void ChallengePanel::PlaceMissions(std::vector<Shared<Mission>> missions) {
  _missions.assign(std::size_t(_maxChallenges), nullptr);
  std::vector<Shared<Mission>> unplaced;
  // A saved slot that is out of range or taken is ignored: the mission takes the first free one.
  for (Shared<Mission>& mission : missions) {
    const int slot = SavedSlot(mission);
    if (slot >= 0 && slot < _maxChallenges && !_missions[std::size_t(slot)])
      _missions[std::size_t(slot)] = std::move(mission);
    else if (mission)
      unplaced.push_back(std::move(mission));
  }
  for (Shared<Mission>& mission : unplaced) {
    const auto free = std::find(_missions.begin(), _missions.end(), nullptr);
    if (free == _missions.end()) break;
    *free = std::move(mission);
  }
}

void ChallengePanel::GatherNewMissions() {
  _challengeService->Update();
  PlaceMissions(_challengeService->GetActiveMissions());
  // Ends when the slots are full, no mission is unlocked, or the service gives none.
  for (int guard = 0; guard < _maxChallenges && IsNewChallengeAvailable(); ++guard) {
    const auto free = std::find(_missions.begin(), _missions.end(), nullptr);
    if (free == _missions.end()) break;
    Shared<Mission> mission = _challengeService->GetNewMissionIfAvailable();
    if (!mission) break;
    *free = std::move(mission);
  }
}

void ChallengePanel::Start() {
  if (_built) return;
  _built = true;
  int unseen = 0;
  for (int slot = 0; slot < _maxChallenges; ++slot) {
    const Shared<Mission>& mission = _missions[std::size_t(slot)];
    if (!mission) {
      CreateLine(nullptr, 0, slot);
      continue;
    }
    const bool hadSlot = SavedSlot(mission) >= 0;
    // The slot has to be saved before CreateLine, as the line reads it back from the mission.
    // hadSlot is taken earlier because it must still tell a new mission from one placed before.
    if (!hadSlot) mission->SetUICustomData(ChallengeLine::CHALLENGE_INDEX, slot);
    // Missions whose intro was seen get no delay and appear in place. The others are staggered by
    // their count, not their slot: with the defaults, unseen missions in slots 0 and 2 wait 0.5
    // and 0.6 seconds.
    const float delay =
        mission->HasIntroBeenSeen()
            ? 0.f
            : _challengeLineSlideInDelay + _challengeLineSlideInDelayPerLine * float(unseen++);
    const Ref<ChallengeLine> line = CreateLine(mission, delay, slot);
    if (line && !hadSlot && _hasCompletedAChallenge) line->SpawnFakeChallengeLineToSlideOver();
  }
  // The pass walks this list by position, while HandleOnLineStepDone resumes from challengeIndex()
  // + 1, so the two orders have to agree.
  std::sort(_challengeLines.begin(), _challengeLines.end(),
            [](const Ref<ChallengeLine>& a, const Ref<ChallengeLine>& b) {
              return a->challengeIndex() < b->challengeIndex();
            });
}

// Gives null when there is no prefab or the copy fails. Lines for empty slots are listed too, but
// get no listeners, since they have no mission to complete.
Ref<ChallengeLine> ChallengePanel::CreateLine(Shared<Mission> mission, float delay, int slot) {
  if (!_challengeLinePrefab) return nullptr;
  const Ref<ChallengeLine> line =
      Instantiate(_challengeLinePrefab, _challengeLineParent ? _challengeLineParent : transform);
  if (!line) return nullptr;
  line->sceneObject->SetActive(true);
  line->Initialize(this, mission, delay, slot);
  line->transform->SetSiblingIndex(slot);
  if (mission) {
    line->OnChallengeComplete.Add(this, &ChallengePanel::HandleOnLineComplete);
    line->OnFlipOverAnimationComplete.Add(this, &ChallengePanel::HandleOnLineFlipped);
  }
  _challengeLines.push_back(line);
  return line;
}

void ChallengePanel::ContinueChallengeProgressUpdate() {
  while (_nextChallengeLineIndexToAnimate < std::ssize(_challengeLines)) {
    const Ref<ChallengeLine> line = _challengeLines[std::size_t(_nextChallengeLineIndexToAnimate)];
    // Moved on before UpdateProgress, because the line may report inside that call and the handler
    // then sets the index itself.
    ++_nextChallengeLineIndexToAnimate;
    if (!line) continue;
    line->OnChallengeProgressUpdateComplete.Add(this, &ChallengePanel::HandleOnLineStepDone);
    // A line with nothing to show reports inside UpdateProgress and clears this flag. The listener
    // refers to the local variable, so it has to be removed before the function returns.
    bool waiting = true;
    const auto done = line->OnChallengeProgressUpdateComplete.Add(
        this, [&waiting](Ref<ChallengeLine>) { waiting = false; });
    line->UpdateProgress();
    line->OnChallengeProgressUpdateComplete.Remove(done);
    // A line that animates, or completes, calls back later.
    if (waiting) return;
  }
  FinishPass();
}

// Drops its listener first, because a later pass adds it again. After a completed mission the pass
// is resumed from outside, when the popup's tracker ends its update.
void ChallengePanel::HandleOnLineStepDone(Ref<ChallengeLine> line) {
  if (!line) return;
  line->OnChallengeProgressUpdateComplete.Remove(this, &ChallengePanel::HandleOnLineStepDone);
  _nextChallengeLineIndexToAnimate = line->challengeIndex() + 1;
  // A completed mission waits for the popup's track before the next line.
  if (line->isChallengeComplete() && line->challengeMission()) return;
  ContinueChallengeProgressUpdate();
}

// Gives completed lines a successor where the service has a mission unlocked; the others stay
// flipped. While a replacement is still sliding in, the end of the pass is left for the last
// slide-in to report.
void ChallengePanel::FinishPass() {
  if (_nextChallengeLineIndexToAnimate < std::ssize(_challengeLines)) return;
  const std::vector<Ref<ChallengeLine>> completed = std::exchange(_completedChallengeLines, {});
  for (const Ref<ChallengeLine>& line : completed) {
    if (!line || !IsNewChallengeAvailable()) continue;
    ReplaceLine(line, _challengeService->GetNewMissionIfAvailable());
  }
  if (!_challengeLinesBeingReplaced.empty()) return;
  for (const Ref<ChallengeLine>& line : _challengeLines)
    if (line) line->CheckChallengeProgress();
  OnAllChallengeUpdatesCompleted();
}

// The line calls this before it flips, so it is on the completed list by the time the pass ends.
// Removing the listener counts each line once.
void ChallengePanel::HandleOnLineComplete(Ref<ChallengeLine> line) {
  if (!line) return;
  line->OnChallengeComplete.Remove(this, &ChallengePanel::HandleOnLineComplete);
  _completedChallengeLines.push_back(line);
}

void ChallengePanel::HandleOnLineFlipped(Ref<ChallengeLine> line) {
  if (!line) return;
  line->OnFlipOverAnimationComplete.Remove(this, &ChallengePanel::HandleOnLineFlipped);
  // The service has to complete the mission before the event goes out, since the popup's answer
  // can lead to FinishPass, which asks the service for the next one.
  if (_challengeService) _challengeService->CompleteMission(line->challengeMission());
  OnChallengeCompleted();
}

void ChallengePanel::ReplaceLine(Ref<ChallengeLine> completed, Shared<Mission> mission) {
  if (!completed || !mission) return;
  const int slot = completed->challengeIndex();
  if (slot < 0 || slot >= _maxChallenges) return;
  _missions[std::size_t(slot)] = mission;
  completed->SetupForNewMissionSlideOver();
  _challengeLinesBeingReplaced.push_back(completed);
  if (SavedSlot(mission) < 0) mission->SetUICustomData(ChallengeLine::CHALLENGE_INDEX, slot);
  // The counter runs on for the panel's life: with the defaults the first replacement waits 0.5
  // seconds and the second 0.6. The delay has to stay above zero, as a line without one skips the
  // slide-in and never sends the event that removes the old line.
  const float delay =
      _challengeLineSlideInDelay + _challengeLineSlideInDelayPerLine * float(_challengesAdded++);
  const int sibling = completed->transform->SiblingIndex();
  const Ref<ChallengeLine> line = CreateLine(mission, delay, slot);
  _challengeLines.pop_back();
  if (!line) return;
  line->transform->SetSiblingIndex(sibling);
  // The new line takes the old one's position, which keeps the list in slot order.
  std::replace(_challengeLines.begin(), _challengeLines.end(), completed, line);
  const Ref<ChallengePanel> self = this;
  // The panel or the old line may be gone when the slide-in ends, so both are tested. Until then
  // the old line stays visible under the new one.
  line->OnSlideInAnimationComplete.Add(this, [self, completed] {
    if (!self) return;
    auto& replaced = self->_challengeLinesBeingReplaced;
    replaced.erase(std::remove(replaced.begin(), replaced.end(), completed), replaced.end());
    if (completed) Destroy(completed->sceneObject);
    if (replaced.empty()) self->OnAllChallengeUpdatesCompleted();
  });
}

// Runs once, for a panel that had free slots and nothing unlocked at Initialize. Completed lines,
// among them those of empty slots, are replaced when their slot now holds another mission.
void ChallengePanel::HandleOnNewMissionsGenerated() {
  if (!_challengeService) return;
  _challengeService->OnNewMissionsGenerated.Remove(this,
                                                   &ChallengePanel::HandleOnNewMissionsGenerated);
  const std::vector<Shared<Mission>> before = _missions;
  PlaceMissions(_challengeService->GetActiveMissions());
  // Iterates over a copy, since ReplaceLine changes _challengeLines.
  for (const Ref<ChallengeLine>& line : std::vector(_challengeLines)) {
    if (!line || !line->isChallengeComplete()) continue;
    const int slot = line->challengeIndex();
    if (slot < 0 || slot >= _maxChallenges) continue;
    const Shared<Mission>& now = _missions[std::size_t(slot)];
    if (now && now != line->challengeMission()) ReplaceLine(line, now);
  }
}

bool ChallengePanel::IsNewChallengeAvailable() const {
  return _challengeService && _challengeService->HasANextMissionUnlocked();
}

bool ChallengePanel::AreAnyMissionsLeftToComplete() const {
  return _challengeService && _challengeService->AreAnyMissionsLeftToComplete();
}

std::optional<DateTime> ChallengePanel::GetNextChallengeUnlockTime() const {
  return _challengeService ? _challengeService->GetTimeToReleaseNextSetOfLevels() : std::nullopt;
}

void ChallengePanel::OnDestroy() {
  for (const Ref<ChallengeLine>& line : _challengeLines) {
    if (!line) continue;
    RemoveAll(this, line->OnChallengeComplete, line->OnFlipOverAnimationComplete,
              line->OnChallengeProgressUpdateComplete, line->OnSlideInAnimationComplete);
  }
  // The service is shared and can outlive the panel, so it must not keep handlers bound to it.
  if (_challengeService) _challengeService->OnNewMissionsGenerated.RemoveAll(this);
}

// A line.

void ChallengeLine::Initialize(Ref<ChallengePanel> challengePanel, Shared<Mission> mission,
                               float slideInDelay, int slot) {
  _challengePanel = challengePanel;
  _mission = std::move(mission);
  _slideInDelay = slideInDelay;
  _challengeIndex = slot;
  if (_mission) {
    const int saved = SavedSlot(_mission);
    if (saved >= 0) _challengeIndex = saved;
    if (_challengeText) _challengeText->SetText(_mission->GetDescription());
    if (_iconImage) {
      if (const auto sprite = _mission->GetThumbnailSprite())
        _iconImage->SetSprite(sprite);
      else
        _mission->OnMissionThumbnailSpriteLoaded.Add(this, [this](Shared<Sprite> sprite) {
          _mission->OnMissionThumbnailSpriteLoaded.RemoveAll(this);
          if (_iconImage && sprite) _iconImage->SetSprite(sprite);
        });
    }
    if (_challengeProgressSlider) {
      // The bar starts at the progress last shown, so that UpdateProgress has a difference to
      // animate: a mission last shown at 3 of 10 and now at 5 starts at 3. A total of zero is
      // raised to 1 to keep the range above zero.
      _challengeProgressSlider->SetValue(float(_mission->GetUIProgressLastDisplayed()),
                                         float(std::max(1, _mission->GetTotalProgress())));
      _challengeProgressSlider->OnAnimationFinished.Add(this, &ChallengeLine::OnBarFinished);
    }
    _isChallengeComplete = _mission->IsComplete();
    if (_challengeProgressSliderText) _challengeProgressSliderText->sceneObject->SetActive(true);
    if (_challengeProgressSliderCompleteText)
      _challengeProgressSliderCompleteText->sceneObject->SetActive(false);
  }
  if (_debugCompleteButton) _debugCompleteButton->SetActive(false);
  if (_debugForceNewChallengeButton) _debugForceNewChallengeButton->SetActive(false);
}

void ChallengeLine::Play(const char* state) {
  if (_challengeLineAnimator) _challengeLineAnimator->Play(std::string(state));
}

// A mission with a delay slides in, one without is shown in place, and an empty slot shows its
// back. The empty slot counts as complete, which makes Update write its text and lets
// HandleOnNewMissionsGenerated replace it.
void ChallengeLine::Start() {
  _started = true;
  if (_mission && _slideInDelay > 0) {
    StartRoutine(SlideIn());
  } else if (_mission) {
    _currentAnimationState = ChallengeLineAnimationState::OnScreen;
    Play(ON_SCREEN_IDLE);
  } else {
    _isChallengeComplete = true;
    _currentAnimationState = ChallengeLineAnimationState::Flipped;
    Play(ON_SCREEN_IDLE_FLIPPED);
  }
}

// Replays the pose of a settled line when it is enabled again. Before Start no state has been
// chosen, and a line still off screen matches neither case.
void ChallengeLine::OnEnable() {
  if (!_started) return;
  if (_currentAnimationState == ChallengeLineAnimationState::Flipped)
    Play(ON_SCREEN_IDLE_FLIPPED);
  else if (_currentAnimationState == ChallengeLineAnimationState::OnScreen)
    Play(ON_SCREEN_IDLE);
}

Routine ChallengeLine::SlideIn() {
  _currentAnimationState = ChallengeLineAnimationState::OffScreen;
  // Marked before the wait, so a panel built later shows the mission in place even if this
  // slide-in is cut short.
  if (_mission) _mission->SetIntroAsSeen();
  co_await RealSeconds(_slideInDelay);
  Play(SLIDE_IN);
  if (!_challengeLineSlideIn.empty()) AudioManager::Play(_challengeLineSlideIn);
  if (!_challengeLineAnimator) OnChallengeLineSlideInComplete();
}

void ChallengeLine::OnChallengeLineSlideInComplete() {
  if (_currentAnimationState == ChallengeLineAnimationState::OnScreen) return;
  _currentAnimationState = ChallengeLineAnimationState::OnScreen;
  if (_fakeLine) Destroy(_fakeLine->sceneObject);
  _fakeLine = nullptr;
  OnSlideInAnimationComplete();
}

// Takes one of three paths. With a bar, progress not yet shown is recorded as shown and animated,
// and OnBarFinished follows later. A complete mission that has not flipped goes to OnBarFinished
// without a wait. A line with nothing new reports at once, inside this call.
void ChallengeLine::UpdateProgress() {
  if (_mission && _mission->GetUIProgressLastDisplayed() < _mission->GetCurrentProgress()) {
    _mission->SetUIProgressLastDisplayed();
    if (_challengeProgressSlider) {
      _waitingForBar = true;
      _challengeProgressSlider->AnimateValue(float(_mission->GetCurrentProgress()),
                                             float(std::max(1, _mission->GetTotalProgress())));
      return;
    }
    OnBarFinished(float(_mission->GetCurrentProgress()));
    return;
  }
  if (_mission && _isChallengeComplete &&
      _currentAnimationState != ChallengeLineAnimationState::Flipped) {
    OnBarFinished(_challengeProgressSlider ? _challengeProgressSlider->curValue : 1.f);
    return;
  }
  OnChallengeProgressUpdateComplete(this);
}

void ChallengeLine::OnBarFinished(float) {
  // Reading the flag clears it, so one animation is answered once; a finish that UpdateProgress
  // did not ask for is ignored while the line is incomplete. A bar at 5 of 10 just reports, one at
  // 10 of 10 completes the line.
  const bool fromBar = std::exchange(_waitingForBar, false);
  const bool full = _challengeProgressSlider ? _challengeProgressSlider->normalizedValue() >= 1.f
                                             : _mission && _mission->IsComplete();
  if (!fromBar && !_isChallengeComplete) return;
  if (!full) {
    OnChallengeProgressUpdateComplete(this);
    return;
  }
  Complete();
}

void ChallengeLine::Complete() {
  // Set first, because CheckChallengeProgress tests it and must not complete the line again.
  _isChallengeComplete = true;
  OnChallengeComplete(this);
  if (_challengeProgressSliderText) _challengeProgressSliderText->sceneObject->SetActive(false);
  if (_challengeProgressSliderCompleteText)
    _challengeProgressSliderCompleteText->sceneObject->SetActive(true);
  // A completion effect starts the flip itself.
  if (!_challengeCompleteEffect) FlipChallengeLine();
}

void ChallengeLine::CheckChallengeProgress() {
  if (_mission && _challengeProgressSlider && _challengeProgressSlider->normalizedValue() >= 1.f &&
      !_isChallengeComplete)
    Complete();
}

void ChallengeLine::FlipChallengeLine() {
  if (_currentAnimationState == ChallengeLineAnimationState::Flipped) return;
  // Set before the animation plays, so a second call during the flip is ignored and OnEnable shows
  // the flipped pose.
  _currentAnimationState = ChallengeLineAnimationState::Flipped;
  Play(FLIP_OVER);
  if (!_challengeLineAnimator) {
    OnStartFlipParticles();
    OnChallengeLineFlipComplete();
  }
}

void ChallengeLine::OnStartFlipParticles() {
  for (const Ref<ParticleSystem>& particles : _flipOverParticles)
    if (particles) particles->Play();
}

void ChallengeLine::OnChallengeLineFlipComplete() {
  // The first event lets the panel complete the mission and the popup move its track. The second
  // ends this line's step, where the panel stops and waits for the track.
  OnFlipOverAnimationComplete(this);
  OnChallengeProgressUpdateComplete(this);
}

std::string ChallengeLine::backText() const {
  const auto texts = Service::Get<LocalizationService>();
  // A line being replaced shows the completed text instead of a time, since its next mission is
  // already on the way. Without a localization service the bare time or key is returned.
  if (_timeUntilNextChallenge > TimeSpan::Zero() && !_isChallengeLineBeingReplaced) {
    const std::string time = TimeSpanUtils::FormatTimeSpanToString(_timeUntilNextChallenge);
    return texts ? texts->Localize(NEW_CHALLENGE_IN_KEY, time) : time;
  }
  return texts ? texts->Localize(CHALLENGE_COMPLETE_KEY) : CHALLENGE_COMPLETE_KEY;
}

void ChallengeLine::Update() {
  if (!_isChallengeComplete) return;
  _timeUntilNextChallenge = TimeSpan::Zero();
  const auto panel = _challengePanel.Get();
  const auto time = Service::Get<TimeService>();
  if (panel && time) {
    const std::optional<DateTime> next = panel->GetNextChallengeUnlockTime();
    // There is a wait only if a release time is known, nothing is unlocked yet and missions are
    // left. A release at 12:00 gives two minutes at 11:58; at 12:01 the negative difference
    // becomes zero and backText gives the completed text.
    if (next && !panel->IsNewChallengeAvailable() && panel->AreAnyMissionsLeftToComplete())
      _timeUntilNextChallenge = std::max(TimeSpan::Zero(), *next - time->UtcNow());
  }
  if (_challengeCompleteText) _challengeCompleteText->SetText(backText());
}

// Makes a copy of this line without a mission, so that its own Start shows the flipped back. The
// new mission then slides over it as it would over a completed line, and
// OnChallengeLineSlideInComplete destroys the copy.
void ChallengeLine::SpawnFakeChallengeLineToSlideOver() {
  _fakeLine = Instantiate(Ref<ChallengeLine>(this), transform);
  if (!_fakeLine) return;
  _fakeLine->Initialize(_challengePanel, nullptr, 0, _challengeIndex);
  _fakeLine->transform->SetSiblingIndex(0);
  _fakeLine->SetupForNewMissionSlideOver();
  // The copy's background has the same offset as this one, and moving the copy by -x cancels it:
  // an offset of 600 gives -600 + 600 = 0.
  const float x = _challengeLineBackgroundTransform
                      ? _challengeLineBackgroundTransform->LocalPosition().x
                      : 0.f;
  _fakeLine->transform->SetLocalPosition({-x, 0, 0});
}

void ChallengeLine::SetupForNewMissionSlideOver() {
  _isChallengeLineBeingReplaced = true;
  if (_challengeLayoutElement) _challengeLayoutElement->SetIgnoreLayout(true);
}

void ChallengeLine::SetChallengeIndexFromSiblingIndex() {
  _challengeIndex = transform->SiblingIndex();
}

void ChallengeLine::OnDestroy() {
  // The mission can outlive the line while its sprite is still loading, so listeners on it and on
  // the bar are dropped here.
  if (_challengeProgressSlider) _challengeProgressSlider->OnAnimationFinished.RemoveAll(this);
  if (_mission) _mission->OnMissionThumbnailSpriteLoaded.RemoveAll(this);
}

}  // namespace quillmoor
