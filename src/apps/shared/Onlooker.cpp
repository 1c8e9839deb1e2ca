/*
 * Answers what a player could see and tap by searching the live scenes. Find gathers objects by
 * name and by label, PointOf places an object on the screen, and ReachablePoint adds whether a tap
 * there would get through to its control. TapPoint and Controls build on these, and the describing
 * functions put the same facts into words for scripts and error messages. Nothing is kept between
 * calls, so an answer holds only until the game steps again.
 */
#include "apps/shared/Onlooker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"

namespace apps {

using namespace engine;

namespace {

// The rest of the name must be empty or exactly "(Clone)": "Close" matches "Close(Clone)" but not
// "CloseButton".
bool IsNamed(const Transform& node, std::string_view name) {
  std::string_view own = node.Name();
  return own.starts_with(name) &&
         (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

// Works from the right: the last part must name the node itself, and what stands before it must
// match some ancestor by the same rule.
bool MatchesPath(Ref<Transform> node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is compared.
  if (!IsNamed(*node, path.substr(slash + 1))) return false;
  if (slash == std::string_view::npos) return true;
  for (Ref<Transform> above = node->Parent(); above; above = above->Parent()) {
    // Goes on past an ancestor that fails. For "A/B/C", a near B with no A above it does not hide
    // a farther B that has one.
    if (MatchesPath(above, path.substr(0, slash))) return true;
  }
  return false;
}

/// A control must be the first thing under the point; anything else need only be on the screen.
bool IsReachableAt(Ref<SceneObject> object, Vec2 point) {
  // Searches upwards, so that a label inside a button is judged as the button.
  Ref<Selectable> control = object->GetComponentInParent<Selectable>();
  if (!control) return true;
  if (!control->IsInteractable() || !EventSystem::IsDispatching()) return false;
  const std::vector<Ref<SceneObject>> hits = EventSystem::RaycastAll(point);
  // The front hit may be a part of the control, such as its label. If something outside the
  // control lies in front, the tap would go there instead.
  return !hits.empty() && hits.front()->transform->IsChildOf(control->transform);
}

std::optional<Vec2> ReachablePoint(Ref<SceneObject> object) {
  const std::optional<Vec2> point = Onlooker::PointOf(object);
  return point && IsReachableAt(object, *point) ? point : std::nullopt;
}

void Describe(const Transform& node, int depth, std::string& out) {
  // Ends the whole branch: children of an inactive object are not printed, even if they are
  // switched on themselves.
  if (!node.sceneObject->ActiveSelf()) return;
  out += std::string(2 * depth, ' ') + node.Name();
  for (const auto& component : node.sceneObject->Components()) {
    if (!component->Is<Transform>()) out += fmt::format(" [{}]", component->GetType().Name());
  }
  if (Ref<TextBlock> label = node.GetComponent<TextBlock>()) {
    out += fmt::format(" \"{}\"", label->PlainText());
  }
  if (const std::optional<Vec2> point = Onlooker::PointOf(node.sceneObject)) {
    out += fmt::format(" at {:.0f} {:.0f}", point->x, point->y);
  }
  out += '\n';
  for (const Transform* child : node.ChildPointers()) Describe(*child, depth + 1, out);
}

}  // namespace

// Labels must match in full here, unlike in Reads. An object whose name and own label both match
// is listed twice, which callers must allow for.
std::vector<Ref<SceneObject>> Onlooker::Find(std::string_view nameOrLabel) {
  std::vector<Ref<SceneObject>> found;
  for (Ref<Transform> node : FindComponents<Transform>()) {
    if (MatchesPath(node, nameOrLabel)) found.push_back(node->sceneObject);
  }
  for (Ref<TextBlock> label : FindComponents<TextBlock>()) {
    if (label->PlainText() == nameOrLabel) found.push_back(label.As<Component>()->sceneObject);
  }
  return found;
}

std::vector<std::string> Onlooker::Texts() {
  std::vector<std::string> texts;
  for (Ref<TextBlock> label : FindComponents<TextBlock>()) texts.push_back(label->PlainText());
  // Labels without text are dropped, so searching for an empty text succeeds only if some label
  // has words.
  std::erase(texts, "");
  return texts;
}

bool Onlooker::Reads(std::string_view text) {
  return std::ranges::any_of(
      Texts(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::optional<Vec2> Onlooker::PointOf(Ref<SceneObject> object) {
  std::optional<Vec2> point;
  if (Ref<RectTransform> rectangle = RectOf(object)) {
    point = rectangle->ScreenRect().Center();
  } else if (Ref<Camera> camera = Camera::ForLayer(object->Layer())) {
    // An object without a rectangle is placed through the camera for its layer; with no such
    // camera it has no point.
    point = camera->WorldToScreenPoint(object->transform->Position());
  }
  // Only the middle counts: an object whose centre is off the screen has no point, even if its
  // edge shows.
  return point && Rect::FromMinMax({0, 0}, Screen::Size()).Contains(*point) ? point : std::nullopt;
}

std::optional<Vec2> Onlooker::TapPoint(std::string_view nameOrLabel) {
  std::vector<Ref<SceneObject>> candidates = Find(nameOrLabel);
  // A button wins over a heading that reads the same, even while it cannot be reached.
  const auto isControl = [](Ref<SceneObject> object) {
    return static_cast<bool>(object->GetComponentInParent<Selectable>());
  };
  // With a covered "Play" button and a "Play" heading, only the button stays and the result is
  // empty. A caller that waits then keeps waiting instead of tapping the heading.
  if (std::ranges::any_of(candidates, isControl)) std::erase_if(candidates, std::not_fn(isControl));
  for (Ref<SceneObject> object : candidates) {
    if (const std::optional<Vec2> point = ReachablePoint(object)) return point;
  }
  return std::nullopt;
}

std::vector<Ref<SceneObject>> Onlooker::Controls() {
  std::vector<Ref<SceneObject>> controls;
  for (Ref<Selectable> control : FindComponents<Selectable>()) {
    // Leaves out controls that are covered, switched off or off the screen. The list is also empty
    // while the event system is not dispatching.
    if (ReachablePoint(control->sceneObject)) controls.push_back(control->sceneObject);
  }
  return controls;
}

std::string Onlooker::DescribeScreen() {
  std::vector<std::string> scenes, controls;
  for (Ref<Scene> scene : Scenes::All()) scenes.push_back(scene->Name());
  for (Ref<SceneObject> control : Controls()) controls.push_back(control->Name());
  return fmt::format("  scenes: {}\n  controls: {}\n  texts: {}", scenes, controls, Texts());
}

std::string Onlooker::DescribeTree(std::string_view name) {
  std::string out;
  if (!name.empty()) {
    // When one match lies inside another, the inner one is printed twice: within its parent's
    // branch and again on its own.
    for (Ref<SceneObject> object : Find(name)) Describe(*object->transform, 0, out);
    return out;
  }
  for (Ref<Scene> scene : Scenes::All()) {
    out += fmt::format("scene {}\n", scene->Name());
    for (const Transform* root : scene->RootPointers()) Describe(*root, 1, out);
  }
  return out;
}

}  // namespace apps
