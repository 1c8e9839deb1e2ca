#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomProgressionMeterAnimator) {
  ENGINE_FIELDS(_minimumWidth, _rectTransform, _playAccordionAnimation, _accordionIn, _accordionOut,
                _timeInSecondsToWaitForAutoCollapse, _prizeImageCanvasGroup, _prizeFadeIn,
                _prizeScaleIn, _prizeFadeOut, _prizeScaleOut, _progressBarOpenAudio,
                _progressBarCloseAudio);
}

void RoomProgressionMeterAnimator::Awake() {
  if (_rectTransform) _originalWidth = _rectTransform->Size().x;
}

void RoomProgressionMeterAnimator::Collapse() {
  NotBuiltYet("rooms");
  CollapseFinished();
}

void RoomProgressionMeterAnimator::CollapseFinished() { OnCollapseFinished(); }

void RoomProgressionMeterAnimator::Expand() {
  NotBuiltYet("rooms");
  OnExpansionFinished();
}

void RoomProgressionMeterAnimator::ForceExpanded() { NotBuiltYet("rooms"); }
void RoomProgressionMeterAnimator::ForceCollapsed() { NotBuiltYet("rooms"); }

void RoomProgressionMeterAnimator::SetWidth(float width) {
  if (_rectTransform) _rectTransform->SetSize(0, width);
}

}  // namespace quillmoor
