#pragma once

// What the files of GlDevice share: the records of calls that stay the same, of backdrops and of
// layers, and boxes of pixels.

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/device/GlDevice.h"

namespace engine {
namespace gl {

using Step = DrawList::Step;
using Batch = DrawList::Batch;

/// Enables or disables a capability of the driver.
void Switch(unsigned capability, bool on);

/// Smaller levels would mix neighbours in an atlas.
inline constexpr int kLastMipmapLevel = 3;

/// How many frames in a row a call over a backdrop must stay the same before it joins the copy.
inline constexpr int kSteadyFrames = 8;

/// Whether a box of pixels, as x, y, width and height, holds another.
inline bool Contains(const glm::ivec4& outer, const glm::ivec4& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
         outer.y + outer.w >= inner.y + inner.w;
}

// Boxes of whole pixels as the lowest x and y and the highest, past the last pixel; empty where
// the highest is not above the lowest.
inline bool IsEmpty(const glm::ivec4& box) { return box.x >= box.z || box.y >= box.w; }

inline bool Holds(const glm::ivec4& outer, const glm::ivec4& inner) {
  return IsEmpty(inner) ||
         (outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w);
}

inline glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {glm::min(glm::ivec2(a), glm::ivec2(b)),
          glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

inline glm::ivec4 Intersection(const glm::ivec4& a, const glm::ivec4& b) {
  return {glm::max(glm::ivec2(a), glm::ivec2(b)),
          glm::min(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

/// Whether a clip, from -1 to 1, holds the whole of a view of `size`, as a scroll list's that fills
/// the screen does.
inline bool ClipsNothing(const Vec4& clip, Vec2 size) {
  const Vec4 pixels(size.x, size.y, size.x, size.y);
  const glm::ivec4 box = glm::round((clip * 0.5f + 0.5f) * pixels);
  return box.x <= 0 && box.y <= 0 && box.z >= size.x && box.w >= size.y;
}

inline bool Overlap(const glm::ivec4& a, const glm::ivec4& b) {
  return !IsEmpty(a) && !IsEmpty(b) && a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

inline bool SameBytes(std::span<const Vertex> a, std::span<const Vertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

/// How many whole triangles, corners in the order of the indices, two calls begin with alike.
inline std::uint32_t SameTriangles(std::span<const Vertex> a, std::span<const Vertex> b) {
  const std::size_t most = std::min(a.size(), b.size()) / 3;
  std::uint32_t same = 0;
  while (same < most && SameBytes(a.subspan(same * 3, 3), b.subspan(same * 3, 3))) ++same;
  return same;
}

}  // namespace gl

/// A draw call as it was made: enough to tell whether another gives the same pixels.
struct GlDevice::StillCall {
  DrawList::State state;
  const Texture* texture = nullptr;
  std::uint64_t textureVersion = 0;
  std::vector<float> properties;  ///< The material's, with how it blends.
  /// The material's other textures, with their versions.
  std::vector<std::pair<const Texture*, std::uint64_t>> textures;
  std::vector<Vertex> corners;  ///< In the order of the indices.
  int framesSame = 0;           ///< How many frames in a row it has been the same before.

  /// The same but for where its triangles are.
  bool SamePaint(const StillCall& other) const {
    return state == other.state && texture == other.texture &&
           textureVersion == other.textureVersion && properties == other.properties &&
           textures == other.textures;
  }
  bool operator==(const StillCall& other) const {
    return SamePaint(other) && gl::SameBytes(corners, other.corners);
  }
};

/// A call of a backdrop of which the copy holds only the first triangles.
struct GlDevice::Opening {
  std::size_t call = 0;
  std::uint32_t triangles = 0;
  bool operator==(const Opening&) const = default;
};

/// The first draw calls of a view over the colour it was cleared to, for as long as each gives the
/// same pixels at every moment, and a copy of what the first of them gave, the size of the view,
/// once they have been seen the same twice.
struct GlDevice::Backdrop {
  Color clearedTo;
  glm::ivec2 size{0};
  Mat4 viewProjection{1.f};
  std::vector<StillCall> calls;
  std::unique_ptr<RenderTexture> copy;
  std::size_t copied = 0;  ///< How many of the calls the copy holds.
  /// A copy of the first call alone, which stays the same for as long as the backdrop does, once
  /// the copy has had to be made again: what it is made from then.
  std::unique_ptr<RenderTexture> first;
  /// Where the copy holds only a call's first triangles, as a panel's whose last ones, a button
  /// that pulses, change: the rest are drawn over the copy, as they overlap none of the calls
  /// after it that the copy holds.
  std::optional<Opening> opening;
  std::uint64_t lastUse = 0;
  std::uint64_t version = 0;  ///< Of what the copy holds.

  bool SameView(const Backdrop& other) const {
    return clearedTo == other.clearedTo && size == other.size &&
           viewProjection == other.viewProjection && calls.front() == other.calls.front();
  }
};

/// A draw call that has stayed the same, and a picture of what it draws over nothing, the size of
/// the box of pixels it covers.
struct GlDevice::Layer {
  StillCall call;  ///< As it was last drawn.
  Mat4 viewProjection{1.f};
  glm::ivec2 viewSize{0};
  /// The call's first triangles that have stayed the same, which the picture holds once made.
  std::uint32_t triangles = 0;
  int framesSame = 0;  ///< How many frames in a row they have been the same before.
  glm::ivec4 box{0};   ///< In the view's pixels, as x, y, width and height.
  /// Whether the call has moved by whole pixels, which lets its picture hold all of it.
  bool moves = false;
  /// How far its corners lay from the picture's in the last frame, in pixels, and for how many
  /// frames they have lain there since they moved.
  Vec2 lastMoved{0};
  int framesAtRest = 0;
  std::unique_ptr<RenderTexture> picture;
  /// The largest box of the picture's pixels that are all opaque, which are copied, not blended.
  glm::ivec4 opaque{0};
  std::uint64_t lastUse = 0;
};

/// The first draw calls of a view drawn over a backdrop's copy without clearing it, the first of
/// them writing depth, as a room's walls over the sky, for as long as each gives the same pixels,
/// and a copy of the view once they have.
struct GlDevice::DepthBackdrop {
  std::uint64_t under = 0;  ///< The version of the backdrop's copy that they are drawn over.
  glm::ivec4 viewport{0};
  Mat4 viewProjection{1.f};
  std::vector<StillCall> calls;
  std::unique_ptr<RenderTexture> copy;
  std::size_t copied = 0;  ///< How many of the calls the copy holds.
  /// The triangles of the calls of the copy that write depth, to draw their depth again from.
  DrawList depth;
  std::vector<DrawList::Batch> depthCalls;
  std::uint64_t lastUse = 0;
};

}  // namespace engine
