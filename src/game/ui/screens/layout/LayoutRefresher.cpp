/*
 * Switches the layout group and size fitter on for one forced rebuild and off again, so each
 * enable gives one layout pass.
 */
#include "game/ui/screens/layout/LayoutRefresher.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayoutRefresher) {
  ENGINE_FIELDS(_layoutGroup, _contentSizeFitter);
  ENGINE_METHODS(RefreshLayout);
}

void LayoutRefresher::Awake() {
  // References already set are kept; only a missing one is looked up on this object.
  if (!_layoutGroup) _layoutGroup = GetComponent<LinearLayoutGroup>();
  if (!_contentSizeFitter) _contentSizeFitter = GetComponent<ContentSizeFitter>();
  _rectTransform = RectOf(this);
}

void LayoutRefresher::OnEnable() {
  CallAfter(this, NextFrame(), [this] { RefreshLayout(); });
}

void LayoutRefresher::RefreshLayout() {
  // The previous pass left both off, and they must be on to take part in the rebuild.
  if (_contentSizeFitter) _contentSizeFitter->SetEnabled(true);
  if (_layoutGroup) _layoutGroup->SetEnabled(true);
  Layout::RebuildNow(_rectTransform);
  if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
  if (_layoutGroup) _layoutGroup->SetEnabled(false);
}

}  // namespace quillmoor
