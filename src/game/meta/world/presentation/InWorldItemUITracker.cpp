#include "game/meta/world/presentation/InWorldItemUITracker.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"

namespace quillmoor {

ENGINE_DESCRIBE(InWorldItemUITracker) {
  ENGINE_FIELDS(_scaleProgressionCurve, _maxOffscreenSqrDistance, _useViewScope);
}

void InWorldItemUITracker::Awake() {
  _poiBubbleRectTransform = sceneObject->GetComponent<RectTransform>();
}

namespace {

Vec2 ParentSize(const RectTransform& rect) {
  const auto parent = rect.Parent().As<RectTransform>();
  return parent ? parent->Size() : Vec2(0);
}

}  // namespace

Vec2 InWorldItemUITracker::AnchorInCanvas(const RectTransform& rect) {
  return rect.AnchorMin() * ParentSize(rect);
}

// A scope with its pivot and anchors at the bottom left reads as its anchored position.
Vec2 InWorldItemUITracker::BottomLeftInCanvas(const RectTransform& rect) {
  return rect.AnchorMin() * ParentSize(rect) + rect.OffsetMin();
}

void InWorldItemUITracker::UpdatePosition() {
  const auto config = trackerPositionConfiguration;
  if (!config || !_poiBubbleRectTransform) return;
  const Ref<Camera> camera = config->worldCamera();
  const Ref<Canvas> canvas = config->sourceCanvas();
  if (!camera || !canvas) return;

  const Vec3 screen = camera->WorldToScreenPoint(config->trackedTargetPosition());
  const Vec2 p = Vec2(screen.x, screen.y) / canvas->ScaleFactor();
  const Vec2 size = _poiBubbleRectTransform->Size();
  Vec2 q = p;
  if (_useViewScope) {
    Ref<RectTransform> scope = config->viewScope();
    if (!scope) scope = canvas->sceneObject->GetComponent<RectTransform>();
    if (scope) {
      const Vec2 at = BottomLeftInCanvas(*scope), extent = scope->Size();
      // The lower bound first, so a bubble wider than the view keeps to its left edge.
      q.x = std::max(q.x, at.x + size.x / 2);
      q.x = std::min(q.x, at.x + extent.x - size.x / 2);
      q.y = std::max(q.y, at.y + size.y / 2);
      q.y = std::min(q.y, at.y + extent.y - size.y / 2);
    }
  }
  // Canvas units count from the canvas's bottom left; the bubble's own anchor may lie elsewhere.
  _poiBubbleRectTransform->SetAnchoredPosition(q - AnchorInCanvas(*_poiBubbleRectTransform));
  const Vec2 push = p - q;
  const float maxDistance = std::max(1.f, _maxOffscreenSqrDistance);
  const float distance = push.x * push.x + push.y * push.y;
  const float scale =
      _scaleProgressionCurve.Evaluate(std::min(maxDistance, distance) / maxDistance);
  _poiBubbleRectTransform->SetLocalScale(Vec3(scale));
}

}  // namespace quillmoor
