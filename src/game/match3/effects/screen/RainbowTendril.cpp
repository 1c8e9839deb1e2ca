/*
 * Draws a wavy line between two points by rebuilding the renderer's positions on each update, and
 * moves either end with a tween that feeds new endpoints back through SetStartEndPoints. A
 * separate trail carries an object towards a destination.
 */
#include "game/match3/effects/screen/RainbowTendril.h"

#include "engine/reflect/Describe.h"
#include "engine/render/lines/LineRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(RainbowTendril) { ENGINE_FIELDS(lineRenderer, _speed, _height); }
ENGINE_DESCRIBE(RectLineTrailFixedTime) {}

void RainbowTendril::SetStartEndPoints(Vec3 start, Vec3 end, int numPoints) {
  _start = start;
  _end = end;
  // At least two, because Update writes both ends whatever the count.
  _numPoints = std::max(numPoints, 2);
  Update();
}

void RainbowTendril::Update() {
  const Vec3 way = _end - _start;
  const Vec3 across = Normalized(Vec3(way.y, -way.x, way.z));
  auto& points = lineRenderer->positions;
  points.assign(1, _start);
  for (int j = 1; j < _numPoints - 1; ++j) {
    // With ten points, j runs from 1 to 8. The phase is j/10 of a turn plus the time, while the
    // place along the line is j/9, so point 3 sits a third of the way.
    const float wave =
        std::sin(2 * kPi * float(j) / float(_numPoints) + float(Time::Now()) * _speed);
    points.push_back(Lerp(_start, _end, float(j) / float(_numPoints - 1)) +
                     across * wave * _height);
  }
  points.push_back(_end);
}

tween::Tween RainbowTendril::MoveEnd(Vec3 end, float duration) {
  return tween::Vector(this, _end, end, duration, [this](Vec3 point) {
    SetStartEndPoints(transform->Position(), point, _numPoints);
  });
}

tween::Tween RainbowTendril::MoveStart(Vec3 start, float duration) {
  return tween::Vector(this, _start, start, duration, [this, end = _end](Vec3 point) {
    SetStartEndPoints(point, end, _numPoints);
  });
}

Routine RectLineTrailFixedTime::MoveTrail(Ref<Transform> origin, Ref<Transform> destination,
                                          float t, ValueList) {
  const Vec3 start = origin->Position();
  Vec3 target{};
  for (float progress = 0; progress <= 1 && origin; progress += Time::DeltaTime() / t) {
    // If the destination vanishes on the way, the last position read from it stays the target.
    if (destination) target = destination->Position();
    origin->SetPosition(Lerp(start, target, progress));
    co_await NextFrame();
  }
}

}  // namespace quillmoor
