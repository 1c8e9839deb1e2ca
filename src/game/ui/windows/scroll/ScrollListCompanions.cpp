/*
 * Components that react to a scroll list or scroll view while its content moves. Two of them
 * listen to a ScrollList: one sets an item's scale from its distance to the middle of the focus
 * area, the other turns a fling into a scroll to the item that has just come into focus. The last
 * listens to the scroll view itself and turns the normalized position into a time within an
 * animation. Each works from the current positions and keeps no record of earlier calls.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/scroll/ScrollList.h"

namespace quillmoor {

/// Grows items towards the middle of the focus area.
class ScrollListScalingFocusItem : public Component {
  ENGINE_TYPE(ScrollListScalingFocusItem, Component)

 protected:
  void Awake() override {
    scrollListHorizontal->OnItemInFocusArea.Add(this, &Self::Scale);
    scrollListHorizontal->OnItemLeftFocusArea.Add(
        this, [](ScrollList::Item item) { item->SetLocalScale(kOne); });
    // Items already in focus are scaled here, as calls made before the listener was added did not
    // reach it.
    for (const auto& item : scrollListHorizontal->GetItemsInFocusArea()) Scale(item);
  }

 private:
  void Scale(ScrollList::Item item) {
    const float half = focusArea->Size().x * focusArea->LossyScale().x / 2;
    // Gives 1 at the middle and 0 at the edge: with a half width of 200, an item 50 away gives
    // (200 - 50) / 200 = 0.75. The width is multiplied by the lossy scale because positions are in
    // world units.
    const float closeness = (half - std::abs(focusArea->Position().x - item->Position().x)) / half;
    item->SetLocalScale(Vec3(
        Lerp(scaleMultipliers.x, scaleMultipliers.y, scaleAnimationCurve.Evaluate(closeness))));
  }

  Ref<ScrollList> scrollListHorizontal;
  Ref<RectTransform> focusArea;
  Vec2 scaleMultipliers{1, 1};
  Curve scaleAnimationCurve = Curve::Linear();
};

ENGINE_DESCRIBE(ScrollListScalingFocusItem) {
  ENGINE_FIELDS(scrollListHorizontal, focusArea, scaleMultipliers, scaleAnimationCurve);
}

/// Stops a fling at each item that enters the focus.
class ScrollListDiscreteMoveController : public Component {
  ENGINE_TYPE(ScrollListDiscreteMoveController, Component)

 protected:
  void OnEnable() override { scrollListHorizontal->OnItemEnterfocus.Add(this, &Self::StopAt); }
  void OnDisable() override { scrollListHorizontal->OnItemEnterfocus.RemoveAll(this); }

 private:
  void StopAt(ScrollList::Item item) {
    // Without velocity there is no fling to stop, so an item that enters the focus then starts no
    // scroll from here.
    if (scrollRect->velocity == Vec2()) return;
    scrollRect->StopMovement();
    scrollListHorizontal->ScrollToItem(item, false);
  }

  Ref<ScrollView> scrollRect;
  Ref<ScrollList> scrollListHorizontal;
};

ENGINE_DESCRIBE(ScrollListDiscreteMoveController) {
  ENGINE_FIELDS(scrollRect, scrollListHorizontal);
}

/// Scrubs an edge shadow's animation by the scroll position.
class ScrollListBorderShadowController : public Component {
  ENGINE_TYPE(ScrollListBorderShadowController, Component)

 public:
  enum class Direction { Vertical, Horizontal };

  bool IsInBounds(float value) const {
    return normalizedPositionBoundries.x <= value && value <= normalizedPositionBoundries.y;
  }

 protected:
  void Awake() override {
    scrollRect->onValueChanged.Add(this, &Self::Apply);
    Apply(scrollRect->NormalizedPosition());
  }

 private:
  void Apply(Vec2 position) {
    // Clamped because an elastic view can be pulled past its ends, which would put the value
    // outside the default bounds of 0 and 1.
    const float value =
        Clamp01(trackedDirection == Direction::Horizontal ? position.x : position.y);
    const float along =
        InverseLerp(normalizedPositionBoundries.x, normalizedPositionBoundries.y, value);
    // With bounds 0.2 and 0.6, a position of 0.3 is a quarter of the way along: the animation goes
    // to 0.75 of its duration, or to 0.25 with the flag set. Outside the bounds it goes to its
    // start either way.
    const float share = !IsInBounds(value) ? 0 : isProportionallyInverse ? along : 1 - along;
    effectAnimation->UpdateTime(share * effectAnimation->duration());
  }

  Ref<ScrollView> scrollRect;
  Direction trackedDirection = Direction::Horizontal;
  bool isProportionallyInverse = false;
  Ref<SelfContainedAnimation> effectAnimation;
  Vec2 normalizedPositionBoundries{0, 1};
};

ENGINE_DESCRIBE(ScrollListBorderShadowController) {
  ENGINE_FIELDS(scrollRect, trackedDirection, isProportionallyInverse, effectAnimation,
                normalizedPositionBoundries);
}

}  // namespace quillmoor
