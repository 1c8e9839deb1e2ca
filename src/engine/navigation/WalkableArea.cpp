/*
 * Bakes floors and obstacles into a navigation mesh with Recast and searches it with Detour. The
 * constructor rasterizes the floors into a grid of cells, blanks out the obstacles, shrinks the
 * rest by the walker's radius and turns it into polygons, which LoadPolygons hands to Detour. If a
 * stage fails, `_mesh` is dropped, and Nearest and FindPath then report nothing found. Queries
 * first snap their points onto a polygon, since Detour searches from polygon to polygon.
 */
#include "engine/navigation/WalkableArea.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.1f;
constexpr float kCellHeight = 0.02f;
// At 0.02 a cell, a walker needs 50 * 0.02 = 1 unit of headroom and climbs steps of 15 * 0.02 =
// 0.3.
constexpr int kWalkerHeight = 50;  // In cells, like the next.
constexpr int kWalkerClimb = 15;
constexpr int kMaxCorners = 256;
constexpr float kPathEndReach = 5;  // How far off the area the ends of a path may lie.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool Rasterize(rcContext& context, const Bounds& floor, rcHeightfield& field) {
  const Vec3 low = floor.Min(), high = floor.Max();
  // The whole floor is laid at its centre's height, even where its bounds have some thickness.
  const float y = floor.center.y;
  const Vec3 corners[] = {
      {low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}};
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  // Marked walkable outright, so no slope test is involved.
  const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  return rcRasterizeTriangles(&context, &corners[0].x, 4, triangles, areas, 2, field, kWalkerClimb);
}

bool BakePolygons(std::span<const Bounds> floors, std::span<const Bounds> obstacles,
                  float walkerRadius, rcPolyMesh& polygons) {
  // Needs at least one floor, which the constructor checks. Starting from a real floor keeps the
  // origin out of the box.
  Bounds whole = floors.front();
  for (const Bounds& floor : floors) whole.Encapsulate(floor);
  // The margin keeps floor edges off the grid's border: a floor 10 wide gets 11 / 0.1 = 110 cells.
  const Vec3 low = whole.Min() - 0.5f, high = whole.Max() + Vec3(0.5f, 2, 0.5f);
  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);

  rcContext context(false);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  if (!rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, kCellSize,
                           kCellHeight)) {
    return false;
  }
  for (const Bounds& floor : floors) {
    if (!Rasterize(context, floor, *field)) return false;
  }
  if (!rcBuildCompactHeightfield(&context, kWalkerHeight, kWalkerClimb, *field, *open))
    return false;
  // Obstacles reach half a unit further up and down, so one that merely rests on the floor still
  // cuts it. This must come before the erosion, which then keeps the walker's radius clear of
  // obstacles as well as of outer edges.
  for (const Bounds& obstacle : obstacles) {
    const Vec3 from = obstacle.Min() - kUp * 0.5f, to = obstacle.Max() + kUp * 0.5f;
    rcMarkBoxArea(&context, &from.x, &to.x, RC_NULL_AREA, *open);
  }
  // Each step feeds the next, and the chain stops at the first failure. The radius is rounded up
  // to whole cells: 0.25 becomes 3 cells, or 0.3. Monotone regions need no distance field, so none
  // is built.
  return rcErodeWalkableArea(&context, CeilToInt(walkerRadius / kCellSize), *open) &&
         rcBuildRegionsMonotone(&context, *open, 0, 8, 400) &&
         rcBuildContours(&context, *open, 1.3f, 0, *contours) &&
         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

bool LoadPolygons(rcPolyMesh& polygons, dtNavMesh& mesh) {
  // The default query filter accepts a polygon only if it has some flag set, so zero flags would
  // make the mesh impassable.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  std::copy_n(polygons.bmin, 3, params.bmin);
  std::copy_n(polygons.bmax, 3, params.bmax);
  // Detour allocates this buffer, and DT_TILE_FREE_DATA makes the mesh its owner.
  unsigned char* data = nullptr;
  int size = 0;
  return dtCreateNavMeshData(&params, &data, &size) &&
         dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace

// `query` holds a pointer to `polygons`, so the two live together on the heap at a fixed address.
struct WalkableArea::Mesh {
  dtNavMesh polygons;
  dtNavMeshQuery query;
  dtQueryFilter filter;

  /// The polygon nearest to a point, or 0; moves the point onto it.
  dtPolyRef Snap(Vec3& point, float reach) const {
    // The search box reaches `reach` along each axis, and `center` keeps the original point while
    // the call writes to `point`.
    const Vec3 center = point, extents(reach);
    dtPolyRef polygon = 0;
    query.findNearestPoly(&center.x, &extents.x, &filter, &polygon, &point.x);
    return polygon;
  }
};

WalkableArea::WalkableArea(std::span<const Bounds> floors, std::span<const Bounds> obstacles,
                           float walkerRadius)
    : _mesh(std::make_unique<Mesh>()) {
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  if (floors.empty() || !BakePolygons(floors, obstacles, walkerRadius, *polygons) ||
      !LoadPolygons(*polygons, _mesh->polygons) ||
      dtStatusFailed(_mesh->query.init(&_mesh->polygons, 1024))) {
    Log::Error("A navigation mesh has nowhere to walk");
    _mesh.reset();
  }
}

// Defined here because the unique_ptr needs the complete Mesh to delete it.
WalkableArea::~WalkableArea() = default;

std::optional<Vec3> WalkableArea::Nearest(Vec3 point, float maxDistance) const {
  Vec3 nearest = point;
  if (!_mesh || !_mesh->Snap(nearest, maxDistance)) return std::nullopt;
  // The search box has corners beyond the limit: with a reach of 1, a point at (0.9, 0, 0.9) is
  // 1.27 away and must be refused.
  return Distance(point, nearest) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

std::vector<Vec3> WalkableArea::FindPath(Vec3 from, Vec3 to) const {
  if (!_mesh) return {};
  // Snap also moves `from` and `to`, so the searches below run between points on the mesh.
  const dtPolyRef first = _mesh->Snap(from, kPathEndReach), last = _mesh->Snap(to, kPathEndReach);
  if (!first || !last) return {};

  dtPolyRef corridor[kMaxCorners];
  int length = 0;
  // If `to` cannot be reached, the corridor leads to the polygon found nearest to it, and the walk
  // ends there.
  _mesh->query.findPath(first, last, &from.x, &to.x, &_mesh->filter, corridor, &length,
                        kMaxCorners);
  if (length == 0) return {};

  // Pulls the corridor taut into corners, start and end included, then trims the buffer to those
  // written.
  std::vector<Vec3> corners(kMaxCorners);
  int count = 0;
  _mesh->query.findStraightPath(&from.x, &to.x, corridor, length, &corners[0].x, nullptr, nullptr,
                                &count, kMaxCorners);
  corners.resize(count);
  return corners;
}

}  // namespace engine
