#include "engine/typography/TextPainter.h"

#include "engine/typography/fonts/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kFieldPerEm = 0.5f / TextLayout::kGlyphMargin;
constexpr float kLargestGrowth = TextLayout::kGlyphMargin - 0.03f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.28f;
constexpr float kRuleThickness = 0.07f;
/// Past the ink, growth and softness of a pass, what it can still show: the shader's ramp, half a
/// pixel across where the field falls as fast as the distance does and up to 1.5 times that where
/// its texels are filtered; and the field's edge lies up to half a texel past the last texel inside
/// it, where filtering reads one more.
constexpr float kReachPixels = 1;
constexpr float kReachEms = 2.f / 64;

}  // namespace

void QuadMesh::Add(const Paint& paint, const std::array<Vertex, 4>& corners) {
  if (_runs.empty() || _runs.back().paint != paint) _runs.push_back({paint, {}});
  std::vector<Vertex>& vertices = _runs.back().vertices;
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void QuadMesh::Draw(DrawList& list) const {
  for (const Run& run : _runs) list.AddQuads(run.paint, run.vertices);
}

void TextPainter::PaintInto(QuadMesh& mesh) const {
  if (look.shadowOffset != Vec2(0)) PaintPass(Pass::Shadow, mesh);
  if (look.outline > 0) PaintPass(Pass::Outline, mesh);
  PaintPass(Pass::Face, mesh);
}

void TextPainter::PaintPass(Pass pass, QuadMesh& mesh) const {
  for (size_t i = 0; i < layout.quads.size(); ++i) {
    const GlyphQuad& quad = layout.quads[i];
    if (quad.character >= visibleCharacters) return;
    const ShapedText::Item& item = text.items[i];
    if (quad.isVisible && item.kind == ShapedText::Kind::Glyph) PaintGlyph(pass, quad, item, mesh);
    if (pass != Pass::Face) continue;
    const CharacterStyle& style = text.source.styles[quad.character];
    if (style.underline) PaintRule(quad, kUnderlineHeight, mesh);
    if (style.strike) PaintRule(quad, kStrikeHeight, mesh);
  }
}

void TextPainter::PaintGlyph(Pass pass, const GlyphQuad& quad, const ShapedText::Item& item,
                             QuadMesh& mesh) const {
  const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(*item.face, item.glyph.id);
  const float growth =
      std::min(item.weight + (pass == Pass::Face ? 0 : look.outline), kLargestGrowth);
  const float softness = pass == Pass::Shadow ? look.shadowSoftness : 0;
  const Vec4 edge(0.5f - growth * kFieldPerEm, softness * kFieldPerEm, 0, 0);
  const Vec2 shift = pass == Pass::Shadow ? look.shadowOffset * quad.size : Vec2(0);
  const Color top = ColorOf(pass, quad);
  const Color bottom = pass == Pass::Face ? top * look.bottomTint : top;

  // Colours run from the foot to the top, so a quad shaded so is cut only at its sides.
  const Vec4 shown =
      ShownPartOf(quad, item, entry.inkMin, entry.inkMax, growth, softness, bottom != top);
  const auto& c = quad.corners;
  if (shown == Vec4(0, 0, 1, 1)) {
    const Vec2 min = entry.uvMin;
    const Vec2 max = entry.uvMax;
    const auto whole = [&](int i, float u, float v, Color color) {
      return Vertex{Vec3(c[i] + shift, 0), {u, v}, PackColor(color), edge};
    };
    mesh.Add({entry.page, material}, {whole(0, min.x, min.y, bottom), whole(1, min.x, max.y, top),
                                      whole(2, max.x, max.y, top), whole(3, max.x, min.y, bottom)});
    return;
  }
  const auto corner = [&](Vec2 at, Color color) {
    const Vec2 point = c[0] + (c[3] - c[0]) * at.x + (c[1] - c[0]) * at.y + shift;
    return Vertex{Vec3(point, 0), glm::mix(entry.uvMin, entry.uvMax, at), PackColor(color), edge};
  };
  const Vec2 low(shown.x, shown.y), high(shown.z, shown.w);
  mesh.Add({entry.page, material}, {corner(low, bottom), corner({low.x, high.y}, top),
                                    corner(high, top), corner({high.x, low.y}, bottom)});
}

Vec4 TextPainter::ShownPartOf(const GlyphQuad& quad, const ShapedText::Item& item, Vec2 inkMin,
                              Vec2 inkMax, float growth, float softness, bool isShaded) const {
  const Vec4 whole(0, 0, 1, 1);
  if (pixelsPerUnit <= 0) return whole;
  const auto& c = quad.corners;
  const Vec2 across = c[3] - c[0];
  const Vec2 up = c[1] - c[0];
  // Where effects have bent the quad, its triangles no longer share one plane of the field.
  if (glm::length(c[0] + c[2] - c[1] - c[3]) > 1e-3f * (glm::length(across) + glm::length(up))) {
    return whole;
  }
  const Vec2 ems = item.box.max - item.box.min + 2 * TextLayout::kGlyphMargin;
  // The fewest units of the layout that an em spans in the quad, as in `LeastPixelsPerUnit`.
  const Vec2 a = across / ems.x;
  const Vec2 b = up / ems.y;
  const float squares = glm::dot(a, a) + glm::dot(b, b);
  const float area = std::abs(a.x * b.y - a.y * b.x);
  const float root = std::sqrt(std::max(squares * squares - 4 * area * area, 0.f));
  const float largest = std::sqrt((squares + root) / 2);
  const float pixelsPerEm = largest > 0 ? area / largest * pixelsPerUnit : 0;
  if (pixelsPerEm <= 0) return whole;
  const Vec2 reach = (growth + softness / 2 + kReachPixels / pixelsPerEm + kReachEms) / ems;
  Vec4 shown(glm::max(inkMin - reach, Vec2(0)), glm::min(inkMax + reach, Vec2(1)));
  if (isShaded) {
    shown.y = 0;
    shown.w = 1;
  }
  return shown;
}

void TextPainter::PaintRule(const GlyphQuad& quad, float height, QuadMesh& mesh) const {
  const float bottom = quad.baseline + height * quad.size;
  const float top = bottom + kRuleThickness * quad.size;
  const float right = quad.origin + quad.advance;
  const auto color = PackColor(ColorOf(Pass::Face, quad));
  const auto corner = [&](float x, float y) { return Vertex{{x, y, 0}, {}, color}; };
  mesh.Add({}, {corner(quad.origin, bottom), corner(quad.origin, top), corner(right, top),
                corner(right, bottom)});
}

Color TextPainter::ColorOf(Pass pass, const GlyphQuad& quad) const {
  Color face = look.color;
  if (const auto& tagged = text.source.styles[quad.character].color) {
    face = {tagged->r, tagged->g, tagged->b, tagged->a * face.a};
  }
  face = face * tint * Color{quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
  if (pass == Pass::Face) return face;
  // The edges lie under the letters too, so they fade faster lest they show through.
  const Color edge = pass == Pass::Outline ? look.outlineColor : look.shadowColor;
  return (edge * tint).WithAlpha(edge.a * face.a * face.a);
}

}  // namespace engine
