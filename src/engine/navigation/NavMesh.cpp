/*
 * Answers walking queries across the enabled surfaces, which enter a shared list in OnEnable and
 * leave it in OnDisable. NavMesh asks each listed surface for its Area, which is baked on the
 * first request and then kept. Floors or obstacles that change after that take effect once the
 * surface is disabled, enabled and queried again.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Shape.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<NavMeshSurface*> surfaces;

// Bounds holds no rotation, so a turned floor or obstacle is baked as the upright box around it.
Bounds InWorld(const Transform& transform, Vec3 center, Vec3 size) {
  return Shape::Box(transform.TransformPoint(center), transform.Rotation(),
                    size * transform.LossyScale())
      .GetBounds();
}

}  // namespace

ENGINE_DESCRIBE(NavMeshSurface) { ENGINE_FIELDS(floors, agentRadius); }
ENGINE_DESCRIBE(NavMeshObstacle) { ENGINE_FIELDS(center, size); }

void NavMeshSurface::OnEnable() { surfaces.push_back(this); }

void NavMeshSurface::OnDisable() {
  std::erase(surfaces, this);
  _area.reset();
}

const WalkableArea& NavMeshSurface::Area() {
  if (_area) return *_area;
  std::vector<Bounds> ground, obstacles;
  for (const Rect& floor : floors) {
    const Vec2 center = floor.Center();
    ground.push_back(InWorld(*transform, {center.x, 0, center.y}, {floor.width, 0, floor.height}));
  }
  for (const Ref<NavMeshObstacle>& obstacle : FindComponents<NavMeshObstacle>()) {
    obstacles.push_back(InWorld(*obstacle->transform, obstacle->center, obstacle->size));
  }
  _area = std::make_shared<WalkableArea>(ground, obstacles, agentRadius);
  return *_area;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
  std::optional<Vec3> nearest;
  for (NavMeshSurface* surface : surfaces) {
    if (const std::optional<Vec3> found = surface->Area().Nearest(point, maxDistance)) {
      nearest = found;
      // Tightening the limit makes later surfaces beat this one or tie with it.
      maxDistance = Distance(point, *found);
    }
  }
  return nearest;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
  std::vector<Vec3> best;
  for (NavMeshSurface* surface : surfaces) {
    std::vector<Vec3> path = surface->Area().FindPath(from, to);
    if (path.empty()) continue;
    // A path begins with `from` moved onto its surface, so the first corner tells how near that
    // surface is.
    if (best.empty() || Distance(from, path[0]) < Distance(from, best[0])) best = std::move(path);
  }
  return best;
}

}  // namespace engine
