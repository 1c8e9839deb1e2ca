/*
 * Watches the screen's size each frame, to report changes of it and to adjust elements for wide
 * screens or many badges. Both components keep the last value they saw and act only when it
 * differs.
 */
#include "game/ui/windows/widgets/ScreenUtilities.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/window/Screen.h"

namespace quillmoor {

bool ScreenResolutionHelper::IsThinResolution() { return Screen::Aspect() >= THIN_ASPECT_RATIO; }

ENGINE_DESCRIBE(OrientationListener) {}

ScreenOrientation OrientationListener::GetCurrentOrientation() {
  // A square screen counts as portrait.
  return Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft
                                            : ScreenOrientation::Portrait;
}

void OrientationListener::Awake() {
  Base::Awake();
  sceneObject->KeepAcrossScenes();
  // Recorded here so that the first Update does not take the starting size for a change.
  _screenSize = Screen::Size();
}

void OrientationListener::Update() {
  // Any change of size raises the event, even one that leaves the orientation the same.
  if (std::exchange(_screenSize, Screen::Size()) != Screen::Size())
    OnOrientationChanged(GetCurrentOrientation());
}

ENGINE_DESCRIBE(UIPositionModifier) {
  type.Field("type", &UIPositionModifier::type);
  ENGINE_FIELDS(positionOffset, scaleBadges, badgeScaleSize, badgeScaleSpacing, maxBadgesOnView);
}

void UIPositionModifier::Update() {
  const bool offset = type == DeviceType::UNIVERSAL && ScreenResolutionHelper::IsThinResolution();
  // The offset is added once on entering the wide state and taken off once on leaving it: with an
  // offset of -40, a y of 100 becomes 60 and later 100 again.
  if (std::exchange(_hasAppliedOffset, offset) != offset) {
    transform->SetLocalPosition(transform->LocalPosition() +
                                (offset ? positionOffset : -positionOffset));
  }
  const int badges = transform->ChildCount();
  // The exchange stands first, so the count is recorded even when the other conditions fail. With
  // the default limit of 2, a third child triggers the scaling.
  if (std::exchange(_lastBadgeCount, badges) != badges && scaleBadges && badges > maxBadgesOnView) {
    if (const auto column = GetComponent<VerticalLayoutGroup>())
      column->SetSpacing(badgeScaleSpacing);
    transform->SetLocalScale(badgeScaleSize);
  }
}

}  // namespace quillmoor
