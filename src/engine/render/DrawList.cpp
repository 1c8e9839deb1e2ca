#include "engine/render/DrawList.h"

#include <bit>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kMaskCutoff = 0.4f;
/// How many draw calls back one looks for a partner of the same state.
constexpr std::ptrdiff_t kMergeReach = 32;
/// In clip space, some hundredths of a pixel: boxes closer than that count as overlapping.
constexpr float kTouching = 1e-4f;

const Vec4 kEverywhere(-kInfinity, -kInfinity, kInfinity, kInfinity);
const Vec4 kScreen(-1, -1, 1, 1);

bool Overlap(const Vec4& a, const Vec4& b) {
  return a.x < b.z + kTouching && b.x < a.z + kTouching && a.y < b.w + kTouching &&
         b.y < a.w + kTouching;
}

Vec4 Union(const Vec4& a, const Vec4& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

std::uint8_t PackChannel(float value) {
  return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0);
}

}  // namespace

glm::u8vec4 PackColor(float r, float g, float b, float a) {
  return {PackChannel(r), PackChannel(g), PackChannel(b), PackChannel(a)};
}

void DrawList::Reset(const glm::mat4& viewProjection, glm::vec2 viewPixels) {
  _viewProjection = viewProjection;
  _viewPixels = viewPixels;
  _transform.reset();
  _state = {};
  _outerClips.clear();
  _masks.clear();
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void DrawList::SetTransform(const glm::mat4& localToWorld) { _transform = localToWorld; }

std::optional<float> DrawList::LeastPixelsPerUnit() const {
  if (_viewPixels.x <= 0 || _viewPixels.y <= 0) return std::nullopt;
  const glm::mat4 toClip = _viewProjection * _transform.value_or(glm::mat4(1.f));
  // Flat where the local plane's points all keep w = 1.
  if (toClip[0][3] != 0 || toClip[1][3] != 0 || toClip[3][3] != 1) return std::nullopt;
  const glm::vec2 half = _viewPixels * 0.5f;
  const glm::vec2 across = glm::vec2(toClip[0]) * half;
  const glm::vec2 up = glm::vec2(toClip[1]) * half;
  // The smaller singular value of the 2 by 2 map from the plane to pixels, as the area it maps a
  // unit square to over the larger one.
  const float squares = glm::dot(across, across) + glm::dot(up, up);
  const float area = std::abs(across.x * up.y - across.y * up.x);
  const float root = std::sqrt(std::max(squares * squares - 4 * area * area, 0.f));
  const float largest = std::sqrt((squares + root) / 2);
  return largest > 0 ? area / largest : 0.f;
}
void DrawList::ResetTransform() { _transform.reset(); }

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> vertices) {
  const std::size_t indexCount = vertices.size() / 4 * 6;
  if (indexCount == 0) return;
  std::uint32_t corner = AppendVertices(vertices, ExtendBatch(paint, indexCount));
  _indices.resize(_indices.size() + indexCount);
  std::uint32_t* end = _indices.data() + _indices.size();
  for (std::uint32_t* out = end - indexCount; out != end; out += 6, corner += 4) {
    out[0] = out[3] = corner;
    out[1] = corner + 1;
    out[2] = out[4] = corner + 2;
    out[5] = corner + 3;
  }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  const std::uint32_t first = AppendVertices(vertices, ExtendBatch(paint, indices.size()));
  for (std::uint32_t index : indices) _indices.push_back(first + index);
}

void DrawList::PushClip(glm::vec2 min, glm::vec2 max) {
  const Mat4 toClip = _viewProjection * _transform.value_or(Mat4(1.f));
  Vec2 low(kInfinity), high(-kInfinity);
  for (Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
    Vec4 projected = toClip * Vec4(corner, 0.f, 1.f);
    low = glm::min(low, Vec2(projected) / projected.w);
    high = glm::max(high, Vec2(projected) / projected.w);
  }
  const Vec4 outer = _state.clip.value_or(Vec4(-1, -1, 1, 1));
  const Vec2 outerLow(outer.x, outer.y), outerHigh(outer.z, outer.w);
  _outerClips.push_back(_state.clip);
  _state.clip = Vec4(glm::clamp(low, outerLow, outerHigh), glm::clamp(high, outerLow, outerHigh));
  // A clip of the whole view, such as that of a scroll list that fills the screen, clips nothing,
  // and so joins and covers as what it holds would without it.
  if (*_state.clip == Vec4(-1, -1, 1, 1)) _state.clip.reset();
}

void DrawList::PopClip() {
  if (_outerClips.empty()) return;
  _state.clip = _outerClips.back();
  _outerClips.pop_back();
}

void DrawList::BeginMask() {
  _state.step = Step::PushMask;
  _state.alphaCutoff = kMaskCutoff;
}

void DrawList::EndMask() {
  auto shape = _batches.end();
  while (shape != _batches.begin() && (shape - 1)->state.step == Step::PushMask &&
         (shape - 1)->state.maskDepth == _state.maskDepth) {
    --shape;
  }
  _masks.emplace_back(shape, _batches.end());
  _state.step = Step::Draw;
  _state.alphaCutoff = 0.f;
  ++_state.maskDepth;
}

void DrawList::PopMask() {
  if (_masks.empty()) return;
  for (Batch undo : _masks.back()) {
    undo.state.step = Step::PopMask;
    undo.state.maskDepth = _state.maskDepth;
    _batches.push_back(undo);
  }
  _masks.pop_back();
  --_state.maskDepth;
}

void DrawList::BeginSpriteMask() {
  _batches.push_back({.state = {.step = Step::ClearSpriteMask, .paint = {}, .clip = {}}});
  _state.step = Step::WriteSpriteMask;
}

void DrawList::SetAlphaCutoff(float cutoff) { _state.alphaCutoff = cutoff; }

void DrawList::EndSpriteMask() {
  _state.step = Step::Draw;
  _state.alphaCutoff = 0.f;
}

void DrawList::SetSpriteMaskInteraction(SpriteMaskInteraction interaction) {
  _state.spriteMask = interaction;
}

void DrawList::MergeBatches() {
  struct Group {
    State state;
    std::vector<Batch> parts;
    std::vector<Vec4> boxes;  ///< Of each part.

    bool Overlaps(const Vec4& box) const {
      return std::ranges::any_of(boxes, [&](const Vec4& own) { return Overlap(own, box); });
    }
  };
  std::vector<Group> groups;
  std::size_t dropped = 0;
  for (const Batch& batch : _batches) {
    const bool draws = batch.state.step == Step::Draw;
    const Vec4 box = draws ? ScreenBoxOf(batch) : kEverywhere;
    // Geometry wholly off the screen, or outside its clip, gives no pixel.
    if (box.x > box.z || box.y > box.w || !Overlap(box, kScreen)) {
      ++dropped;
      continue;
    }
    // The farthest group of the same state with nothing after it that overlaps the call: the call
    // moves past groups that it does not touch, those of its own state too, so that the calls of
    // things laid side by side in layers (a list's tiles, each a card, an icon and texts) join
    // layer by layer.
    Group* partner = nullptr;
    for (auto group = groups.rbegin(); draws && group != groups.rend(); ++group) {
      if (group->state.step != Step::Draw || group - groups.rbegin() == kMergeReach) break;
      if (group->state == batch.state) partner = &*group;
      if (group->Overlaps(box)) break;
    }
    if (!partner) partner = &groups.emplace_back(batch.state);
    partner->parts.push_back(batch);
    partner->boxes.push_back(box);
  }
  if (dropped == 0 && groups.size() == _batches.size()) return;

  std::vector<std::uint32_t> indices;
  indices.reserve(_indices.size());
  _batches.clear();
  for (const Group& group : groups) {
    Batch& merged = _batches.emplace_back(group.state, indices.size(), 0);
    for (const Batch& part : group.parts) {
      const auto first = _indices.begin() + part.firstIndex;
      indices.insert(indices.end(), first, first + part.indexCount);
      merged.indexCount += part.indexCount;
    }
  }
  _indices = std::move(indices);
}

Vec4 DrawList::ScreenBoxOf(const Batch& batch) const {
  Vec4 box(kInfinity, kInfinity, -kInfinity, -kInfinity);
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  for (std::uint32_t index = batch.firstIndex; index != end; ++index) {
    const Vec4 projected = _viewProjection * Vec4(_vertices[_indices[index]].position, 1.f);
    // Behind the eye a point has no place on the screen.
    if (projected.w <= 1e-6f) return kEverywhere;
    const Vec2 point = Vec2(projected) / projected.w;
    box = Union(box, Vec4(point, point));
  }
  if (!batch.state.clip) return box;
  const Vec4& clip = *batch.state.clip;
  return {std::max(box.x, clip.x), std::max(box.y, clip.y), std::min(box.z, clip.z),
          std::min(box.w, clip.w)};
}

std::optional<std::size_t> DrawList::LastCover() const {
  std::optional<std::size_t> cover;
  for (std::size_t at = 0; at != _batches.size(); ++at) {
    const Batch& batch = _batches[at];
    const Material* material = batch.state.paint.material;
    if (batch.state.step == Step::WriteSpriteMask || (material && material->depthWrite)) break;
    if (Covers(batch)) cover = at;
  }
  return cover;
}

bool DrawList::Covers(const Batch& batch) const {
  const State& state = batch.state;
  // A plain material that joins the default's calls is null here.
  if (state.step != Step::Draw || state.paint.material || state.clip || state.maskDepth != 0 ||
      state.spriteMask != SpriteMaskInteraction::None || state.alphaCutoff > 0 ||
      batch.indexCount != 6) {
    return false;
  }
  const Texture* texture = state.paint.texture ? state.paint.texture : Texture::White().get();
  if (!texture->opaque) return false;
  Vec2 corners[6];
  for (int corner = 0; corner < 6; ++corner) {
    const Vertex& vertex = _vertices[_indices[batch.firstIndex + corner]];
    if (vertex.color.a != 255 || vertex.extra.w != 0) return false;
    const Vec4 projected = _viewProjection * Vec4(vertex.position, 1.f);
    if (std::abs(projected.w - 1.f) > 1e-5f) return false;
    corners[corner] = Vec2(projected);
  }
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  // Two triangles of the box's corners, sharing a diagonal, fill it.
  const auto near = [](float a, float b) { return std::abs(a - b) < kTouching; };
  unsigned triangles[2] = {};
  for (int corner = 0; corner < 6; ++corner) {
    const Vec2& point = corners[corner];
    if (!(near(point.x, low.x) || near(point.x, high.x)) ||
        !(near(point.y, low.y) || near(point.y, high.y))) {
      return false;
    }
    triangles[corner / 3] |= 1u << (near(point.x, high.x) + 2 * near(point.y, high.y));
  }
  const unsigned shared = triangles[0] & triangles[1];
  const bool fills = std::popcount(triangles[0]) == 3 && std::popcount(triangles[1]) == 3 &&
                     (shared == 0b1001 || shared == 0b0110);
  return fills && low.x <= -1 + kTouching && low.y <= -1 + kTouching && high.x >= 1 - kTouching &&
         high.y >= 1 - kTouching;
}

std::uint32_t DrawList::AppendVertices(std::span<const Vertex> vertices,
                                       std::optional<float> adds) {
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.data(), vertices.data() + vertices.size());
  Vertex* end = _vertices.data() + _vertices.size();
  if (adds) {
    for (Vertex* vertex = _vertices.data() + first; vertex != end; ++vertex)
      vertex->extra.w = *adds;
  }
  if (!_transform) return first;
  // Spelled out because this is the hottest loop of a frame, unoptimised builds included.
  const float* m = &(*_transform)[0].x;
  for (Vertex* vertex = _vertices.data() + first; vertex != end; ++vertex) {
    const Vec3 p = vertex->position;
    vertex->position.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    vertex->position.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    vertex->position.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  }
  return first;
}

std::optional<float> DrawList::ExtendBatch(Paint paint, std::size_t indexCount) {
  const Material* material = paint.material;
  // The plain shader reads `extra.w`, so each of its vertices gets a value.
  std::optional<float> adds;
  if (!material || !material->shader || material->shader->source.empty()) adds = 0.f;
  const bool joins = !material || (material->IsPlain() && (material->blend == BlendMode::Alpha ||
                                                           material->blend == BlendMode::Additive));
  if (joins && _state.step == Step::Draw) {
    if (material && material->blend == BlendMode::Additive) adds = 1.f;
    paint.material = nullptr;
  }
  _state.paint = paint;
  if (_batches.empty() || _batches.back().state != _state) {
    _batches.push_back({_state, static_cast<std::uint32_t>(_indices.size()), 0});
  }
  _batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
  return adds;
}

}  // namespace engine
