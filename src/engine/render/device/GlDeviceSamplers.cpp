// Samplers held to the one mipmap level that a call's pixels read.
#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

/// How far the driver's level of detail may stray from the exact one, which it works out with an
/// approximate logarithm from the slopes of each block of four pixels.
constexpr float kLevelSlack = 0.15f;

/// The lowest and the highest mipmap level that a sampler choosing the nearest level reads for the
/// pixels of a batch: lowest above highest where no triangle covers a pixel's centre, nothing where
/// it cannot be told. `texels` is the texture's size as the shader scales it, `pixels` the
/// viewport's. What the driver estimates from the texture coordinates' slopes on the screen lies
/// between the largest slope and the sum of their sizes, so a rotated sprite is judged on the
/// safe side.
std::optional<glm::ivec2> LevelsRead(const DrawList& list, const DrawList::Batch& batch,
                                     Vec2 texels, Vec2 pixels) {
  const auto levelAt = [](float texelsPerPixel, float slack) {
    const float detail = std::log2(texelsPerPixel) + GlProgram::kMipmapBias + slack;
    return std::clamp(static_cast<int>(std::ceil(detail - 0.5f)), 0, kLastMipmapLevel);
  };
  glm::ivec2 levels(kLastMipmapLevel + 1, -1);
  const std::uint32_t* index = list.Indices().data() + batch.firstIndex;
  const std::uint32_t* end = index + batch.indexCount;
  for (; index + 3 <= end; index += 3) {
    Vec2 screen[3], texture[3];
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = list.Vertices()[index[corner]];
      const Vec4 projected = list.ViewProjection() * Vec4(vertex.position, 1.f);
      // In perspective the slopes change across a triangle.
      if (std::abs(projected.w - 1.f) > 1e-5f) return std::nullopt;
      screen[corner] = (Vec2(projected) * 0.5f + 0.5f) * pixels;
      texture[corner] = vertex.uv * texels;
    }
    const Vec2 across = screen[1] - screen[0], along = screen[2] - screen[0];
    const float area = across.x * along.y - across.y * along.x;
    // Too thin to cover a pixel's centre.
    if (std::abs(area) < 1e-3f) continue;
    const Vec2 first = texture[1] - texture[0], second = texture[2] - texture[0];
    const Vec2 perX = glm::abs((first * along.y - second * across.y) / area);
    const Vec2 perY = glm::abs((second * across.x - first * along.x) / area);
    const float largest = std::max({perX.x, perX.y, perY.x, perY.y});
    const float summed = std::max(perX.x + perX.y, perY.x + perY.y);
    if (!(largest > 0 && summed < kInfinity)) return std::nullopt;
    levels.x = std::min(levels.x, levelAt(largest, -kLevelSlack));
    levels.y = std::max(levels.y, levelAt(summed, kLevelSlack));
  }
  return levels;
}

/// How near the software driver's level of detail for a triangle may lie to halfway between two
/// levels for the level that it reads to be told.
constexpr float kDriversLevelMargin = 0.02f;

/// The mipmap level that the software driver reads for a triangle in a view of `pixels`, where it
/// can be told. It takes the longer of the texture coordinates' slopes along the screen's axes,
/// and half of a fast logarithm of its square, the exponent and the mantissa less one, plus the
/// bias; a sampler choosing the nearest level rounds that.
std::optional<int> DriversLevel(const DrawList& list, const std::uint32_t* corners, Vec2 texels,
                                Vec2 pixels) {
  Vec2 screen[3], texture[3];
  for (int corner = 0; corner < 3; ++corner) {
    const Vertex& vertex = list.Vertices()[corners[corner]];
    const Vec4 projected = list.ViewProjection() * Vec4(vertex.position, 1.f);
    if (std::abs(projected.w - 1.f) > 1e-5f) return std::nullopt;
    screen[corner] = (Vec2(projected) * 0.5f + 0.5f) * pixels;
    texture[corner] = vertex.uv * texels;
  }
  const Vec2 across = screen[1] - screen[0], along = screen[2] - screen[0];
  const float area = across.x * along.y - across.y * along.x;
  if (std::abs(area) < 1e-3f) return std::nullopt;
  const Vec2 first = texture[1] - texture[0], second = texture[2] - texture[0];
  const Vec2 perX = (first * along.y - second * across.y) / area;
  const Vec2 perY = (second * across.x - first * along.x) / area;
  const float squared = std::max(glm::dot(perX, perX), glm::dot(perY, perY));
  if (!(squared > 0 && squared < kInfinity)) return std::nullopt;
  int exponent = 0;
  const float mantissa = 2 * std::frexp(squared, &exponent);
  const float detail =
      0.5f * (static_cast<float>(exponent - 1) + mantissa - 1) + GlProgram::kMipmapBias;
  const float fraction = detail - std::floor(detail);
  if (std::abs(fraction - 0.5f) < kDriversLevelMargin) return std::nullopt;
  return std::clamp(static_cast<int>(std::lround(detail)), 0, kLastMipmapLevel);
}

/// The one mipmap level that the pixels of a batch read, if they all read the same.
std::optional<int> OnlyLevelRead(const DrawList& list, const DrawList::Batch& batch, Vec2 texels,
                                 Vec2 pixels) {
  const std::optional<glm::ivec2> levels = LevelsRead(list, batch, texels, pixels);
  if (!levels || levels->x != levels->y) return std::nullopt;
  return levels->x;
}

/// The mipmap level that a triangle reads, where it can be told, or nothing; lowest above highest
/// where it covers no pixel's centre and so reads none.
std::optional<glm::ivec2> TriangleReads(const DrawList& list, std::uint32_t firstIndex, Vec2 texels,
                                        Vec2 pixels) {
  const DrawList::Batch triangle{{}, firstIndex, 3};
  const std::optional<glm::ivec2> levels = LevelsRead(list, triangle, texels, pixels);
  if (!levels || levels->x >= levels->y) return levels;
  const std::optional<int> level =
      DriversLevel(list, list.Indices().data() + firstIndex, texels, pixels);
  if (!level) return std::nullopt;
  return glm::ivec2(*level);
}

/// The pixels that a triangle of a view of `size` covers.
float PixelsCovered(const DrawList& list, const std::uint32_t* corners, Vec2 size) {
  Vec2 screen[3];
  for (int corner = 0; corner < 3; ++corner) {
    const Vec4 projected =
        list.ViewProjection() * Vec4(list.Vertices()[corners[corner]].position, 1.f);
    if (projected.w <= 1e-6f) return kInfinity;
    screen[corner] = Vec2(projected) / projected.w * 0.5f * size;
  }
  const Vec2 across = screen[1] - screen[0], along = screen[2] - screen[0];
  return std::abs(across.x * along.y - across.y * along.x) / 2;
}

/// Below this many pixels, a run of triangles that read one mipmap level costs the software driver
/// more as a draw of its own, with a sampler held to the level, than it saves against the level
/// being worked out for each block of its pixels.
constexpr float kLeastHeldPixels = 1024;

}  // namespace

bool GlDevice::ReadsLargestLevel(const DrawList& list, const Batch& batch, const Texture& texture,
                                 const Material& material) const {
  const bool plain = !material.shader || material.shader->source.empty();
  if (!_isSoftware || !plain || texture.filterMode != FilterMode::Mipmapped) return true;
  const Vec2 texels = texture.Size() * Vec2(material.GetVector("_MainTex_ST"));
  const std::optional<glm::ivec2> levels =
      LevelsRead(list, batch, texels, Vec2(_viewport.z, _viewport.w));
  return !levels || levels->x == 0;
}

// Working out which level of a mipmapped texture to read costs the software driver more than the
// reading itself. Where every pixel reads the same level, a sampler held to it gives the same
// pixels. With levels blended, as other drivers have them, there is no one level to hold to.
// A call whose triangles read different levels, as one that joins pieces and their sparkles does,
// is drawn in runs of the triangles that read the same, each with its own sampler but for the
// small ones: a draw costs that driver as much as working out the level for a thousand pixels.
void GlDevice::DrawWithSamplers(const DrawList& list, const DrawList::Batch& batch,
                                const Texture& texture, const Material& material) {
  const auto draw = [&](std::uint32_t first, std::uint32_t count, GLuint sampler) {
    if (sampler != _boundSampler) glBindSampler(0, sampler);
    _boundSampler = sampler;
    DrawElements(list, {batch.state, first, count}, material);
  };
  const bool plain = !material.shader || material.shader->source.empty();
  if (!_isSoftware || !plain || texture.filterMode != FilterMode::Mipmapped) {
    return draw(batch.firstIndex, batch.indexCount, 0);
  }
  const Vec2 texels = texture.Size() * Vec2(material.GetVector("_MainTex_ST"));
  const Vec2 pixels(_viewport.z, _viewport.w);
  const auto samplerOf = [&](const std::optional<int>& level) -> GLuint {
    // A texture held from its second level on is drawn this way only where no call reads the
    // first.
    const int held = level ? *level - texture._firstLevel : -1;
    return held >= 0 ? _levelSamplers[held * 2 + (texture.wrapMode == WrapMode::Repeat)] : 0;
  };
  if (const std::optional<int> level = OnlyLevelRead(list, batch, texels, pixels)) {
    return draw(batch.firstIndex, batch.indexCount, samplerOf(level));
  }
  // Triangles that read the same level are drawn together: each goes back past those that read
  // others, to the last that reads its own, where it lies apart from all that it passes. Where no
  // pixel is covered by both, the order that two triangles are drawn in changes nothing.
  struct Group {
    GLuint sampler = 0;
    std::vector<std::uint32_t> triangles;
    glm::ivec4 box{0};
    float pixels = 0;
  };
  std::vector<Group> groups;
  bool moved = false;
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  for (std::uint32_t at = batch.firstIndex; at + 3 <= end; at += 3) {
    const std::optional<glm::ivec2> levels = TriangleReads(list, at, texels, pixels);
    const glm::ivec4 box = PixelsOf(list, at, 3);
    // A triangle that reads nothing goes with the one before it.
    const bool readsNone = levels && levels->x > levels->y;
    const GLuint sampler =
        samplerOf(levels && levels->x == levels->y ? std::optional(levels->x) : std::nullopt);
    Group* joined = readsNone && !groups.empty() ? &groups.back() : nullptr;
    for (auto group = groups.rbegin(); !joined && group != groups.rend(); ++group) {
      if (group->sampler == sampler) {
        moved = moved || group != groups.rbegin();
        joined = &*group;
      } else if (Overlap(group->box, box)) {
        break;
      }
    }
    if (!joined) joined = &groups.emplace_back(Group{.sampler = sampler});
    joined->triangles.push_back(at);
    joined->box = Union(joined->box, box);
    joined->pixels += PixelsCovered(list, list.Indices().data() + at, pixels);
  }
  if (groups.empty()) return draw(batch.firstIndex, batch.indexCount, 0);
  // Runs of the triangles in the order drawn, from the call's own indices where none has moved,
  // and otherwise from indices of their own.
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    GLuint sampler = 0;
    float pixels = 0;
  };
  std::vector<Run> runs;
  std::vector<std::uint32_t> order;
  std::uint32_t position = moved ? 0 : batch.firstIndex;
  for (const Group& group : groups) {
    const auto count = static_cast<std::uint32_t>(3 * group.triangles.size());
    runs.push_back({position, count, group.sampler, group.pixels});
    position += count;
    if (!moved) continue;
    for (const std::uint32_t at : group.triangles) {
      order.insert(order.end(), list.Indices().begin() + at, list.Indices().begin() + at + 3);
    }
  }
  if (moved) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, order.size() * sizeof(std::uint32_t), order.data(),
                 GL_STREAM_DRAW);
    _movedBox = PixelsOf(list, batch.firstIndex, batch.indexCount);
  }
  // Small runs, such as those of sparkles of different sizes, are drawn together with the level
  // worked out by the driver, which gives the same pixels, and so is a small run beside a run
  // drawn that way already.
  const auto small = [](const Run& run) { return run.pixels < kLeastHeldPixels; };
  Run drawn = runs.front();
  bool drawnSmall = small(drawn);
  for (auto run = runs.begin() + 1; run != runs.end(); ++run) {
    const bool joins =
        (drawnSmall && (small(*run) || run->sampler == 0)) || (drawn.sampler == 0 && small(*run));
    if (!joins) {
      draw(drawn.first, drawn.count, drawn.sampler);
      drawn = *run;
      drawnSmall = small(drawn);
      continue;
    }
    drawn.count += run->count;
    drawn.pixels += run->pixels;
    drawn.sampler = 0;
    drawnSmall = drawnSmall && small(*run);
  }
  draw(drawn.first, drawn.count, drawn.sampler);
  if (!moved) return;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  _movedBox.reset();
}

}  // namespace engine
