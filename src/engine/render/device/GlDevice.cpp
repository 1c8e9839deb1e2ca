#include "engine/render/device/GlDevice.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <numeric>

#include "engine/core/CodePages.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

using Step = DrawList::Step;
using Batch = DrawList::Batch;

// The stencil buffer's top bit is the sprite mask; the rest counts nested masks.
constexpr GLuint kSpriteMaskBit = 0x80;
constexpr GLuint kMaskDepthBits = 0x7f;
/// Smaller levels would mix neighbours in an atlas.
constexpr GLint kLastMipmapLevel = 3;
/// How far the driver's level of detail may stray from the exact one, which it works out with an
/// approximate logarithm from the slopes of each block of four pixels.
constexpr float kLevelSlack = 0.15f;
/// How many rows of a page go to the driver at a time: an even number, so that each strip
/// halves on its own.
constexpr int kStripRows = 64;

GlDevice* currentDevice = nullptr;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DeclareAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void SetBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Opaque);
  if (mode == BlendMode::Additive) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  if (mode == BlendMode::Multiply) {
    return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Sets a whole uniform, so that nothing is left over from the material before.
void SetNumbers(const GlProgram::Property& uniform, std::span<const float> given) {
  static std::vector<float> values;
  values.assign(4 * uniform.count, 0.f);
  std::copy_n(given.data(), std::min(given.size(), values.size()), values.data());
  switch (uniform.type) {
    case GL_FLOAT:
      return glUniform1fv(uniform.location, uniform.count, values.data());
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, uniform.count, values.data());
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, uniform.count, values.data());
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, uniform.count, values.data());
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(uniform.location, RoundToInt(values[0]));
  }
}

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

/// The one mipmap level that the pixels of a batch read, if they all read the same.
std::optional<int> OnlyLevelRead(const DrawList& list, const DrawList::Batch& batch, Vec2 texels,
                                 Vec2 pixels) {
  const std::optional<glm::ivec2> levels = LevelsRead(list, batch, texels, pixels);
  if (!levels || levels->x != levels->y) return std::nullopt;
  return levels->x;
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

/// The share of a viewport that a backdrop must cover for copying it to beat drawing it.
constexpr float kLeastBackdropShare = 0.25f;
constexpr std::size_t kBackdropsKept = 2;
/// How many uses of other backdrops a backdrop outlasts unused, as the village's sky under the
/// store does, before its copy is let go of: two seconds of one backdrop a frame.
constexpr std::uint64_t kBackdropForgottenAfter = 120;
/// How many calls a backdrop may hold, which bounds the cost of comparing them each frame.
constexpr std::size_t kMostStillCalls = 64;
/// How many frames in a row a call over a backdrop must stay the same before it joins the copy.
constexpr int kSteadyFrames = 8;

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
/// An opaque box of a picture smaller than this hides too little to be worth leaving out.
constexpr int kLeastCoverPixels = 10000;

/// Whether a box of pixels, as x, y, width and height, holds another.
bool Contains(const glm::ivec4& outer, const glm::ivec4& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
         outer.y + outer.w >= inner.y + inner.w;
}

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

/// The box of pixels, as the lowest and the highest corner, that corners in the world cover in a
/// view of `size`, a pixel wider each way; the whole view where one lies behind the eye.
std::pair<Vec2, Vec2> PixelBox(const Mat4& viewProjection, std::span<const Vertex> corners,
                               Vec2 size) {
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vertex& corner : corners) {
    const Vec4 projected = viewProjection * Vec4(corner.position, 1.f);
    if (projected.w <= 1e-6f) return {Vec2(-kInfinity), Vec2(kInfinity)};
    const Vec2 pixel = (Vec2(projected) / projected.w * 0.5f + 0.5f) * size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return {low - 1.f, high + 1.f};
}

// Boxes of whole pixels as the lowest x and y and the highest, past the last pixel; empty where
// the highest is not above the lowest.
bool IsEmpty(const glm::ivec4& box) { return box.x >= box.z || box.y >= box.w; }

bool Holds(const glm::ivec4& outer, const glm::ivec4& inner) {
  return IsEmpty(inner) ||
         (outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w);
}

glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {glm::min(glm::ivec2(a), glm::ivec2(b)),
          glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

glm::ivec4 Intersection(const glm::ivec4& a, const glm::ivec4& b) {
  return {glm::max(glm::ivec2(a), glm::ivec2(b)),
          glm::min(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

/// Whether a clip, from -1 to 1, holds the whole of a view of `size`, as a scroll list's that fills
/// the screen does.
bool ClipsNothing(const Vec4& clip, Vec2 size) {
  const Vec4 pixels(size.x, size.y, size.x, size.y);
  const glm::ivec4 box = glm::round((clip * 0.5f + 0.5f) * pixels);
  return box.x <= 0 && box.y <= 0 && box.z >= size.x && box.w >= size.y;
}

bool Overlap(const glm::ivec4& a, const glm::ivec4& b) {
  return !IsEmpty(a) && !IsEmpty(b) && a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

bool Overlap(const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b) {
  return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y &&
         b.first.y < a.second.y;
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

bool SameBytes(std::span<const Vertex> a, std::span<const Vertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

/// How many whole triangles, corners in the order of the indices, two calls begin with alike.
std::uint32_t SameTriangles(std::span<const Vertex> a, std::span<const Vertex> b) {
  const std::size_t most = std::min(a.size(), b.size()) / 3;
  std::uint32_t same = 0;
  while (same < most && SameBytes(a.subspan(same * 3, 3), b.subspan(same * 3, 3))) ++same;
  return same;
}

}  // namespace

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
    return SamePaint(other) && SameBytes(corners, other.corners);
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
  std::vector<Batch> depthCalls;
  std::uint64_t lastUse = 0;
};

GlDevice* GlDevice::Current() { return currentDevice; }

GlDevice::GlDevice() {
  currentDevice = this;
  std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _isSoftware = driver.find("pipe") != std::string_view::npos;
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute(3, 4, GL_FLOAT, offsetof(Vertex, extra));
  glGenSamplers(std::size(_levelSamplers), _levelSamplers);
  for (int level = 0; level <= kLastMipmapLevel; ++level) {
    for (const bool repeats : {false, true}) {
      const GLuint sampler = _levelSamplers[level * 2 + repeats];
      // Without levels, the first is read with no level worked out at all.
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                          level ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, level);
      glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, level);
      const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);
  // The driver's start-up has just run its shader compiler's initialisers, spread over all of its
  // code, as the program's own start-up ran every class's registration; what is drawn from here on
  // runs a part of either.
  CodePages::HandBack();
}

GlDevice::~GlDevice() {
  while (!_textures.empty()) Release(*_textures.begin()->first);
  glDeleteSamplers(std::size(_levelSamplers), _levelSamplers);
  glDeleteBuffers(2, _buffers);
  glDeleteVertexArrays(1, &_vertexArray);
  currentDevice = nullptr;
}

void GlDevice::SetTarget(const RenderTexture* target, const Rect& viewport) {
  if (target != _target) {
    ApplyClear();
    // The depth still to be drawn is the old target's.
    if (_depthPending) ClearDepthOver(_depthWritten);
    _depthPending = false;
  }
  _target = target;
  _clearedTo.reset();
  if (target) target->Changed();
  glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferOf(*target) : 0);
  _viewport = glm::round(Vec4(viewport.x, viewport.y, viewport.width, viewport.height));
  glViewport(_viewport.x, _viewport.y, _viewport.z, _viewport.w);
}

// A clear waits for what comes next: a later one of a larger area replaces it, and a backdrop that
// is copied over all of it makes it needless.
void GlDevice::ClearColor(Color color) {
  _under.reset();
  if (_clear && !Contains(_viewport, _clear->box)) ApplyClear();
  _clear = {_viewport, color};
  _clearedTo = color;
}

void GlDevice::ApplyClear() {
  if (!_clear) return;
  const auto [box, color] = *std::exchange(_clear, std::nullopt);
  if (_under && _under->target == _target) _under.reset();
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.z, box.w);
  glColorMask(true, true, true, true);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepth() {
  _depthInUse = false;
  _depthPending = false;
}

void GlDevice::Submit(const DrawList& list, float time, std::size_t first) {
  if (list.Batches().size() <= first) return;
  Upload(list);
  _stencilInUse = false;
  std::span<const Batch> batches = std::span(list.Batches()).subspan(first);
  // A picture laid over all that came before it is copied rather than drawn; the view then holds
  // it, and is no longer clear under what follows.
  if (CopyPicture(list, batches.front(), first > 0 || list.LastCover() == 0)) {
    batches = batches.subspan(1);
    _clearedTo.reset();
  } else if (first > 0) {
    // What is left out lies under the first call, and so does any clear of the view still to be
    // done.
    if (_clear && Contains(_viewport, _clear->box)) _clear.reset();
    if (!_clearedTo) _clearedTo = Color::Clear();
  }
  if (_clearedTo) {
    batches = batches.subspan(CopyBackdrop(list, batches, time));
  } else if (first == 0) {
    batches = batches.subspan(CopyDepthBackdrop(list, batches, time));
  }
  _clearedTo.reset();
  const std::size_t hiddenUpTo = HiddenUpTo(list);
  for (const Batch& batch : batches) {
    _hiding = static_cast<std::size_t>(&batch - list.Batches().data()) < hiddenUpTo;
    Draw(list, batch, time);
    _hiding = false;
  }
}

void GlDevice::Draw(const DrawList& list, const Batch& batch, float time) {
  ApplyClear();
  if (_under && _under->target == _target) _under.reset();
  const auto& [state, firstIndex, indexCount] = batch;
  if (state.step == Step::ClearSpriteMask) return ClearStencil(kSpriteMaskBit);
  // What a picture holds is laid from it, and the rest drawn over it.
  const std::uint32_t laid = DrawFromLayer(list, batch, time);
  if (laid == indexCount) return;
  const Batch rest{state, firstIndex + laid, indexCount - laid};
  const Material& material = MaterialOf(state);
  const Texture& texture = TextureOf(state, material);
  const bool shown = state.step == Step::Draw;
  // Depth is made ready where the call meets it before the call's own state is set, as drawing
  // again the depth that a backdrop's copy stands for sets its own.
  if (shown && material.depthWrite && !_depthOnlyIn) {
    const glm::ivec4 box = PixelsOf(list, rest.firstIndex, rest.indexCount);
    ClearDepthOver(box);
    _depthWritten = Union(_depthWritten, box);
  } else if (shown && _depthPending && material.depthTest) {
    ForEachDepthRun(list, rest,
                    [&](std::uint32_t, std::uint32_t, bool tested, const glm::ivec4& box) {
                      if (tested) ClearDepthOver(box);
                    });
  }
  const float cutoff = std::max(state.alphaCutoff, material.alphaCutoff);
  // A dimming of the screen is a plain colour over the whole of it.
  const GlProgram& program =
      ProgramOf(material.shader.get(), cutoff > 0, &texture == Texture::White().get());
  glUseProgram(program.handle);
  glUniformMatrix4fv(program.viewProjection, 1, false, &list.ViewProjection()[0].x);
  glUniform1f(program.time, time);
  glUniform1f(program.cutoff, cutoff);
  glUniform2f(program.texelSize, 1.f / texture.Width(), 1.f / texture.Height());
  glUniform2f(program.screenSize, _viewport.z, _viewport.w);
  ApplyProperties(program, material);
  const bool mayBeHalved = texture._needsUpload || texture._firstLevel > 0;
  Bind(texture, 0, !mayBeHalved || ReadsLargestLevel(list, rest, texture, material));
  ApplyStencil(state);
  ApplyBlendAndDepth(state, material);
  ApplyClip(state.clip);
  if (shown && !material.depthWrite && _depthInUse && material.depthTest) {
    return DrawOverDepth(list, rest, texture, material);
  }
  DrawWithSamplers(list, rest, texture, material);
}

glm::ivec4 GlDevice::PixelsOf(const DrawList& list, std::uint32_t firstIndex,
                              std::uint32_t indexCount) const {
  const Vec2 size(_viewport.z, _viewport.w);
  Vec2 low(kInfinity), high(-kInfinity);
  for (std::uint32_t at = firstIndex; at != firstIndex + indexCount; ++at) {
    const Vec4 projected =
        list.ViewProjection() * Vec4(list.Vertices()[list.Indices()[at]].position, 1.f);
    if (projected.w <= 1e-6f) {
      return {_viewport.x, _viewport.y, _viewport.x + _viewport.z, _viewport.y + _viewport.w};
    }
    const Vec2 pixel = (Vec2(projected) / projected.w * 0.5f + 0.5f) * size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  // A pixel wider each way, and within the view.
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low - 1.f)), glm::ivec2(0),
                                     glm::ivec2(_viewport.z, _viewport.w));
  const glm::ivec2 to =
      glm::clamp(glm::ivec2(glm::ceil(high + 1.f)), from, glm::ivec2(_viewport.z, _viewport.w));
  const glm::ivec2 origin(_viewport);
  return {origin + from, origin + to};
}

// Only what depth was written over is ever tested against it, so the rest of the buffer is left
// as it is: clearing it all, which keeps each pixel's stencil bits, cost a software driver more
// than the masks that write depth and the pieces tested against them together.
void GlDevice::ClearDepthOver(const glm::ivec4& box) {
  if (box.x >= box.z || box.y >= box.w) return;
  if (_depthInUse && Holds(_depthCleared, box)) return;
  GiveTargetDepth();
  const glm::ivec4 old = _depthInUse ? _depthCleared : glm::ivec4(0);
  const glm::ivec4 grown = Union(old, box);
  glDepthMask(GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  // Depth that a backdrop's copy stands for is drawn again where it is cleared, and so where a
  // call meets it.
  const auto clear = [&](const glm::ivec4& part) {
    if (part.x >= part.z || part.y >= part.w) return;
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glScissor(part.x, part.y, part.z - part.x, part.w - part.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (_depthPending) RestoreDepth(part);
  };
  if (old.x >= old.z || old.y >= old.w) {
    if (!_depthPending) _depthWritten = glm::ivec4(0);
    clear(grown);
  } else {
    // The cleared box grows by the bands below and above it, and on its left and right.
    clear({grown.x, grown.y, grown.z, old.y});
    clear({grown.x, old.w, grown.z, grown.w});
    clear({grown.x, old.y, old.x, old.w});
    clear({old.z, old.y, grown.z, old.w});
  }
  _depthCleared = grown;
  _depthInUse = true;
}

// Where nothing has written depth, every test against it passes, as it would against the cleared
// value: the triangles that lie apart from what wrote it are drawn untested, which a software
// driver does at less cost, and those over it tested, in runs of the call's order.
void GlDevice::ForEachDepthRun(
    const DrawList& list, const Batch& batch,
    const std::function<void(std::uint32_t, std::uint32_t, bool, const glm::ivec4&)>& run) const {
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  std::uint32_t runStart = batch.firstIndex;
  bool runTested = false;
  glm::ivec4 runBox(0);
  for (std::uint32_t at = batch.firstIndex; at + 3 <= end; at += 3) {
    const glm::ivec4 box = PixelsOf(list, at, 3);
    const bool tested = Overlap(box, _depthWritten);
    if (at != runStart && tested != runTested) {
      run(runStart, at, runTested, runBox);
      runStart = at;
      runBox = glm::ivec4(0);
    }
    runTested = tested;
    if (tested) runBox = Union(runBox, box);
  }
  if (end != runStart) run(runStart, end, runTested, runBox);
}

void GlDevice::DrawOverDepth(const DrawList& list, const Batch& batch, const Texture& texture,
                             const Material& material) {
  ForEachDepthRun(list, batch,
                  [&](std::uint32_t from, std::uint32_t upTo, bool tested, const glm::ivec4& box) {
                    if (tested) {
                      ClearDepthOver(box);
                      glDepthMask(GL_FALSE);
                      ApplyClip(batch.state.clip);
                    }
                    Switch(GL_DEPTH_TEST, tested);
                    DrawWithSamplers(list, {batch.state, from, upTo - from}, texture, material);
                  });
}

bool GlDevice::ReadsLargestLevel(const DrawList& list, const Batch& batch, const Texture& texture,
                                 const Material& material) const {
  const bool plain = !material.shader || material.shader->source.empty();
  if (!_isSoftware || !plain || texture.filterMode != FilterMode::Mipmapped) return true;
  const Vec2 texels = texture.Size() * Vec2(material.GetVector("_MainTex_ST"));
  const std::optional<glm::ivec2> levels =
      LevelsRead(list, batch, texels, Vec2(_viewport.z, _viewport.w));
  return !levels || levels->x == 0;
}

const Material& GlDevice::MaterialOf(const DrawList::State& state) {
  return state.paint.material ? *state.paint.material : *Material::Default();
}

const Texture& GlDevice::TextureOf(const DrawList::State& state, const Material& material) {
  if (state.paint.texture) return *state.paint.texture;
  const Texture* texture = material.GetTexture("_MainTex").get();
  return texture ? *texture : *Texture::White();
}

std::optional<GlDevice::StillCall> GlDevice::Record(const DrawList& list, const Batch& batch,
                                                    bool withDepth) {
  const DrawList::State& state = batch.state;
  const Material& material = MaterialOf(state);
  const Texture& texture = TextureOf(state, material);
  // A shader gives the same pixels at every moment unless it reads the time, or where on the
  // target it draws, which a copy or a picture of a part of the view moves.
  const GlProgram& program = ProgramOf(material.shader.get(), false);
  const bool placeless =
      !material.shader || (program.time < 0 && program.screenSize < 0 &&
                           material.shader->source.find("gl_FragCoord") == std::string::npos);
  const bool still = state.step == Step::Draw && state.maskDepth == 0 &&
                     state.spriteMask == SpriteMaskInteraction::None &&
                     (withDepth || !material.depthWrite) && placeless && &texture != _target;
  if (!still) return std::nullopt;
  StillCall call{.state = state, .texture = &texture, .textureVersion = texture._version};
  call.properties = {static_cast<float>(material.blend), float(material.colorWrite),
                     float(material.cullBack),           material.alphaCutoff,
                     float(material.depthWrite),         float(material.depthTest)};
  for (const GlProgram::Property& uniform : program.properties) {
    if (uniform.type == GL_SAMPLER_2D) {
      const std::shared_ptr<Texture> other = material.GetTexture(uniform.name);
      if (other.get() == _target) return std::nullopt;
      call.textures.emplace_back(other.get(), other ? other->_version : 0);
      continue;
    }
    const std::span<const float> numbers = material.GetNumbers(uniform.name);
    call.properties.insert(call.properties.end(), numbers.begin(), numbers.end());
  }
  call.corners.reserve(batch.indexCount);
  for (std::uint32_t index = batch.firstIndex; index != batch.firstIndex + batch.indexCount;
       ++index) {
    call.corners.push_back(list.Vertices()[list.Indices()[index]]);
  }
  return call;
}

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

// Most of a software driver's time goes to filling pixels, and the backdrop of a view covers them
// all. A still one, drawn first over a plain colour, gives the same pixels frame after frame, so
// they are copied instead, which costs a fraction; so do the calls drawn over it that stay the same
// too, up to the first that changes. A texture tells when its pixels change, and a shader that
// reads neither the time nor where it draws is the same at every moment.
std::size_t GlDevice::CopyBackdrop(const DrawList& list, std::span<const Batch> batches,
                                   float time) {
  if (!_isSoftware || _depthInUse) return 0;
  Backdrop seen{.clearedTo = *_clearedTo,
                .size = {_viewport.z, _viewport.w},
                .viewProjection = list.ViewProjection()};
  for (const Batch& batch : batches.first(std::min(batches.size(), kMostStillCalls))) {
    std::optional<StillCall> call = Record(list, batch);
    if (!call) break;
    seen.calls.push_back(std::move(*call));
  }
  // A backdrop is a picture from a file or one known to be opaque, which few views start with, so
  // that the views that do keep their copies.
  if (seen.calls.empty() ||
      !(!seen.calls.front().texture->_file.empty() || seen.calls.front().texture->opaque)) {
    return 0;
  }
  Vec2 low(1), high(-1);
  for (const Vertex& corner : seen.calls.front().corners) {
    const Vec4 projected = list.ViewProjection() * Vec4(corner.position, 1.f);
    if (projected.w <= 1e-6f) return 0;
    const Vec2 point = glm::clamp(Vec2(projected) / projected.w, Vec2(-1), Vec2(1));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 covered = glm::max(high - low, Vec2(0)) / 2.f;
  if (covered.x * covered.y < kLeastBackdropShare) return 0;

  seen.lastUse = ++_backdropUses;
  // Their copies are render textures, whose release would look through the backdrops again.
  const bool forgetting = std::exchange(_forgetting, true);
  std::erase_if(_backdrops, [&](const std::unique_ptr<Backdrop>& kept) {
    return kept->lastUse + kBackdropForgottenAfter < _backdropUses;
  });
  if (_depthBackdrop && !_depthPending &&
      _depthBackdrop->lastUse + kBackdropForgottenAfter < _backdropUses) {
    _depthBackdrop.reset();
  }
  _forgetting = forgetting;
  const auto known = std::ranges::find_if(
      _backdrops, [&](const std::unique_ptr<Backdrop>& kept) { return kept->SameView(seen); });
  if (known == _backdrops.end()) {
    if (_backdrops.size() == kBackdropsKept) {
      std::ranges::min_element(_backdrops, {}, [](const auto& kept) {
        return kept->lastUse;
      })->reset(new Backdrop(std::move(seen)));
    } else {
      _backdrops.push_back(std::make_unique<Backdrop>(std::move(seen)));
    }
    return 0;
  }
  Backdrop& backdrop = **known;
  backdrop.lastUse = seen.lastUse;
  std::size_t same = 0;
  const std::size_t common = std::min(backdrop.calls.size(), seen.calls.size());
  while (same < common && backdrop.calls[same] == seen.calls[same]) ++same;
  // A call whose last triangles change, with the calls after it that stay the same and that those
  // triangles overlap nowhere, can be copied without them, and they are drawn over the copy: drawn
  // before those calls or after, they give the same pixels. How many calls, from the first, the
  // copy may then hold.
  const Vec2 size(_viewport.z, _viewport.w);
  const auto reachWith = [&](const Opening& opening) {
    if (opening.call > same || opening.call >= common) return same;
    const StillCall& before = backdrop.calls[opening.call];
    const StillCall& now = seen.calls[opening.call];
    if (opening.triangles > 0 && (!before.SamePaint(now) ||
                                  SameTriangles(before.corners, now.corners) < opening.triangles)) {
      return same;
    }
    const auto rest = PixelBox(list.ViewProjection(),
                               std::span(now.corners).subspan(opening.triangles * 3), size);
    std::size_t reach = opening.call + 1;
    while (reach < common && backdrop.calls[reach] == seen.calls[reach] &&
           !Overlap(rest, PixelBox(list.ViewProjection(), seen.calls[reach].corners, size))) {
      ++reach;
    }
    return reach;
  };
  // The copy's opening while it holds what it did, or one at the first call that changed. Where
  // the copy's opening changed more triangles, the new one holds none of that call, so that one
  // whose triangles change in turn, as sparkles', does not have the copy made again each frame.
  std::optional<Opening> opening;
  const std::optional<Opening> held = backdrop.opening && backdrop.opening->call < backdrop.copied
                                          ? backdrop.opening
                                          : std::nullopt;
  const bool heldStill = held && reachWith(*held) >= backdrop.copied;
  if (heldStill) {
    opening = held;
  } else if (same > 0 && same < common) {
    const StillCall &before = backdrop.calls[same], &now = seen.calls[same];
    const bool again = held && held->call == same;
    opening = Opening{
        same, before.SamePaint(now) && !again ? SameTriangles(before.corners, now.corners) : 0};
  }
  std::size_t reach = opening ? std::max(same, reachWith(*opening)) : same;
  // An opening is worth it where the copy holds more with it: a call after it, or its first
  // triangles.
  if (opening && (reach <= same || (reach == same + 1 && opening->triangles == 0))) {
    opening.reset();
    reach = same;
  }
  for (std::size_t call = 0; call != reach; ++call) {
    seen.calls[call].framesSame = backdrop.calls[call].framesSame + 1;
  }
  backdrop.calls = std::move(seen.calls);
  // The backdrop is copied once it is seen the same twice; a call over it joins the copy only once
  // it has stayed the same a while, so that one that changes now and then does not have the copy
  // made again each time.
  std::size_t wanted = same > 0;
  while (wanted < reach && backdrop.calls[wanted].framesSame >= kSteadyFrames) ++wanted;
  if (opening && wanted <= opening->call) opening.reset();
  const auto holdsOpening = [](const std::optional<Opening>& kept, std::size_t calls) {
    return kept && kept->call < calls ? kept : std::nullopt;
  };
  // The call of the copy's opening has come to rest, as a button does after its pulse: its last
  // triangles, which overlap none of the calls after it that the copy holds, are drawn onto the
  // copy, which then holds the whole call, as making it again would.
  if (backdrop.copy && heldStill && !opening && same > held->call && backdrop.copied <= reach) {
    const Batch& batch = batches[held->call];
    const std::uint32_t first = held->triangles * 3;
    const RenderTexture* target = _target;
    const glm::ivec4 viewport = _viewport;
    const std::optional<Clear> clear = std::exchange(_clear, std::nullopt);
    SetTarget(backdrop.copy.get(), Rect::FromMinMax({0, 0}, Vec2(viewport.z, viewport.w)));
    _intoCopy = true;
    if (first < batch.indexCount) {
      Draw(list, {batch.state, batch.firstIndex + first, batch.indexCount - first}, time);
    }
    _intoCopy = false;
    SetTarget(target, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.z), static_cast<float>(viewport.w)});
    _clear = clear;
    backdrop.opening.reset();
    backdrop.version = ++_copyVersions;
  }
  // What the copy holds is still right: the same calls, and the same opening in them.
  const bool copyHolds =
      backdrop.copy && backdrop.copied <= reach &&
      holdsOpening(backdrop.opening, backdrop.copied) == holdsOpening(opening, backdrop.copied);
  // A call that the copy holds has changed, and it is made anew; or more have stayed the same since
  // it was made, and they are drawn onto it, which gives what drawing them all in turn would.
  if (wanted > 0 && (!copyHolds || backdrop.copied < wanted)) {
    std::size_t drawn = copyHolds ? backdrop.copied : 0;
    const bool again = backdrop.copy && backdrop.copied > 0;
    const RenderTexture* target = _target;
    const glm::ivec4 viewport = _viewport;
    const std::optional<Clear> clear = std::exchange(_clear, std::nullopt);
    const auto newCopy = [&] {
      auto copy = std::make_unique<RenderTexture>(viewport.z, viewport.w);
      // What it holds writes neither depth nor a mask.
      FramebufferOf(*copy);
      return copy;
    };
    if (!backdrop.copy) backdrop.copy = newCopy();
    const auto copyInto = [&](const RenderTexture& from, const RenderTexture& to) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(from));
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(to));
      ApplyClip(std::nullopt);
      glColorMask(true, true, true, true);
      glBlitFramebuffer(0, 0, viewport.z, viewport.w, 0, 0, viewport.z, viewport.w,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(*backdrop.copy));
    };
    SetTarget(backdrop.copy.get(), Rect::FromMinMax({0, 0}, Vec2(viewport.z, viewport.w)));
    if (drawn == 0 && backdrop.first) {
      copyInto(*backdrop.first, *backdrop.copy);
      drawn = 1;
    }
    if (drawn == 0) ClearColor(backdrop.clearedTo);
    _intoCopy = true;
    for (std::size_t call = drawn; call != wanted; ++call) {
      const Batch& batch = batches[call];
      if (!opening || opening->call != call) {
        Draw(list, batch, time);
      } else if (opening->triangles > 0) {
        Draw(list, {batch.state, batch.firstIndex, opening->triangles * 3}, time);
      }
      if (call == 0 && again) {
        backdrop.first = newCopy();
        copyInto(*backdrop.copy, *backdrop.first);
      }
    }
    _intoCopy = false;
    SetTarget(target, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.z), static_cast<float>(viewport.w)});
    _clear = clear;
    backdrop.copied = wanted;
    backdrop.opening = holdsOpening(opening, wanted);
    backdrop.version = ++_copyVersions;
  } else if (!copyHolds) {
    backdrop.copied = 0;
  }
  if (backdrop.copied == 0) return 0;
  // The copy covers the view, and so whatever clear of it is still to be done.
  _clear.reset();
  const GLuint source = FramebufferOf(*backdrop.copy);
  const GLuint destination = _target ? FramebufferOf(*_target) : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  ApplyClip(std::nullopt);
  glColorMask(true, true, true, true);
  glBlitFramebuffer(0, 0, _viewport.z, _viewport.w, _viewport.x, _viewport.y,
                    _viewport.x + _viewport.z, _viewport.y + _viewport.w, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  if (const auto open = holdsOpening(backdrop.opening, backdrop.copied)) {
    const Batch& batch = batches[open->call];
    const std::uint32_t first = open->triangles * 3;
    if (first < batch.indexCount) {
      Draw(list, {batch.state, batch.firstIndex + first, batch.indexCount - first}, time);
    }
  } else if (backdrop.copied == batches.size()) {
    _under = Under{_target, _viewport, backdrop.version};
  }
  return backdrop.copied;
}

// A view that goes on over a still backdrop without clearing it, as the village's room over its
// sky, starts with a model that writes depth and fills most of the view, at many times the cost of
// a copy. While the backdrop's copy and the calls over it stay the same, the view's pixels are
// copied instead, and the depth that those calls wrote is drawn again, without colour, only where
// a later call meets it: the same depth, so that what is drawn after them looks as it would.
std::size_t GlDevice::CopyDepthBackdrop(const DrawList& list, std::span<const Batch> batches,
                                        float time) {
  if (!_isSoftware || _depthInUse || !_under || _under->target != _target ||
      _under->viewport != _viewport) {
    return 0;
  }
  DepthBackdrop seen{
      .under = _under->version, .viewport = _viewport, .viewProjection = list.ViewProjection()};
  for (const Batch& batch : batches.first(std::min(batches.size(), kMostStillCalls))) {
    std::optional<StillCall> call = Record(list, batch, true);
    if (!call) break;
    seen.calls.push_back(std::move(*call));
  }
  if (seen.calls.empty() || !MaterialOf(seen.calls.front().state).depthWrite) return 0;
  seen.lastUse = _backdropUses;
  DepthBackdrop* kept = _depthBackdrop.get();
  if (!kept || kept->under != seen.under || kept->viewport != seen.viewport ||
      kept->viewProjection != seen.viewProjection || !(kept->calls.front() == seen.calls.front())) {
    _depthBackdrop = std::make_unique<DepthBackdrop>(std::move(seen));
    return 0;
  }
  DepthBackdrop& backdrop = *kept;
  backdrop.lastUse = seen.lastUse;
  std::size_t same = 0;
  const std::size_t common = std::min(backdrop.calls.size(), seen.calls.size());
  while (same < common && backdrop.calls[same] == seen.calls[same]) ++same;
  for (std::size_t call = 0; call != same; ++call) {
    seen.calls[call].framesSame = backdrop.calls[call].framesSame + 1;
  }
  backdrop.calls = std::move(seen.calls);
  // As over a backdrop cleared to a colour: copied once seen the same twice, and a call after the
  // first only once it has stayed the same a while.
  std::size_t wanted = same > 0;
  while (wanted < same && backdrop.calls[wanted].framesSame >= kSteadyFrames) ++wanted;
  if (wanted == 0) {
    backdrop.copy.reset();
    backdrop.copied = 0;
    return 0;
  }
  if (!backdrop.copy || backdrop.copied != wanted) {
    // Made from what this frame draws, which nothing may leave out.
    backdrop.copied = 0;
    if (HiddenUpTo(list) > 0) return 0;
    for (std::size_t call = 0; call != wanted; ++call) Draw(list, batches[call], time);
    if (!backdrop.copy) {
      backdrop.copy = std::make_unique<RenderTexture>(_viewport.z, _viewport.w);
      FramebufferOf(*backdrop.copy);
    }
    const GLuint target = _target ? FramebufferOf(*_target) : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(*backdrop.copy));
    ApplyClip(std::nullopt);
    glBlitFramebuffer(_viewport.x, _viewport.y, _viewport.x + _viewport.z,
                      _viewport.y + _viewport.w, 0, 0, _viewport.z, _viewport.w,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    backdrop.copied = wanted;
    // The triangles to draw their depth again from.
    backdrop.depth.Reset(list.ViewProjection());
    backdrop.depthCalls.clear();
    for (std::size_t call = 0; call != wanted; ++call) {
      const StillCall& still = backdrop.calls[call];
      if (!MaterialOf(still.state).depthWrite) continue;
      const auto first = static_cast<std::uint32_t>(backdrop.depth.Indices().size());
      std::vector<std::uint32_t> order(still.corners.size());
      std::iota(order.begin(), order.end(), 0u);
      backdrop.depth.AddTriangles(still.state.paint, still.corners, order);
      const auto last = static_cast<std::uint32_t>(backdrop.depth.Indices().size());
      backdrop.depthCalls.push_back({still.state, first, last - first});
    }
    return wanted;
  }
  const GLuint destination = _target ? FramebufferOf(*_target) : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(*backdrop.copy));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  ApplyClip(std::nullopt);
  glColorMask(true, true, true, true);
  glBlitFramebuffer(0, 0, _viewport.z, _viewport.w, _viewport.x, _viewport.y,
                    _viewport.x + _viewport.z, _viewport.y + _viewport.w, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  _under.reset();
  // Depth is in use over what the calls wrote, and cleared nowhere yet.
  _depthInUse = true;
  _depthCleared = glm::ivec4(0);
  _depthWritten = glm::ivec4(0);
  for (const Batch& call : backdrop.depthCalls) {
    _depthWritten =
        Union(_depthWritten, PixelsOf(backdrop.depth, call.firstIndex, call.indexCount));
  }
  _depthPending = true;
  return backdrop.copied;
}

void GlDevice::RestoreDepth(const glm::ivec4& box) {
  const DrawList* uploaded = _uploaded;
  _depthPending = false;
  _depthOnlyIn = box;
  Upload(_depthBackdrop->depth);
  for (const Batch& call : _depthBackdrop->depthCalls) Draw(_depthBackdrop->depth, call, 0);
  _depthOnlyIn.reset();
  _depthPending = true;
  if (uploaded) Upload(*uploaded);
}

// A picture that the game draws into, as frost that grows over a still of the screen, changes
// from frame to frame, so it never makes a backdrop that stays. Laid pixel for pixel over the whole
// view, opaque, untinted and read at the nearest texel, it gives its own texels, which a copy of
// memory gives at a fraction of the cost of drawing them.
bool GlDevice::CopyPicture(const DrawList& list, const Batch& batch, bool covers) {
  const DrawList::State& state = batch.state;
  const Texture* texture = state.paint.texture;
  const glm::ivec2 size(_viewport.z, _viewport.w);
  if (!_isSoftware || !covers || state.paint.material || !texture || !texture->_framebuffer ||
      texture == _target || texture->filterMode != FilterMode::Point ||
      texture->PixelSize() != size || batch.indexCount != 6) {
    return false;
  }
  for (std::uint32_t corner = 0; corner != 6; ++corner) {
    const Vertex& vertex = list.Vertices()[list.Indices()[batch.firstIndex + corner]];
    if (vertex.color != glm::u8vec4(255)) return false;
    // Each pixel's centre reads the texel under it.
    const Vec2 at = Vec2(list.ViewProjection() * Vec4(vertex.position, 1.f)) * 0.5f + 0.5f;
    if (glm::any(glm::greaterThan(glm::abs(at - vertex.uv) * Vec2(size), Vec2(0.05f)))) {
      return false;
    }
  }
  if (_clear && Contains(_viewport, _clear->box)) _clear.reset();
  ApplyClear();
  _under.reset();
  const GLuint destination = _target ? FramebufferOf(*_target) : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, texture->_framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  ApplyClip(std::nullopt);
  glColorMask(true, true, true, true);
  glBlitFramebuffer(0, 0, size.x, size.y, _viewport.x, _viewport.y, _viewport.x + size.x,
                    _viewport.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  return true;
}

void GlDevice::CopyViewportTo(const RenderTexture& copy) {
  copy.Changed();
  _clearedTo.reset();
  ApplyClear();
  GLint source = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(copy));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  ApplyClip(std::nullopt);
  glBlitFramebuffer(_viewport.x, _viewport.y, _viewport.x + _viewport.z, _viewport.y + _viewport.w,
                    0, 0, copy.Width(), copy.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, source);
}

Bitmap GlDevice::ReadPixels(const RenderTexture& texture) {
  ApplyClear();
  Bitmap bitmap = Bitmap::Blank(texture.Width(), texture.Height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  return bitmap;
}

void GlDevice::Flush() { ApplyClear(); }

void GlDevice::Finish() {
  ApplyClear();
  glFinish();
}

const GlProgram& GlDevice::ProgramOf(const Shader* shader, bool cutsOut, bool untextured) {
  static const Shader plain;
  if (!shader) shader = &plain;
  return _programs
      .try_emplace({shader->name, cutsOut, untextured}, shader->name, shader->source, cutsOut,
                   untextured)
      .first->second;
}

void GlDevice::Release(const Texture& texture) {
  if (_under && _under->target == &texture) _under.reset();
  if (&texture == _target) {
    _clear.reset();
    _target = nullptr;
  }
  if (!_textures.erase(&texture)) return;
  // A backdrop's copy that starts with the texture, or a layer's picture of a call of it, can never
  // be the same again. Letting go of them releases their own pictures, which start nothing.
  if (!_forgetting) {
    _forgetting = true;
    std::erase_if(_backdrops, [&](const std::unique_ptr<Backdrop>& kept) {
      return kept->calls.front().texture == &texture;
    });
    std::erase_if(_layers, [&](const std::unique_ptr<Layer>& kept) {
      return kept->call.texture == &texture;
    });
    if (_depthBackdrop && std::ranges::any_of(_depthBackdrop->calls, [&](const StillCall& call) {
          return call.texture == &texture;
        })) {
      // What its copy stands for is drawn first, while the texture is still there.
      if (_depthPending) ClearDepthOver(_depthWritten);
      _depthPending = false;
      _depthBackdrop.reset();
    }
    _forgetting = false;
  }
  glDeleteFramebuffers(1, &texture._framebuffer);
  glDeleteRenderbuffers(1, &texture._depthBuffer);
  glDeleteTextures(1, &texture._handle);
  texture._handle = texture._framebuffer = texture._depthBuffer = 0;
  texture._needsUpload = true;
  texture._firstLevel = 0;
}

void GlDevice::Upload(const DrawList& list) {
  _uploaded = &list;
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size() * sizeof(Vertex), list.Vertices().data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size() * sizeof(std::uint32_t),
               list.Indices().data(), GL_STREAM_DRAW);
}

void GlDevice::ApplyClip(const std::optional<Vec4>& clip) {
  Switch(GL_SCISSOR_TEST, clip.has_value() || _depthOnlyIn);
  glm::ivec4 box = _depthOnlyIn ? *_depthOnlyIn : glm::ivec4(0);
  if (clip) {
    const Vec4 size(_viewport.z, _viewport.w, _viewport.z, _viewport.w);
    const glm::ivec4 within = glm::round((*clip * 0.5f + 0.5f) * size);
    const glm::ivec4 clipped =
        glm::ivec4(_viewport.x, _viewport.y, _viewport.x, _viewport.y) + within;
    box = _depthOnlyIn ? Intersection(box, clipped) : clipped;
  }
  if (!clip && !_depthOnlyIn) return;
  glScissor(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
}

void GlDevice::ApplyStencil(const DrawList::State& state) {
  const bool maskedBySprites = state.spriteMask != SpriteMaskInteraction::None;
  const bool needed = state.step != Step::Draw || state.maskDepth > 0 || maskedBySprites;
  Switch(GL_STENCIL_TEST, needed);
  if (!needed) return;
  GiveTargetDepth();
  if (!_stencilInUse) ClearStencil(kMaskDepthBits);
  if (state.step == Step::WriteSpriteMask) {
    glStencilMask(kSpriteMaskBit);
    glStencilFunc(GL_ALWAYS, kSpriteMaskBit, kSpriteMaskBit);
    return glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
  const bool inside = state.spriteMask == SpriteMaskInteraction::VisibleInsideMask;
  glStencilMask(kMaskDepthBits);
  glStencilFunc(GL_EQUAL, state.maskDepth | (inside ? kSpriteMaskBit : 0),
                kMaskDepthBits | (maskedBySprites ? kSpriteMaskBit : 0));
  const GLenum change = state.step == Step::PushMask ? GL_INCR : GL_DECR;
  glStencilOp(GL_KEEP, GL_KEEP, state.step == Step::Draw ? GL_KEEP : change);
}

void GlDevice::ClearStencil(unsigned bits) {
  ApplyClip(std::nullopt);
  glStencilMask(_stencilInUse ? bits : 0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
  _stencilInUse = true;
}

// The depth buffer is left alone until something writes to it, which most flat views never do.
void GlDevice::ApplyBlendAndDepth(const DrawList::State& state, const Material& material) {
  const bool shown = state.step == Step::Draw;
  const bool writesDepth = shown && material.depthWrite;
  const bool testsDepth = writesDepth || (shown && _depthInUse && material.depthTest);
  if (testsDepth) GiveTargetDepth();
  glDepthMask(writesDepth);
  Switch(GL_DEPTH_TEST, testsDepth);
  glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
  Switch(GL_CULL_FACE, material.cullBack);
  const bool writesColor = shown && material.colorWrite && !_depthOnlyIn;
  glColorMask(writesColor, writesColor, writesColor, writesColor);
  SetBlend(material.blend);
}

void GlDevice::ApplyProperties(const GlProgram& program, const Material& material) {
  int unit = 0;
  for (const GlProgram::Property& uniform : program.properties) {
    if (uniform.type != GL_SAMPLER_2D) {
      SetNumbers(uniform, material.GetNumbers(uniform.name));
      continue;
    }
    const std::shared_ptr<Texture> texture = material.GetTexture(uniform.name);
    Bind(texture ? *texture : *Texture::White(), ++unit);
    glUniform1i(uniform.location, unit);
  }
}

void GlDevice::Bind(const Texture& texture, int unit, bool readsLargest) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (readsLargest && texture._firstLevel > 0) {
    // The levels held go before the whole texture comes, rather than beside it.
    glDeleteTextures(1, &texture._handle);
    texture._handle = 0;
    texture._needsUpload = true;
  }
  if (!texture._handle) Create(texture);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  if (!texture._needsUpload) return;
  const glm::ivec2 size = texture.PixelSize();
  const bool mipmapped = texture.filterMode == FilterMode::Mipmapped;
  const bool halved = !readsLargest && mipmapped && size.x % 2 == 0 && size.y % 2 == 0;
  const int first = halved ? 1 : 0;
  const bool isColor = texture._pixels.IsEmpty() || texture._pixels.format == PixelFormat::Rgba8;
  const GLenum format = isColor ? GL_RGBA : GL_RED;
  glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, size.x >> first, size.y >> first, 0,
               format, GL_UNSIGNED_BYTE, nullptr);
  // A page is read and sent a strip at a time, so that its pixels are never held whole beside
  // what the driver makes of them.
  texture.ReadInStrips(kStripRows, [&](int row, const Bitmap& strip) {
    const Bitmap half = halved ? strip.Halved() : Bitmap{};
    const Bitmap& sent = halved ? half : strip;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row >> first, sent.width, sent.height, format,
                    GL_UNSIGNED_BYTE, sent.bytes.data());
  });
  texture._firstLevel = first;
  if (mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel - first);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  std::size_t bytes = 0;
  for (int level = first; level <= (mipmapped ? kLastMipmapLevel : first); ++level) {
    bytes += static_cast<std::size_t>(std::max(size.x >> level, 1)) * std::max(size.y >> level, 1) *
             (isColor ? 4 : 1);
  }
  _textures[&texture] = bytes;
  texture._needsUpload = false;
  if (!texture._file.empty()) texture._pixels = {};
}

std::size_t GlDevice::TextureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, held] : _textures) {
    bytes += held + (texture->_depthBuffer ? 4u * texture->Width() * texture->Height() : 0u);
  }
  return bytes;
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
  // Runs of the triangles that read the same level, with the pixels that they cover.
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    GLuint sampler = 0;
    float pixels = 0;
  };
  std::vector<Run> runs;
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  for (std::uint32_t at = batch.firstIndex; at + 3 <= end; at += 3) {
    const DrawList::Batch triangle{batch.state, at, 3};
    const GLuint sampler = samplerOf(OnlyLevelRead(list, triangle, texels, pixels));
    if (runs.empty() || sampler != runs.back().sampler) runs.push_back({at, 0, sampler, 0});
    runs.back().count += 3;
    runs.back().pixels += PixelsCovered(list, list.Indices().data() + at, pixels);
  }
  if (runs.empty()) return draw(batch.firstIndex, batch.indexCount, 0);
  runs.back().count = end - runs.back().first;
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
}

void GlDevice::DrawElements(const DrawList& list, const Batch& batch, const Material& material) {
  const auto draw = [&] {
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
  };
  // Only colour is left out where the cover lies: depth and masks stay for what comes after it.
  const bool hides = _hiding && _cover && !_intoLayer && !_intoCopy && _target == _cover->target &&
                     batch.state.step == Step::Draw && !material.depthWrite;
  if (!hides) return draw();
  const glm::ivec4 box = PixelsOf(list, batch.firstIndex, batch.indexCount);
  const glm::ivec4& hidden = _cover->box;
  if (!Overlap(box, hidden)) return draw();
  glm::ivec4 shown = box;
  if (batch.state.clip) {
    const Vec4 size(_viewport.z, _viewport.w, _viewport.z, _viewport.w);
    const glm::ivec4 clip = glm::round((*batch.state.clip * 0.5f + 0.5f) * size);
    const glm::ivec4 origin(_viewport.x, _viewport.y, _viewport.x, _viewport.y);
    shown = Intersection(shown, origin + clip);
  }
  // What lies below the cover, above it, and on its left and right.
  const glm::ivec4 parts[] = {{shown.x, shown.y, shown.z, std::min(shown.w, hidden.y)},
                              {shown.x, std::max(shown.y, hidden.w), shown.z, shown.w},
                              {shown.x, std::max(shown.y, hidden.y), std::min(shown.z, hidden.x),
                               std::min(shown.w, hidden.w)},
                              {std::max(shown.x, hidden.z), std::max(shown.y, hidden.y), shown.z,
                               std::min(shown.w, hidden.w)}};
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& part : parts) {
    if (IsEmpty(part)) continue;
    glScissor(part.x, part.y, part.z - part.x, part.w - part.y);
    draw();
  }
  ApplyClip(batch.state.clip);
}

void GlDevice::FindCover(const RenderTexture* target, std::span<const ScreenView> views) {
  _cover.reset();
  if (!_isSoftware) return;
  std::optional<Cover> best;
  for (std::size_t view = 0; view != views.size(); ++view) {
    const ScreenView& seen = views[view];
    const DrawList& list = *seen.list;
    const glm::ivec4 viewport = glm::round(
        Vec4(seen.viewport.x, seen.viewport.y, seen.viewport.width, seen.viewport.height));
    const Vec2 size(viewport.z, viewport.w);
    const std::span<const Batch> batches = list.Batches();
    for (std::size_t at = seen.first; at < batches.size(); ++at) {
      const Batch& batch = batches[at];
      const Material& material = MaterialOf(batch.state);
      // Depth written before it in its view could hide a part of it.
      if (material.depthWrite || !seen.depthCleared) break;
      const DrawList::State& state = batch.state;
      if (state.step != Step::Draw || state.maskDepth > 0 ||
          state.spriteMask != SpriteMaskInteraction::None ||
          (state.clip && !ClipsNothing(*state.clip, size)) || material.blend != BlendMode::Alpha ||
          !material.colorWrite) {
        continue;
      }
      for (const std::unique_ptr<Layer>& layer : _layers) {
        const glm::ivec4& opaque = layer->opaque;
        if (!layer->picture || layer->moves || opaque.z * opaque.w < kLeastCoverPixels ||
            layer->viewSize != glm::ivec2(viewport.z, viewport.w) ||
            layer->viewProjection != list.ViewProjection() || layer->call.state != state ||
            layer->call.texture != &TextureOf(state, material) ||
            batch.indexCount < layer->triangles * 3 ||
            (best &&
             opaque.z * opaque.w <= (best->box.z - best->box.x) * (best->box.w - best->box.y))) {
          continue;
        }
        // The triangles that the picture holds are drawn again, whether from it or not, and
        // give its opaque pixels.
        const std::optional<StillCall> call =
            Record(list, {state, batch.firstIndex, layer->triangles * 3});
        if (!call || !call->SamePaint(layer->call) ||
            SameTriangles(call->corners, layer->call.corners) < layer->triangles) {
          continue;
        }
        const glm::ivec2 low = glm::ivec2(viewport) + glm::ivec2(layer->box) + glm::ivec2(opaque);
        best = Cover{.target = target,
                     .view = view,
                     .call = at,
                     .box = {low, low + glm::ivec2(opaque.z, opaque.w)}};
      }
    }
  }
  if (!best) return;
  _cover = best;
  _coverViews.clear();
  for (std::size_t view = 0; view <= best->view; ++view) _coverViews.push_back(views[view].list);
}

void GlDevice::ForgetCover() {
  _cover.reset();
  _coverViews.clear();
}

std::size_t GlDevice::HiddenUpTo(const DrawList& list) const {
  if (!_cover) return 0;
  const auto found = std::ranges::find(_coverViews, &list);
  if (found == _coverViews.end()) return 0;
  return found + 1 == _coverViews.end() ? _cover->call : list.Batches().size();
}

void GlDevice::Create(const Texture& texture) {
  glGenTextures(1, &texture._handle);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  const GLint larger = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Blending two levels doubles the work of a driver that runs on the processor.
  const GLint mipmapped = _isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.filterMode == FilterMode::Mipmapped ? mipmapped : larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                  texture.filterMode == FilterMode::Mipmapped ? kLastMipmapLevel : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _textures.emplace(&texture, 0);
}

unsigned GlDevice::FramebufferOf(const RenderTexture& texture) {
  if (texture._framebuffer) return texture._framebuffer;
  Bind(texture, 0);
  texture._pixels = {};
  glGenFramebuffers(1, &texture._framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, texture._framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._handle, 0);
  return texture._framebuffer;
}

void GlDevice::GiveTargetDepth() {
  // A layer's picture and a backdrop's copy hold calls that use neither.
  if (!_target || _target->_depthBuffer || _intoLayer || _intoCopy) return;
  glGenRenderbuffers(1, &_target->_depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _target->_depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _target->_width, _target->_height);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(*_target));
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            _target->_depthBuffer);
  // What the buffer holds is otherwise undefined until the first write clears it.
  ApplyClip(std::nullopt);
  glDepthMask(true);
  glStencilMask(0xff);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlDevice::ReleaseDepth(const RenderTexture& texture) {
  if (!texture._depthBuffer) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, texture._framebuffer);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &texture._depthBuffer);
  texture._depthBuffer = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _target ? FramebufferOf(*_target) : 0);
}

}  // namespace engine
