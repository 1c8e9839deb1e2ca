#include "engine/render/geometry/Shapes.h"

namespace engine {
namespace {

void AddFace(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint32_t d) {
  geometry.triangles.insert(geometry.triangles.end(), {a, b, c, a, c, d});
}

}  // namespace

void Geometry::RecalculateNormals() {
  normals.assign(vertices.size(), kZero);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 a = vertices.at(triangles[i]);
    const Vec3 face =
        glm::cross(vertices.at(triangles[i + 1]) - a, vertices.at(triangles[i + 2]) - a);
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
  }
  for (Vec3& normal : normals) {
    if (normal != kZero) normal = glm::normalize(normal);
  }
}

void Geometry::BakeLight(const Sunlight& sun) {
  const Vec3 toSun = glm::normalize(sun.direction);
  const auto lit = [&](Vec3 normal, Color color) {
    const Vec3 light = sun.ambient + sun.color * std::max(glm::dot(normal, toSun), 0.f);
    return Color{std::min(color.r * light.r, 1.f), std::min(color.g * light.g, 1.f),
                 std::min(color.b * light.b, 1.f), color.a};
  };
  Geometry baked;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t corners[] = {triangles[i], triangles[i + 1], triangles[i + 2]};
    const Vec3 a = vertices.at(corners[0]);
    const Vec3 cross = glm::cross(vertices.at(corners[1]) - a, vertices.at(corners[2]) - a);
    const Vec3 face = cross == kZero ? kUp : glm::normalize(cross);
    for (const std::uint32_t corner : corners) {
      const Vec3 own = normals.empty() ? kZero : normals[corner];
      baked.triangles.push_back(static_cast<std::uint32_t>(baked.vertices.size()));
      baked.vertices.push_back(vertices[corner]);
      if (!uv.empty()) baked.uv.push_back(uv[corner]);
      baked.colors.push_back(
          lit(own == kZero ? face : own, colors.empty() ? Color::White() : colors[corner]));
    }
  }
  *this = std::move(baked);
}

Bounds Geometry::Extent() const {
  Bounds bounds{.center = vertices.empty() ? kZero : vertices.front()};
  for (Vec3 vertex : vertices) bounds.Encapsulate(vertex);
  return bounds;
}

void Geometry::Append(const Geometry& part, const Mat4& placement, Color color) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
  uv.resize(first, Vec2{});
  colors.resize(first);
  normals.resize(first, kZero);
  for (std::size_t i = 0; i < part.vertices.size(); ++i) {
    vertices.emplace_back(placement * Vec4(part.vertices[i], 1.f));
    uv.push_back(part.uv.empty() ? Vec2{} : part.uv[i]);
    colors.push_back(part.colors.empty() ? color : part.colors[i] * color);
    normals.push_back(part.normals.empty() ? kZero : Normalized(turn * part.normals[i]));
  }
  for (std::uint32_t index : part.triangles) triangles.push_back(first + index);
}

namespace shapes {

Geometry Quad() {
  Geometry quad;
  quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (Vec2 corner : quad.uv) quad.vertices.emplace_back(corner - 0.5f, 0.f);
  AddFace(quad, 0, 1, 2, 3);
  return quad;
}

Geometry Box() {
  return Extrude(std::to_array<Vec2>({{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}}));
}

Geometry Prism() { return Extrude(std::to_array<Vec2>({{-0.5, -0.5}, {0, 0.5}, {0.5, -0.5}})); }

Geometry Sphere(int segments) {
  const int rings = std::max(2, segments / 2);
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = kPi * ring / rings;
    profile.emplace_back(0.5f * std::sin(angle), -0.5f * std::cos(angle));
  }
  return Lathe(profile, segments);
}

Geometry Cylinder(int segments, float top) {
  // The rims are listed twice, which keeps them sharp when normals are smoothed.
  const Vec2 lowRim(0.5f, -0.5f), highRim(0.5f * top, 0.5f);
  return Lathe(std::to_array<Vec2>({{0, -0.5}, lowRim, lowRim, highRim, highRim, {0, 0.5}}),
               segments);
}

Geometry Lathe(std::span<const Vec2> profile, int segments) {
  const auto around = static_cast<std::uint32_t>(std::max(3, segments));
  Geometry solid;
  for (std::uint32_t ring = 0; ring < profile.size(); ++ring) {
    const Vec2 point = profile[ring];
    for (std::uint32_t step = 0; step < around; ++step) {
      const float angle = 2 * kPi * step / around;
      solid.vertices.emplace_back(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
      if (ring == 0 || point == profile[ring - 1]) continue;
      const std::uint32_t here = ring * around + step, next = ring * around + (step + 1) % around;
      AddFace(solid, here - around, here, next, next - around);
    }
  }
  return solid;
}

Geometry Extrude(std::span<const Vec2> outline) {
  const auto count = static_cast<std::uint32_t>(outline.size());
  Geometry solid;
  for (float z : {-0.5f, 0.5f}) {
    for (Vec2 point : outline) {
      solid.vertices.emplace_back(point, z);
      solid.uv.push_back(point + 0.5f);
    }
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    AddFace(solid, i, count + i, count + next, next);
    if (i == 0 || next == 0) continue;
    solid.triangles.insert(solid.triangles.end(), {0, i, next, count, count + next, count + i});
  }
  return solid;
}

}  // namespace shapes
}  // namespace engine
