/*
 * Slides a list's content until a chosen item lines up with a focus area, and reports items as
 * they enter, stay in and leave that area. Setup() reads the axes and the content that the
 * scrolling relies on, so it has to run first. Scrolls started from code pass through
 * StartMovement() to Move(), while drags arrive by the scroll rect's change event; both lead to
 * EvaluateFocus(). The items it gathers are what snapping and taps search for the closest one.
 */
#include "game/ui/windows/scroll/ScrollList.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace quillmoor {
namespace {

Rect WorldRect(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  return Rect::FromMinMax(corners[0], corners[2]);
}

}  // namespace

ENGINE_DESCRIBE(ScrollRectExt) { ENGINE_FIELDS(_isInteractable); }

void ScrollRectExt::OnBeginDrag(const PointerEvent& event) {
  if (_isInteractable) Base::OnBeginDrag(event);
}

void ScrollRectExt::OnDrag(const PointerEvent& event) {
  if (_isInteractable) Base::OnDrag(event);
}

ENGINE_DESCRIBE(ScrollList) {
  ENGINE_FIELDS(scrollRect, layoutGroup, focusArea, content, setupOnAwake, snapToClosest,
                handleSelection, scrollRectLowSpeedThreshold, animateScrollSpeed,
                maxScrollAnimationTime, accelerationCurve);
  type.Field("onItemSelected", &Self::OnItemSelected)
      .Field("onItemEnterFocusArea", &Self::OnItemEnterfocus)
      .Field("onItemInFocusArea", &Self::OnItemInFocusArea)
      .Field("onItemLeftFocusArea", &Self::OnItemLeftFocusArea)
      .Field("onCompletedScrolling", &Self::OnCompletedScrolling);
}

void ScrollList::Awake() {
  if (setupOnAwake) Setup();
}

void ScrollList::Setup(bool initPadding, bool addScrollListener) {
  if (!layoutGroup) return;
  _vertical = scrollRect->vertical;
  _horizontal = scrollRect->horizontal || !_vertical;
  content = RectOf(layoutGroup);
  if (initPadding) InitPadding();
  // The Contains() test keeps a repeated Setup() from evaluating the focus twice per change.
  if (addScrollListener && !scrollRect->onValueChanged.Contains(this, &ScrollList::EvaluateFocus)) {
    scrollRect->onValueChanged.Add(this, &ScrollList::EvaluateFocus);
  }
  EvaluateFocus();
}

// Pads both ends so that the first and the last item can reach the focus area.
void ScrollList::InitPadding() {
  const auto pad = [this](Vec2 distance) {
    Insets padding = layoutGroup->Padding();
    if (_horizontal) padding.left = padding.right = RoundToInt(distance.x);
    if (_vertical) padding.top = padding.bottom = RoundToInt(distance.y);
    layoutGroup->SetPadding(padding);
    Layout::RebuildNow(content);
  };
  content->SetAnchoredPosition({});
  // Old padding would distort the distance measured below, so it goes to zero and the layout is
  // rebuilt first.
  pad({});
  if (const Item first = GetItemAtIndex(0)) {
    // World distance over scale gives layout units: 300 at scale 1.5 pads both ends by 200.
    pad(glm::abs(Vec2(focusArea->Position() - first->Position())) / Vec2(content->LossyScale()));
  }
}

int ScrollList::count() const { return content ? content->ChildCount() : 0; }

ScrollList::Item ScrollList::GetItemAtIndex(int index) const {
  return index >= 0 && index < count() ? RectOf(content->Child(index)) : nullptr;
}

void ScrollList::EvaluateFocus() {
  std::erase_if(_itemsInFocus, [](Item item) { return !item; });
  for (int index = 0; index < count(); ++index) {
    const Item item = GetItemAtIndex(index);
    if (item && focusArea && WorldRect(*item).Overlaps(WorldRect(*focusArea))) {
      if (!std::ranges::count(_itemsInFocus, item)) {
        _itemsInFocus.push_back(item);
        OnItemEnterfocus(item);
      }
      OnItemInFocusArea(item);
    } else if (std::erase(_itemsInFocus, item)) {
      // erase() counts something only for an item that was in focus, so each exit is reported
      // once.
      OnItemLeftFocusArea(item);
    }
  }
}

// Of two equally close items the one that entered first wins; with none in focus the result is
// null.
ScrollList::Item ScrollList::CalculateClosestInFocusItem() const {
  const auto closest = std::ranges::min_element(_itemsInFocus, {}, [this](Item item) {
    return item ? Distance(item->Position(), focusArea->Position()) : kInfinity;
  });
  return closest == _itemsInFocus.end() ? nullptr : *closest;
}

void ScrollList::ScrollToItem(Item item, bool snap, float overrideSpeed) {
  if (item) ScrollToPosition(item->Position(), snap, overrideSpeed);
}

void ScrollList::ScrollToPosition(Vec3 target, bool snap, float overrideSpeed) {
  const float speed = overrideSpeed > 0 ? overrideSpeed : animateScrollSpeed;
  // The content moves, not the focus area: with the focus at x 500 and the target at 800, delta is
  // -300. The factor zeroes an axis that the list does not scroll.
  const Vec3 delta = (focusArea->Position() - target) * Vec3(_horizontal, _vertical, 0);
  StartMovement(delta, snap || Length(delta) <= speed * Time::DeltaTime(), speed);
}

void ScrollList::ScrollToNormalizedPosition(Vec2 normalized, bool snap, float overrideSpeed) {
  const Vec2 offset = (normalized - 0.5f) * content->Size() * Vec2(content->LossyScale());
  ScrollToPosition(focusArea->Position() + Vec3(offset, 0), snap, overrideSpeed);
}

void ScrollList::StartMovement(Vec3 delta, bool snap, float speed) {
  StopMovement();
  float seconds = snap || speed <= 0 ? 0 : Length(delta) / speed;
  // At speed 1000, 3000 units take 3 seconds; a limit of 0.5 makes that 0.5, and a limit of zero
  // or less sets none.
  if (maxScrollAnimationTime > 0) seconds = std::min(seconds, maxScrollAnimationTime);
  const RoutineHandle movement = StartRoutineFor(this, Move(delta, seconds));
  if (movement) _movement = movement;
}

Routine ScrollList::Move(Vec3 delta, float seconds) {
  const Vec3 start = content->Position();
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
    content->SetPosition(start + delta * Clamp01(accelerationCurve.Evaluate(elapsed / seconds)));
    EvaluateFocus();
    co_await NextFrame();
  }
  // Lands exactly on the target, whatever value the curve ends with; with zero seconds this is the
  // only step.
  content->SetPosition(start + delta);
  // Cleared before the events, so a scroll that a listener starts keeps its handle.
  _movement = nullptr;
  EvaluateFocus();
  OnCompletedScrolling();
}

void ScrollList::SetInteractable(bool interactable) {
  isInteractable = interactable;
  if (const auto extended = scrollRect.As<ScrollRectExt>()) extended->SetInteractable(interactable);
}

void ScrollList::OnEndDrag(const PointerEvent&) {
  // Cleared even when not interactable, since a leftover flag would block later taps.
  _isDragging = false;
  if (!isInteractable) return;
  StopMovement();
  _movement = StartRoutine(SettleAfterFling());
}

Routine ScrollList::SettleAfterFling() {
  do {
    co_await NextFrame();
  } while (Length(scrollRect->velocity) > scrollRectLowSpeedThreshold);
  _movement = nullptr;
  scrollRect->StopMovement();
  if (snapToClosest) ScrollToItem(CalculateClosestInFocusItem(), false);
}

ScrollList::Item ScrollList::TappedItem(const PointerEvent& event) const {
  if (_isDragging || !isInteractable || !event.hit) return nullptr;
  // Climbs from the hit object to the direct child of the content; a hit outside the content ends
  // with none.
  Ref<Transform> item = event.hit->transform;
  while (item && item->Parent() != content) item = item->Parent();
  return item.As<RectTransform>();
}

void ScrollList::OnPointerClick(const PointerEvent& event) {
  const Item item = TappedItem(event);
  if (!item || !handleSelection) return;
  SendItemTapped(item);
  // Only a tap on the closest item selects; a tap on another just brings it over.
  if (item != CalculateClosestInFocusItem()) return ScrollToItem(item, false);
  scrollRect->StopMovement();
  ScrollToItem(item, true);
  SendItemSelected(item);
}

ENGINE_DESCRIBE(VastmarkEstateScrollList) {}

// Selects at once, without scrolling and whatever handleSelection says.
void VastmarkEstateScrollList::OnPointerClick(const PointerEvent& event) {
  const Item item = TappedItem(event);
  if (!item) return;
  SendItemTapped(item);
  SendItemSelected(item);
}

}  // namespace quillmoor
