#include "engine/render/lines/LineRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/geometry/Ribbon.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(RibbonRenderer) {
  ENGINE_FIELDS(sprite, textureMode, startWidth, endWidth, widthMultiplier, startColor, endColor);
}

void RibbonRenderer::DrawThrough(std::span<const Vec3> worldPoints, const View& view,
                                 DrawList& list) const {
  float length = 0;
  for (std::size_t i = 1; i < worldPoints.size(); ++i) {
    length += Distance(worldPoints[i - 1], worldPoints[i]);
  }
  if (length <= 0) return;

  const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  std::vector<RibbonPoint> points;
  float travelled = 0;
  for (Vec3 position : worldPoints) {
    if (!points.empty()) travelled += Distance(points.back().position, position);
    const float t = travelled / length;
    const float u = textureMode == LineTextureMode::Tile ? travelled : t;
    points.push_back({position, Lerp(startWidth, endWidth, t) * widthMultiplier,
                      Lerp(startColor, endColor, t), uv.x + u * uv.width});
  }
  AddRibbon(list, {sprite ? sprite->texture.get() : nullptr, sharedMaterial.get()}, points,
            view.forward, {uv.y, uv.y + uv.height});
}

ENGINE_DESCRIBE(LineRenderer) { ENGINE_FIELDS(positions, useWorldSpace, loop); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= std::ssize(positions)) positions.resize(index + 1, position);
  positions.at(index) = position;
}

void LineRenderer::Draw(const View& view, DrawList& list) {
  std::vector<Vec3> points = positions;
  if (loop && !positions.empty()) points.push_back(positions.front());
  if (!useWorldSpace) {
    for (Vec3& point : points) point = transform->TransformPoint(point);
  }
  DrawThrough(points, view, list);
}

}  // namespace engine
