#include "engine/typography/TextPainter.h"

#include "engine/typography/fonts/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kFieldPerEm = 0.5f / TextLayout::kGlyphMargin;
constexpr float kLargestGrowth = TextLayout::kGlyphMargin - 0.03f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.28f;
constexpr float kRuleThickness = 0.07f;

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

  const auto corner = [&](int i, float u, float v, Color color) {
    return Vertex{Vec3(quad.corners[i] + shift, 0), {u, v}, PackColor(color), edge};
  };
  const Vec2 min = entry.uvMin;
  const Vec2 max = entry.uvMax;
  mesh.Add({entry.page, material}, {corner(0, min.x, min.y, bottom), corner(1, min.x, max.y, top),
                                    corner(2, max.x, max.y, top), corner(3, max.x, min.y, bottom)});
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
