#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/Game.h"

namespace quillmoor {

/// A scroll view whose dragging can be switched off.
class ScrollRectExt : public ScrollView {
  ENGINE_TYPE(ScrollRectExt, ScrollView)

 public:
  void SetInteractable(bool interactable) { _isInteractable = interactable; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  bool _isInteractable = true;
};

/// Makes a scroll view a carousel: it tracks the items in a focus area, snaps to the nearest after
/// a fling, scrolls to a tapped item and selects the focused one. Items are the content's children.
class ScrollList : public Component,
                   public IPointerDownHandler,
                   public IPointerClickHandler,
                   public IDragHandler {
  ENGINE_TYPE(ScrollList, Component)

 public:
  using Item = Ref<RectTransform>;

  Ref<ScrollView> scrollRect;
  Ref<LayoutGroup> layoutGroup;
  Ref<RectTransform> focusArea;
  Ref<RectTransform> content;
  bool setupOnAwake = true;
  bool snapToClosest = true;
  bool handleSelection = true;
  bool isInteractable = true;
  float scrollRectLowSpeedThreshold = 128;  ///< Canvas units a second.
  float animateScrollSpeed = 180;           ///< World units a second.
  float maxScrollAnimationTime = -1;
  Curve accelerationCurve = Curve::Linear();

  /// Calls bound in content run before the handlers.
  CallList<Item> OnItemTapped, OnItemSelected, OnItemEnterfocus, OnItemInFocusArea,
      OnItemLeftFocusArea;
  CallList<> OnCompletedScrolling;

  void Setup(bool initPadding = true, bool addScrollListener = true);

  /// With `snap` they jump.
  void ScrollToItem(Item item, bool snap, float overrideSpeed = 0);
  void ScrollToIndex(int index, bool snap) { ScrollToItem(GetItemAtIndex(index), snap); }
  void ScrollToPosition(Vec3 target, bool snap, float overrideSpeed = 0);
  void ScrollToNormalizedPosition(Vec2 normalized, bool snap, float overrideSpeed = 0);
  void StartMovement(Vec3 delta, bool snap, float speed);
  void StopMovement() { _movement.Stop(); }
  bool isAnimating() const { return _movement.IsRunning(); }

  int count() const;
  Item GetItemAtIndex(int index) const;
  std::vector<Item> GetItemsInFocusArea() const { return _itemsInFocus; }
  Item CalculateClosestInFocusItem() const;

  void SendItemTapped(Item item) { OnItemTapped(item); }
  void SendItemSelected(Item item) { OnItemSelected(item); }
  void SetInteractable(bool interactable);
  void ForceInteractable(bool interactable) { SetInteractable(interactable); }

  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override { _isDragging = isInteractable; }
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Awake() override;
  /// The item that a click is on; nothing while clicks are to be ignored.
  Item TappedItem(const PointerEvent& event) const;

 private:
  void InitPadding();
  void EvaluateFocus();
  Routine Move(Vec3 delta, float seconds);
  Routine SettleAfterFling();

  std::vector<Item> _itemsInFocus;
  RoutineHandle _movement;
  bool _isDragging = false;
  bool _horizontal = true, _vertical = false;
};

/// The estate's list: a tap selects the item where it is.
class VastmarkEstateScrollList : public ScrollList {
  ENGINE_TYPE(VastmarkEstateScrollList, ScrollList)

 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace quillmoor
