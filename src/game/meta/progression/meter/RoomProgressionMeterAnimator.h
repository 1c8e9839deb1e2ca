/*
 * Declares a component that keeps a bar's open or closed state in one flag and offers animated and
 * immediate ways to change it. Subscribe to the events before calling, since they can be raised
 * inside the call.
 */
#pragma once

#include "game/Game.h"
#include "game/common/components/QMTweenParams.h"

namespace quillmoor {

/// Opens and closes the meter like an accordion: the chests fade and grow in as the bar widens.
class RoomProgressionMeterAnimator : public Component {
  ENGINE_TYPE(RoomProgressionMeterAnimator, Component)

 public:
  Event<> OnCollapseFinished, OnExpansionFinished;
  bool isCollapsed = false;

  void Collapse();
  void Expand();
  void ForceCollapsed();
  void ForceExpanded();
  void Init() { Collapse(); }

  bool playAccordionAnimation() const { return _playAccordionAnimation; }
  float timeUntilAutoCollapse() const { return _timeInSecondsToWaitForAutoCollapse; }

 protected:
  void Awake() override;

 private:
  void CollapseFinished();
  void SetWidth(float width);

  // Measured in Awake; the width that opening returns to.
  float _originalWidth = 0;
  float _minimumWidth = 0;
  Ref<RectTransform> _rectTransform;
  bool _playAccordionAnimation = true;
  QMTweenParams _accordionIn, _accordionOut;
  // Held here for the expanded state, which does the counting down.
  float _timeInSecondsToWaitForAutoCollapse = 5;
  Ref<CanvasGroup> _prizeImageCanvasGroup;
  QMTweenParams _prizeFadeIn, _prizeScaleIn, _prizeFadeOut, _prizeScaleOut;
  std::string _progressBarOpenAudio, _progressBarCloseAudio;
};

}  // namespace quillmoor
