/*
 * Collects rectangles whose layout is out of date and rebuilds them in batches. A change climbs to
 * the outermost layout group above it and queues that rectangle once; a rebuild then walks its
 * tree twice per axis, sizing upwards and arranging downwards. Controllers ask for the combined
 * wishes of an object's elements while this runs. The queue, the rectangle being rebuilt and the
 * counter are shared by the whole program.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/CastMemo.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

/// Layouts that keep dirtying each other go on in the next frame.
constexpr int kMaxRounds = 4;

std::vector<Ref<RectTransform>> pending;
Ref<RectTransform> rebuilding;
int rebuildCount = 0;

/// The component as a `T`, or null; the test is remembered for each class of component, since a
/// layout asks it of every component on every object that it dirties or arranges.
template <class T>
T* As(Component& component) {
  return static_cast<T*>(detail::CastMemo::Cast(&detail::CastTo<T>, &component));
}

// The matches are gathered before any is called, so a controller that changes the component list
// does not disturb the caller's loop.
template <class T>
std::vector<Ref<T>> EnabledOn(const Transform& object) {
  std::vector<Ref<T>> found;
  for (const auto& component : object.sceneObject->Components()) {
    const T* match = component->IsEnabled() ? As<T>(*component) : nullptr;
    if (match) found.push_back(match);
  }
  return found;
}

template <class T>
bool AnyEnabledOn(const Transform& object) {
  return std::ranges::any_of(object.sceneObject->Components(), [](const auto& component) {
    return component->IsEnabled() && As<T>(*component);
  });
}

void FitTree(const Transform& object, int axis) {
  for (const Ref<Transform> child : object.Children()) {
    if (child->sceneObject->ActiveSelf()) FitTree(*child, axis);
  }
  for (const auto controller : EnabledOn<ILayoutController>(object)) controller->Fit(axis);
}

void ArrangeTree(const Transform& object, int axis) {
  for (const auto controller : EnabledOn<ILayoutController>(object)) controller->Arrange(axis);
  for (const Ref<Transform> child : object.Children()) {
    if (child->sceneObject->ActiveSelf()) ArrangeTree(*child, axis);
  }
}

/// One value of a `LayoutSize`, settled among several elements.
struct Vote {
  float value = 0;
  int priority = std::numeric_limits<int>::min();

  // The lowest possible starting priority lets the first real opinion win, even a 0. If an image
  // prefers 80 at priority 0 and an element 50 at priority 1, the result is 50; at equal
  // priorities it would be 80.
  void Cast(float wanted, int wantedPriority) {
    if (wanted < 0 || wantedPriority < priority) return;
    value = wantedPriority > priority ? wanted : std::max(value, wanted);
    priority = wantedPriority;
  }
};

}  // namespace

void Layout::MarkDirty(Ref<RectTransform> rect) {
  if (!rect || rect->sceneObject->IsTemplate()) return;
  while (rect->Parent() && AnyEnabledOn<LayoutGroup>(*rect->Parent())) {
    rect = RectOf(rect->Parent());
  }
  // Placing children can itself mark them dirty; without this test a rebuild would queue its own
  // subtree again.
  if (rebuilding && rect->IsChildOf(rebuilding)) return;
  if (!AnyEnabledOn<ILayoutController>(*rect)) return;
  if (std::ranges::find(pending, rect) == pending.end()) pending.push_back(rect);
}

void Layout::RebuildNow(Ref<RectTransform> rect) {
  if (!rect) return;
  ++rebuildCount;
  const Ref<RectTransform> outer = std::exchange(rebuilding, rect);
  Guarded("layout", [&] {
    // Width is finished for the whole tree before height starts, so contents whose height depends
    // on their width measure against the final one.
    for (int axis = 0; axis < 2; ++axis) {
      FitTree(*rect, axis);
      ArrangeTree(*rect, axis);
    }
  });
  rebuilding = outer;
}

void Layout::RebuildPending() {
  for (int round = 0; round < kMaxRounds && !pending.empty(); ++round) {
    // The queue is emptied before the loop, so whatever is marked meanwhile waits for the next
    // round. Rectangles that are inactive at this point are dropped, not kept.
    for (const Ref<RectTransform> rect : std::exchange(pending, {})) {
      if (rect && rect->sceneObject->ActiveInHierarchy()) RebuildNow(rect);
    }
  }
}

LayoutSize Layout::Measure(const RectTransform& rect, int axis) {
  Vote min, preferred, flexible;
  for (const auto element : EnabledOn<ILayoutElement>(rect)) {
    const LayoutSize size = element->Measure(axis);
    min.Cast(size.min, element->LayoutPriority());
    preferred.Cast(size.preferred, element->LayoutPriority());
    flexible.Cast(size.flexible, element->LayoutPriority());
  }
  // A minimum of 50 with a preferred size of 30 gives a preferred size of 50.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

int Layout::RebuildCount() { return rebuildCount; }

}  // namespace engine
