#include "engine/typography/TextPainter.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/device/GlDevice.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextStyle.h"
#include "engine/window/OffscreenDisplay.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kSide = 640;

class TextPainterTest : public EngineTest {
 protected:
  /// A line in the style, `pixelsPerEm` high and squashed across by `squash`, turned by `degrees`
  /// about the middle of a grey target, its quads cut to what each pass shows or whole; and the
  /// area that its triangles cover, overlaps counted again.
  std::pair<Bitmap, float> Draw(const TextStyle& style, float pixelsPerEm, float degrees,
                                float squash, bool cut) {
    const ShapedText shaped =
        ShapedText::Shape(RichText::Plain("Quill & 29 fj!"), style.font->Typefaces());
    const TextFrame frame{.min = Vec2(0),
                          .size = Vec2(kSide),
                          .fontSize = pixelsPerEm,
                          .minFontSize = pixelsPerEm,
                          .wrap = false};
    const TextLayout layout = TextLayout::Arrange(shaped, frame);
    const Vec3 middle(kSide / 2.f, kSide / 2.f, 0);
    const Mat4 placed = glm::ortho(0.f, float{kSide}, 0.f, float{kSide}) *
                        glm::translate(Mat4(1), middle) *
                        glm::rotate(Mat4(1), degrees * kDegToRad, Vec3(0, 0, 1)) *
                        glm::scale(Mat4(1), Vec3(squash, 1, 1)) * glm::translate(Mat4(1), -middle);
    _list.Reset(placed, Vec2(kSide));
    QuadMesh mesh;
    const TextPainter painter{.text = shaped,
                              .layout = layout,
                              .look = style,
                              .material = Material::Find("Text").get(),
                              .pixelsPerUnit = cut ? _list.LeastPixelsPerUnit().value_or(0) : 0};
    painter.PaintInto(mesh);
    mesh.Draw(_list);
    float area = 0;
    const auto& indices = _list.Indices();
    for (std::size_t at = 0; at < indices.size(); at += 3) {
      const auto corner = [&](std::size_t i) {
        return Vec2(placed * Vec4(_list.Vertices()[indices[at + i]].position, 1));
      };
      const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }

    GlDevice& device = *GlDevice::Current();
    const RenderTexture target(kSide, kSide);
    device.SetTarget(&target, Rect::FromMinMax({0, 0}, Vec2(kSide)));
    device.ClearColor({0.5f, 0.5f, 0.5f, 1});
    _list.MergeBatches();
    device.Submit(_list, 0);
    return {target.ReadPixels(), area};
  }

  OffscreenDisplay _display;
  DrawList _list;
};

TEST_F(TextPainterTest, AGlyphsQuadsCutToWhatEachPassShowsLookTheSameAtEverySizeAndTurn) {
  struct Case {
    const char* style;  // Plain, with a soft shadow, and outlined and shaded with a hard shadow.
    float pixelsPerEm, degrees, squash;
  };
  const Case cases[] = {
      {"Style_Body", 40, 0, 1},    {"Style_Pale", 8, 0, 1},     {"Style_Pale", 14, 0, 1},
      {"Style_Gold", 6, 0, 1},     {"Style_Pale", 60, 30, 1},   {"Style_Gold", 9, 0, 1},
      {"Style_Gold", 24, 0, 1},    {"Style_Gold", 45, 0, 1},    {"Style_Gold", 45, 75, 1},
      {"Style_Gold", 45, 0, 0.3f}, {"Style_Gold", 45, 20, 0.5f}};
  for (const Case& c : cases) {
    const auto style = Assets::Get<TextStyle>(c.style);
    const auto [whole, wholeArea] = Draw(*style, c.pixelsPerEm, c.degrees, c.squash, false);
    const auto [cut, cutArea] = Draw(*style, c.pixelsPerEm, c.degrees, c.squash, true);
    if (c.pixelsPerEm >= 24 && c.squash == 1) EXPECT_LT(cutArea, 0.8f * wholeArea) << c.style;
    // A turned or squashed quad reads its texels a hair apart along corners of its own, which can
    // tip a filtered texel's rounding and with it a pixel on a letter's edge, here and there; a
    // quad cut too close leaves out what the text covered, down to the grey below.
    const glm::u8vec4 grey = whole.GetPixel(0, 0);
    int covered = 0, differing = 0, leftOut = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const glm::u8vec4 before = whole.GetPixel(x, y), after = cut.GetPixel(x, y);
        const bool inked = glm::any(
            glm::greaterThan(glm::abs(glm::ivec4(before) - glm::ivec4(grey)), glm::ivec4(8)));
        covered += inked;
        differing += before != after;
        leftOut += inked && after == grey;
      }
    }
    const std::string label =
        fmt::format("{} at {} px, {} degrees", c.style, c.pixelsPerEm, c.degrees);
    EXPECT_EQ(leftOut, 0) << label;
    EXPECT_LE(differing, std::max(8, covered / 500)) << label;
  }
}

}  // namespace
}  // namespace engine
