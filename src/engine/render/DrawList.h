#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Texture;

struct Vertex {
  glm::vec3 position{0.f};
  glm::vec2 uv{0.f};       ///< (0, 0) is the texture's bottom left.
  glm::u8vec4 color{255};  ///< Not premultiplied; see `PackColor`.
  /// Free for the shader (`v_extra`); lit meshes keep the normal here. Under a material without a
  /// shader the draw list sets `w`, to 1 where the geometry adds light.
  glm::vec4 extra{0.f};
};

/// Clamps a colour to 0..1 and packs it for a vertex.
glm::u8vec4 PackColor(float r, float g, float b, float a);
template <class AnyColor>
glm::u8vec4 PackColor(const AnyColor& color) {
  return PackColor(color.r, color.g, color.b, color.a);
}

/// What geometry is drawn with. Both must live until the frame has been drawn.
struct Paint {
  const Texture* texture = nullptr;    ///< Null: the material's "_MainTex", or else white.
  const Material* material = nullptr;  ///< Null: texture times vertex colour, alpha-blended.

  bool operator==(const Paint&) const = default;
};

/// How a renderer responds to the sprite masks whose range it lies in.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Collects the triangles of one camera in drawing order, and merges neighbours of equal paint,
/// clip and mask into one draw call. Plain materials that only add light are drawn as the default
/// is, with premultiplied colour and no alpha, so that they share its draw calls.
class DrawList {
 public:
  enum class Step { Draw, PushMask, PopMask, ClearSpriteMask, WriteSpriteMask };

  /// Everything but the geometry of one draw call.
  struct State {
    Step step = Step::Draw;
    Paint paint;
    std::optional<glm::vec4> clip;  ///< Minimum x, y and maximum x, y, from -1 to 1.
    int maskDepth = 0;
    SpriteMaskInteraction spriteMask = SpriteMaskInteraction::None;
    float alphaCutoff = 0.f;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  /// Empties the list for a new view, keeping its memory. `viewPixels` is the size of the view in
  /// pixels, where it is known.
  void Reset(const glm::mat4& viewProjection, glm::vec2 viewPixels = glm::vec2(0));

  /// Sets the local-to-world matrix of what is added next. Each drawable starts with identity.
  void SetTransform(const glm::mat4& localToWorld);
  void ResetTransform();

  /// Adds quads of four vertices each, in order around the quad.
  void AddQuads(const Paint& paint, std::span<const Vertex> vertices);
  void AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                    std::span<const std::uint32_t> indices);

  /// Limits drawing to the screen bounds of a local rectangle, within the enclosing clip. Cheap.
  void PushClip(glm::vec2 min, glm::vec2 max);
  void PopClip();

  /// What is added between these two is not shown: where it is opaque, it becomes the area to
  /// which drawing is limited until `PopMask`. Masks nest.
  void BeginMask();
  void EndMask();
  void PopMask();

  /// As above for the one, un-nested sprite mask, which replaces the previous one.
  void BeginSpriteMask();
  void SetAlphaCutoff(float cutoff);
  void EndSpriteMask();
  void SetSpriteMaskInteraction(SpriteMaskInteraction interaction);

  /// Moves each draw call into an earlier one of the same state when nothing drawn between the two
  /// overlaps it on the screen, which changes no pixel. Masks are never crossed. Call once
  /// everything has been added.
  void MergeBatches();

  /// The last draw call that hides everything drawn before it: one quad of an opaque texture in
  /// full opacity over the whole view, plain, unclipped and unmasked, with nothing before it that
  /// writes depth or a sprite mask, which what follows could still read. None where no call does.
  std::optional<std::size_t> LastCover() const;

  /// The fewest pixels of the view that a unit of the local space of what is added next spans, in
  /// any direction of its plane; none where the view's size is not known or the view is not flat,
  /// as under a camera's perspective.
  std::optional<float> LeastPixelsPerUnit() const;

  const glm::mat4& ViewProjection() const { return _viewProjection; }
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  /// In clip space: the lowest x and y, then the highest.
  glm::vec4 ScreenBoxOf(const Batch& batch) const;
  bool Covers(const Batch& batch) const;
  std::uint32_t AppendVertices(std::span<const Vertex> vertices, std::optional<float> adds);
  /// What the vertices of this paint carry in `extra.w`, if anything.
  std::optional<float> ExtendBatch(Paint paint, std::size_t indexCount);

  glm::mat4 _viewProjection{1.f};
  glm::vec2 _viewPixels{0.f};
  std::optional<glm::mat4> _transform;
  State _state;
  std::vector<std::optional<glm::vec4>> _outerClips;
  std::vector<std::vector<Batch>> _masks;  ///< The shapes of the open masks, to undo them with.
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace engine
