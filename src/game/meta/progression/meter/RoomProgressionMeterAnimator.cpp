/*
 * Opens and closes a bar by tweening its width between a minimum and the width measured in Awake,
 * while the prize group fades and scales along Y. Collapse and Expand build tween sequences; the
 * forced variants set the end values at once. All four share isCollapsed, which flips when a tween
 * starts, so it tells where the bar is heading and not whether it has arrived.
 */
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomProgressionMeterAnimator) {
  ENGINE_FIELDS(_minimumWidth, _rectTransform, _playAccordionAnimation, _accordionIn, _accordionOut,
                _timeInSecondsToWaitForAutoCollapse, _prizeImageCanvasGroup, _prizeFadeIn,
                _prizeScaleIn, _prizeFadeOut, _prizeScaleOut, _progressBarOpenAudio,
                _progressBarCloseAudio);
  ENGINE_METHODS(Collapse, Expand, ForceCollapsed, ForceExpanded);
}

namespace {

// The lambdas test the rectangle again on each call because it can go away while the tween is
// running.
tween::Tween Width(Ref<RoomProgressionMeterAnimator> owner, Ref<RectTransform> rectangle,
                   float width, const QMTweenParams& params) {
  if (!rectangle) return {};
  return tween::To(
             owner, [rectangle] { return rectangle ? rectangle->Size().x : 0.f; },
             [rectangle](float value) {
               if (rectangle) rectangle->SetSize(0, value);
             },
             width, params.duration)
      .SetEase(params.ease);
}

}  // namespace

// Has to run before anything narrows the bar, or the narrow width would be remembered as the open
// one.
void RoomProgressionMeterAnimator::Awake() {
  if (_rectTransform) _originalWidth = _rectTransform->Size().x;
}

void RoomProgressionMeterAnimator::Collapse() {
  // An already closed bar still raises the event, so a caller that has just subscribed is not left
  // waiting.
  if (isCollapsed) return CollapseFinished();
  if (!_playAccordionAnimation) return;
  isCollapsed = true;
  const auto sequence = tween::Sequence(this);
  if (_prizeImageCanvasGroup) {
    sequence.Join(
        tween::Fade(_prizeImageCanvasGroup, 0, _prizeFadeOut.duration).SetEase(_prizeFadeOut.ease));
    sequence.Join(tween::ScaleY(_prizeImageCanvasGroup, 0, _prizeScaleOut.duration)
                      .SetEase(_prizeScaleOut.ease));
  }
  sequence.Join(Width(this, _rectTransform, _minimumWidth, _accordionOut));
  // Fires at half the bar's duration: with 0.6 seconds, the prize group is switched off and
  // listeners are told at 0.3, while the bar is still narrowing.
  sequence.InsertCallback(_accordionOut.duration / 2, Bind(this, [this] { CollapseFinished(); }));
  const auto windows = WindowManager::Instance();
  // The closing sound is held back while the game loads; without a window manager it plays.
  if (!windows || !windows->isGameCurrentlyLoading) AudioManager::Play(_progressBarCloseAudio);
}

void RoomProgressionMeterAnimator::CollapseFinished() {
  if (_prizeImageCanvasGroup) _prizeImageCanvasGroup->sceneObject->SetActive(false);
  OnCollapseFinished();
}

void RoomProgressionMeterAnimator::Expand() {
  if (!isCollapsed) return OnExpansionFinished();
  // The flag must still be true here, since ForceExpanded returns at once for an open bar.
  if (!_playAccordionAnimation) return ForceExpanded();
  isCollapsed = false;
  const auto sequence = tween::Sequence(this);
  if (_prizeImageCanvasGroup) {
    // CollapseFinished switched the object off, so it has to be on again before its tweens can be
    // seen.
    _prizeImageCanvasGroup->sceneObject->SetActive(true);
    sequence.Join(
        tween::Fade(_prizeImageCanvasGroup, 1, _prizeFadeIn.duration).SetEase(_prizeFadeIn.ease));
    sequence.Join(tween::ScaleY(_prizeImageCanvasGroup, 1, _prizeScaleIn.duration)
                      .SetEase(_prizeScaleIn.ease));
  }
  sequence.Join(Width(this, _rectTransform, _originalWidth, _accordionIn));
  // Unlike closing, opening is reported after the whole sequence, including prize tweens that
  // outlast the bar's.
  sequence.OnComplete(this, [this] { OnExpansionFinished(); });
  AudioManager::Play(_progressBarOpenAudio);
}

void RoomProgressionMeterAnimator::ForceExpanded() {
  if (!isCollapsed) return;
  if (_prizeImageCanvasGroup) {
    _prizeImageCanvasGroup->sceneObject->SetActive(true);
    _prizeImageCanvasGroup->alpha = 1;
    _prizeImageCanvasGroup->transform->SetLocalScale(kOne);
  }
  SetWidth(_originalWidth);
  isCollapsed = false;
  OnExpansionFinished();
}

void RoomProgressionMeterAnimator::ForceCollapsed() {
  if (isCollapsed) return;
  if (_prizeImageCanvasGroup) {
    _prizeImageCanvasGroup->sceneObject->SetActive(false);
    _prizeImageCanvasGroup->alpha = 0;
    // Y scale 0 is also where the closing tween ends, so a later Expand grows the prize from the
    // same point.
    _prizeImageCanvasGroup->transform->SetLocalScale({1, 0, 1});
  }
  SetWidth(_minimumWidth);
  isCollapsed = true;
  CollapseFinished();
}

void RoomProgressionMeterAnimator::SetWidth(float width) {
  if (_rectTransform) _rectTransform->SetSize(0, width);
}

}  // namespace quillmoor
