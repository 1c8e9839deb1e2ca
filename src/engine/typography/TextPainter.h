#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/typography/TextLayout.h"

namespace engine {

/// The colours and edges of a text. Lengths are in ems, so that a look suits every size.
struct TextLook {
  Color color = Color::White();
  Color bottomTint = Color::White();  ///< Multiplies the colour towards the foot of the letters.
  float outline = 0;                  ///< Up to about 0.15.
  Color outlineColor = Color::Black();
  Vec2 shadowOffset{};  ///< No shadow while zero.
  Color shadowColor = Color::Black();
  float shadowSoftness = 0;

  bool operator==(const TextLook&) const = default;
};

/// Triangles kept from frame to frame, in runs of one paint.
class QuadMesh {
 public:
  void Clear() { _runs.clear(); }
  /// Corners go bottom left, top left, top right, bottom right.
  void Add(const Paint& paint, const std::array<Vertex, 4>& corners);
  void Draw(DrawList& list) const;

 private:
  struct Run {
    Paint paint;
    std::vector<Vertex> vertices;
  };
  std::vector<Run> _runs;
};

/// Turns a laid-out text into quads for the distance-field shader. All shadows come first, then
/// all outlines, then the letters, so that no letter's outline covers its neighbour.
struct TextPainter {
  const ShapedText& text;
  const TextLayout& layout;
  const TextLook& look;
  const Material* material = nullptr;
  Color tint = Color::White();
  int visibleCharacters = std::numeric_limits<int>::max();
  /// The fewest pixels that a unit of the layout may span where the quads are drawn; each pass's
  /// quad is then cut down to the part of the field that it can show. 0 keeps the whole field.
  float pixelsPerUnit = 0;

  void PaintInto(QuadMesh& mesh) const;

 private:
  enum class Pass { Shadow, Outline, Face };

  void PaintPass(Pass pass, QuadMesh& mesh) const;
  void PaintGlyph(Pass pass, const GlyphQuad& quad, const ShapedText::Item& item,
                  QuadMesh& mesh) const;
  /// The part of the quad, as its lowest and highest corners from 0 to 1 along its sides, outside
  /// which the pass would show no pixel.
  Vec4 ShownPartOf(const GlyphQuad& quad, const ShapedText::Item& item, Vec2 inkMin, Vec2 inkMax,
                   float growth, float softness, bool isShaded) const;
  void PaintRule(const GlyphQuad& quad, float height, QuadMesh& mesh) const;
  Color ColorOf(Pass pass, const GlyphQuad& quad) const;
};

}  // namespace engine
