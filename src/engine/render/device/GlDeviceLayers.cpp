// Pictures of large calls that stay the same, laid where the calls would be drawn.
#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/device/GlDeviceParts.h"

namespace engine {
namespace {

using namespace gl;

/// A call over fewer pixels of its view costs too little to be worth a picture of its own, and one
/// over more of it than this share is a backdrop, which has its copy.
constexpr float kLeastLayerPixels = 40000;
constexpr float kMostLayerShare = 0.5f;
/// A call that moves by whole pixels, as a scrolled meadow, may have a picture of all of it, beyond
/// the view too, up to this many views' pixels.
constexpr float kMostMovedShare = 2.f;
/// How many pixels of the plain shader a pixel of another costs, at the least: text's costs five.
constexpr float kShadedPixelCost = 4;
/// A picture not laid for this many of the calls that might have been is let go of.
constexpr std::uint64_t kLayerForgottenAfter = 600;
/// Calls that change every frame pass through these too, a popup's half a dozen, so there is room
/// for them beside the ones that stay; of these, only a few hold a picture at once.
constexpr std::size_t kLayersKept = 16;
constexpr std::size_t kPicturesKept = 4;

/// The largest box of a picture's pixels, as x, y, width and height, whose every pixel is opaque:
/// row by row, the opaque pixels above each make a histogram, and its largest rectangle is found.
glm::ivec4 LargestOpaqueBox(const Bitmap& pixels) {
  std::vector<int> heights(pixels.width, 0), rising;
  glm::ivec4 best{0};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      heights[x] = pixels.GetPixel(x, y).a == 255 ? heights[x] + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= pixels.width; ++x) {
      const int height = x < pixels.width ? heights[x] : 0;
      while (!rising.empty() && heights[rising.back()] >= height) {
        const int tallest = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if ((x - left) * tallest > best.z * best.w)
          best = {left, y - tallest + 1, x - left, tallest};
      }
      rising.push_back(x);
    }
  }
  return best;
}

/// How many whole pixels of a view of `size` the view projection `to` moves what `from` shows,
/// where it only moves it, as a camera that shakes does; nothing where it does more, or moves it by
/// part of a pixel.
std::optional<glm::ivec2> WholePixelsMoved(const Mat4& from, const Mat4& to, Vec2 size) {
  if (from[0] != to[0] || from[1] != to[1] || from[2] != to[2] || from[3].z != to[3].z ||
      from[3].w != to[3].w || from[3].w != 1.f) {
    return std::nullopt;
  }
  const Vec2 moved = (Vec2(to[3]) - Vec2(from[3])) * 0.5f * size;
  const Vec2 whole = glm::round(moved);
  if (glm::any(glm::greaterThan(glm::abs(moved - whole), Vec2(1e-3f)))) return std::nullopt;
  return glm::ivec2(whole);
}

/// How many pixels of a view of `size` the corners `to` lie from `from`, where they are the same
/// corners, all moved alike; nothing otherwise.
std::optional<Vec2> CornersMoved(std::span<const Vertex> from, std::span<const Vertex> to,
                                 const Mat4& viewProjection, Vec2 size) {
  if (from.size() != to.size() || from.empty()) return std::nullopt;
  const auto pixel = [&](const Vertex& corner) {
    const Vec4 projected = viewProjection * Vec4(corner.position, 1.f);
    return Vec2(projected) * 0.5f * size;
  };
  if (std::abs((viewProjection * Vec4(from[0].position, 1.f)).w - 1.f) > 1e-5f) return std::nullopt;
  const Vec2 moved = pixel(to[0]) - pixel(from[0]);
  for (std::size_t corner = 0; corner != from.size(); ++corner) {
    const Vertex &a = from[corner], &b = to[corner];
    if (a.position.z != b.position.z || a.uv != b.uv || a.color != b.color || a.extra != b.extra ||
        glm::any(glm::greaterThan(glm::abs(pixel(b) - pixel(a) - moved), Vec2(1e-3f)))) {
      return std::nullopt;
    }
  }
  return moved;
}

}  // namespace

// A large call that comes after others, such as a board of tiles over a backdrop that things move
// across, is drawn once into a picture of its box over nothing, and that picture is laid over what
// lies below it from then on: one pixel of a plain copy for each of the box, where its own
// triangles cover each pixel twice or more with mipmapped sprites. Laying several sprites over a
// pixel and the result over another is the same as laying them over it one by one; only the
// rounding to the steps of a channel may differ, by a step or two, where the call leaves what lies
// below partly seen. Where only the call's first triangles stay the same, as a still panel's joined
// by turning rays of the same atlas over it, the picture holds those, and the rest are drawn over
// it.
std::uint32_t GlDevice::DrawFromLayer(const DrawList& list, const Batch& batch, float time) {
  const DrawList::State& state = batch.state;
  const bool clipped = state.clip && !ClipsNothing(*state.clip, Vec2(_viewport.z, _viewport.w));
  if (!_isSoftware || _intoLayer || _depthInUse || clipped || state.step != Step::Draw ||
      state.maskDepth > 0 || state.spriteMask != SpriteMaskInteraction::None) {
    return 0;
  }
  const Material& material = MaterialOf(state);
  if (material.blend != BlendMode::Alpha || !material.colorWrite) return 0;
  const Vec2 size(_viewport.z, _viewport.w);
  // The box of pixels that a run of the call's triangles covers, and how many pixels they fill.
  struct Footprint {
    Vec2 low{kInfinity}, high{-kInfinity};
    glm::ivec4 box{0};  ///< As x, y, width and height, within the view.
    glm::ivec4 all{0};  ///< The same, within the view or not.
    float filled = 0;
  };
  const auto footprintOf = [&](std::uint32_t indices) -> std::optional<Footprint> {
    Footprint footprint;
    const std::uint32_t* index = list.Indices().data() + batch.firstIndex;
    for (const std::uint32_t* end = index + indices; index + 3 <= end; index += 3) {
      Vec2 corners[3];
      for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = list.Vertices()[index[corner]];
        const Vec4 projected = list.ViewProjection() * Vec4(vertex.position, 1.f);
        if (std::abs(projected.w - 1.f) > 1e-5f) return std::nullopt;
        corners[corner] = (Vec2(projected) * 0.5f + 0.5f) * size;
        footprint.low = glm::min(footprint.low, corners[corner]);
        footprint.high = glm::max(footprint.high, corners[corner]);
      }
      const Vec2 across = corners[1] - corners[0], along = corners[2] - corners[0];
      footprint.filled += std::abs(across.x * along.y - across.y * along.x) / 2;
    }
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(footprint.low)), glm::ivec2(0));
    const glm::ivec2 to =
        glm::min(glm::ivec2(glm::ceil(footprint.high)), glm::ivec2(_viewport.z, _viewport.w));
    if (to.x <= from.x || to.y <= from.y) return std::nullopt;
    footprint.box = glm::ivec4(from, to - from);
    const glm::ivec2 low(glm::floor(footprint.low)), high(glm::ceil(footprint.high));
    footprint.all = glm::ivec4(low, high - low);
    return footprint;
  };
  // Laying the picture costs a plain pixel for each of the box; drawing the call, a sampled one
  // for each that its triangles fill, or several where it has a shader of its own.
  const bool shaded = material.shader && !material.shader->source.empty();
  // A panel fills its box once, but for the parts of pixels at its edges.
  // One that moves by whole pixels may cover more of the view, as it has no copy as a backdrop.
  const auto worthAPicture = [&](const Footprint& footprint, bool moves) {
    const float boxPixels = static_cast<float>(footprint.box.z) * footprint.box.w;
    const float picturePixels = static_cast<float>(footprint.all.z) * footprint.all.w;
    const Vec2 extent = glm::min(footprint.high, size) - glm::max(footprint.low, Vec2(0));
    return boxPixels >= kLeastLayerPixels &&
           (moves ? picturePixels <= kMostMovedShare * size.x * size.y
                  : boxPixels <= kMostLayerShare * size.x * size.y) &&
           footprint.filled * (shaded ? kShadedPixelCost : 1.f) >= 0.999f * extent.x * extent.y;
  };
  // A call too small for a picture is drawn as it is.
  const std::optional<Footprint> whole = footprintOf(batch.indexCount);
  const float wholePixels = whole ? static_cast<float>(whole->box.z) * whole->box.w : 0.f;
  if (wholePixels < kLeastLayerPixels) return 0;
  std::optional<StillCall> call = Record(list, batch);
  if (!call) return 0;
  for (const std::unique_ptr<Layer>& kept : _layers) {
    if (kept->lastUse + kLayerForgottenAfter < _layerUses) kept->picture.reset();
  }

  const glm::ivec2 viewSize(_viewport.z, _viewport.w);
  // A view that moves by whole pixels, as a shaking camera's does, moves the picture with it. The
  // layer kept is the one whose call begins with the most of the same triangles.
  // So do the call's own corners, where they all move by the same whole pixels in the same view.
  const auto triangles = static_cast<std::uint32_t>(call->corners.size() / 3);
  glm::ivec2 moved{0};
  std::uint32_t same = 0;
  bool slid = false;
  Vec2 exactMove{0};
  Layer* known = nullptr;
  for (const std::unique_ptr<Layer>& kept : _layers) {
    if (kept->viewSize != viewSize || !kept->call.SamePaint(*call)) continue;
    std::optional<glm::ivec2> shift =
        WholePixelsMoved(kept->viewProjection, list.ViewProjection(), size);
    std::uint32_t alike = SameTriangles(kept->call.corners, call->corners);
    const std::optional<Vec2> cornersMoved =
        alike < triangles && kept->viewProjection == list.ViewProjection()
            ? CornersMoved(kept->call.corners, call->corners, list.ViewProjection(), size)
            : std::nullopt;
    // By whole pixels; or, for a call too large to have a picture standing still, to the nearest,
    // as a scrolled meadow that lies under all else, while it moves: once it rests, it is drawn
    // where it is.
    const bool whole =
        cornersMoved &&
        glm::all(glm::lessThan(glm::abs(*cornersMoved - glm::round(*cornersMoved)), Vec2(1e-3f)));
    if (cornersMoved && (whole || wholePixels > kMostLayerShare * size.x * size.y)) {
      shift = glm::ivec2(glm::round(*cornersMoved));
      alike = triangles;
    }
    if (!shift || alike <= same) continue;
    known = kept.get();
    moved = *shift;
    same = alike;
    slid = alike == triangles && cornersMoved.has_value();
    exactMove = slid ? *cornersMoved : Vec2(moved);
  }
  if (!known) {
    auto seen = std::make_unique<Layer>(Layer{.call = std::move(*call),
                                              .viewProjection = list.ViewProjection(),
                                              .viewSize = viewSize,
                                              .triangles = triangles,
                                              .lastUse = ++_layerUses});
    // A board that shakes for a moment comes back to where its picture was made.
    const auto older = [](const auto& kept) {
      return std::pair(kept->picture != nullptr, kept->lastUse);
    };
    if (_layers.size() < kLayersKept) {
      _layers.push_back(std::move(seen));
    } else {
      *std::ranges::min_element(_layers, {}, older) = std::move(seen);
    }
    return 0;
  }
  Layer& layer = *known;
  layer.lastUse = ++_layerUses;
  // One laid to the nearest pixel is drawn where it is into a copy of the backdrop, which takes it
  // over once it has rested for as long as the calls over a backdrop must stay the same to join
  // it, and after that.
  layer.framesAtRest = exactMove == layer.lastMoved ? layer.framesAtRest + 1 : 0;
  layer.lastMoved = exactMove;
  if (layer.picture && Vec2(moved) != exactMove &&
      (_intoCopy || layer.framesAtRest > kSteadyFrames + 1)) {
    return 0;
  }
  // A triangle that the picture holds has changed.
  if (layer.picture && same < layer.triangles) layer.picture.reset();
  if (!layer.picture) {
    // The triangles that have stayed the same, counted again from the first that changed.
    if (same < layer.triangles) {
      layer.triangles = same;
      layer.framesSame = 0;
    }
    layer.call.corners = std::move(call->corners);
    layer.moves = layer.moves || slid;
    // One that changes now and then is drawn as it is.
    if (++layer.framesSame < kSteadyFrames) return 0;
  }
  const Batch still{state, batch.firstIndex, layer.triangles * 3};
  const std::optional<Footprint> footprint =
      still.indexCount == batch.indexCount ? whole : footprintOf(still.indexCount);
  // Only a whole call that moves has a picture of all of it.
  const bool movesWhole = layer.moves && still.indexCount == batch.indexCount;
  if (!footprint || !worthAPicture(*footprint, movesWhole)) return 0;
  if (!layer.picture) {
    layer.viewProjection = list.ViewProjection();
    layer.box = movesWhole ? footprint->all : footprint->box;
    moved = glm::ivec2(0);
  }
  // The picture holds the call's pixels within the view where it was made, and no more, or, for
  // one that moves, all of them.
  const glm::ivec4 at(glm::ivec2(layer.box) + moved, layer.box.z, layer.box.w);
  const Vec2 slack(0.01f), shownLow = glm::max(footprint->low, Vec2(0)),
                           shownHigh = glm::min(footprint->high, size);
  if ((!movesWhole && !Contains({0, 0, viewSize}, at)) ||
      glm::any(glm::lessThan(shownLow + slack, Vec2(glm::ivec2(at)))) ||
      glm::any(
          glm::greaterThan(shownHigh - slack, Vec2(glm::ivec2(at) + glm::ivec2(at.z, at.w))))) {
    return 0;
  }

  _intoLayer = true;
  if (!layer.picture) {
    // The picture laid longest ago makes room.
    std::vector<Layer*> pictured;
    for (const std::unique_ptr<Layer>& kept : _layers) {
      if (kept->picture) pictured.push_back(kept.get());
    }
    if (pictured.size() >= kPicturesKept) {
      std::ranges::min(pictured, {}, &Layer::lastUse)->picture.reset();
    }
    const glm::ivec4 box = layer.box;
    layer.picture = std::make_unique<RenderTexture>(box.z, box.w);
    layer.picture->filterMode = FilterMode::Point;
    FramebufferOf(*layer.picture);
    const RenderTexture* target = _target;
    const glm::ivec4 viewport = _viewport;
    if (Contains({0, 0, viewSize}, box)) {
      // The view's pixels fall on the picture's where they are, moved by whole pixels.
      SetTarget(layer.picture.get(),
                {static_cast<float>(-box.x), static_cast<float>(-box.y),
                 static_cast<float>(viewport.z), static_cast<float>(viewport.w)});
      ClearColor(Color::Clear());
      Draw(list, still, time);
    } else {
      // Beyond the view too: the same triangles, with the view's pixels laid onto the picture's.
      Mat4 onto(1.f);
      onto[0][0] = size.x / box.z;
      onto[1][1] = size.y / box.w;
      onto[3][0] = (size.x - 2.f * box.x) / box.z - 1.f;
      onto[3][1] = (size.y - 2.f * box.y) / box.w - 1.f;
      static DrawList whole;
      whole.Reset(onto * list.ViewProjection());
      whole.SetAlphaCutoff(state.alphaCutoff);
      std::vector<std::uint32_t> order(layer.call.corners.size());
      std::iota(order.begin(), order.end(), 0u);
      whole.AddTriangles(state.paint, layer.call.corners, order);
      SetTarget(layer.picture.get(), {0, 0, static_cast<float>(box.z), static_cast<float>(box.w)});
      ClearColor(Color::Clear());
      Upload(whole);
      for (const Batch& part : whole.Batches()) Draw(whole, part, time);
      Upload(list);
    }
    layer.opaque = LargestOpaqueBox(ReadPixels(*layer.picture));
    SetTarget(target, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.z), static_cast<float>(viewport.w)});
  }
  // Over an opaque pixel of the picture, blending gives the picture's own, which a copy of memory
  // gives at a fraction of the cost; the rest is blended, in the bands around that box.
  const glm::ivec4 inner = layer.opaque;
  if (inner.z > 0 && inner.w > 0) {
    const GLuint destination = _target ? FramebufferOf(*_target) : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(*layer.picture));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    ApplyClip(std::nullopt);
    glColorMask(true, true, true, true);
    // Within the view.
    const glm::ivec2 low = glm::ivec2(at) + glm::ivec2(inner);
    const glm::ivec2 from = glm::max(low, glm::ivec2(0));
    const glm::ivec2 to = glm::min(low + glm::ivec2(inner.z, inner.w), viewSize);
    if (glm::all(glm::lessThan(from, to))) {
      const glm::ivec2 source = glm::ivec2(inner) + from - low;
      const glm::ivec2 origin = glm::ivec2(_viewport);
      glBlitFramebuffer(source.x, source.y, source.x + to.x - from.x, source.y + to.y - from.y,
                        origin.x + from.x, origin.y + from.y, origin.x + to.x, origin.y + to.y,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
  }
  static DrawList bands;
  bands.Reset(Mat4(1));
  const Vec2 pictureSize(at.z, at.w);
  const auto band = [&](glm::ivec2 from, glm::ivec2 to) {
    if (to.x <= from.x || to.y <= from.y) return;
    const Vec2 low = (Vec2(glm::ivec2(at) + from) / size) * 2.f - 1.f;
    const Vec2 high = (Vec2(glm::ivec2(at) + to) / size) * 2.f - 1.f;
    const Vec2 uvLow = Vec2(from) / pictureSize, uvHigh = Vec2(to) / pictureSize;
    const Vertex corners[] = {{{low.x, low.y, 0}, {uvLow.x, uvLow.y}},
                              {{low.x, high.y, 0}, {uvLow.x, uvHigh.y}},
                              {{high.x, high.y, 0}, {uvHigh.x, uvHigh.y}},
                              {{high.x, low.y, 0}, {uvHigh.x, uvLow.y}}};
    bands.AddQuads({layer.picture.get(), nullptr}, corners);
  };
  band({0, 0}, {at.z, inner.y});
  band({0, inner.y + inner.w}, {at.z, at.w});
  band({0, inner.y}, {inner.x, inner.y + inner.w});
  band({inner.x + inner.z, inner.y}, {at.z, inner.y + inner.w});
  bands.MergeBatches();
  if (!bands.Batches().empty()) {
    Upload(bands);
    for (const Batch& part : bands.Batches()) Draw(bands, part, time);
    Upload(list);
  }
  _intoLayer = false;
  return still.indexCount;
}

}  // namespace engine
