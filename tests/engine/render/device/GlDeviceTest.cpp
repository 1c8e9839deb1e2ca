#include "engine/render/device/GlDevice.h"

#include "engine/render/Material.h"
#include "engine/window/OffscreenDisplay.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kSide = 640;
constexpr int kCell = 32;

/// Draws each quad as a draw call of its own, so that every one gets the sampler it calls for.
class GlDeviceTest : public EngineTest {
 protected:
  GlDeviceTest() {
    // The same as the plain shader, but a material with a source of its own is sampled as
    // mipmapped textures always were.
    AddContent(R"({"asset": "PlainCopy", "type": "Shader",
                   "source": "vec4 Shade() { return Sample(v_uv) * v_color; }"})");
    Bitmap noise = Bitmap::Blank(16, 16);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise.bytes) byte = (state = state * 1664525 + 1013904223) >> 24;
    for (std::size_t alpha = 3; alpha < noise.bytes.size(); alpha += 4) noise.bytes[alpha] = 255;
    _texture = Texture::FromBitmap(std::move(noise));
    _texture->filterMode = FilterMode::Mipmapped;
  }

  /// Quads of the texture, each in a cell of its own, shown at `texelsPerPixel` and turned by
  /// `degrees`, drawn with the material over a grey screen.
  Bitmap Draw(const Material* material,
              const std::vector<std::pair<float, float>>& texelsPerPixelAndDegrees) {
    GlDevice& device = *GlDevice::Current();
    const RenderTexture target(kSide, kSide);
    device.SetTarget(&target, Rect::FromMinMax({0, 0}, {kSide, kSide}));
    device.ClearColor({0.5f, 0.5f, 0.5f, 1});
    for (int cell = 0; cell < std::ssize(texelsPerPixelAndDegrees); ++cell) {
      const auto [texelsPerPixel, degrees] = texelsPerPixelAndDegrees[cell];
      const Vec2 centre = Vec2(cell % (kSide / kCell) + 0.5f, cell / (kSide / kCell) + 0.5f) *
                          static_cast<float>(kCell);
      const float half = _texture->Width() / texelsPerPixel / 2;
      const float turn = degrees * kDegToRad;
      const Vec2 across = half * Vec2(std::cos(turn), std::sin(turn));
      const Vec2 up(-across.y, across.x);
      Vertex corners[4];
      const Vec2 offsets[4] = {-across - up, -across + up, across + up, across - up};
      const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pixel = centre + offsets[corner];
        corners[corner].position = Vec3(pixel / static_cast<float>(kSide) * 2.f - 1.f, 0);
        corners[corner].uv = uvs[corner];
      }
      _list.Reset(Mat4(1));
      _list.AddQuads({_texture.get(), material}, corners);
      device.Submit(_list, 0);
    }
    return target.ReadPixels();
  }

  OffscreenDisplay _display;
  std::shared_ptr<Texture> _texture;
  DrawList _list;
};

TEST_F(GlDeviceTest, MipmappedTexturesLookTheSameAtEveryScaleAndTurn) {
  // Across the levels that the sampler may pick, with the steps between them, straight and turned.
  std::vector<std::pair<float, float>> cases;
  for (const auto [degrees, step] : {std::pair(0.f, 1.02f), {17.f, 1.1f}, {45.f, 1.1f}}) {
    for (float texelsPerPixel = 0.6f; texelsPerPixel < 16; texelsPerPixel *= step) {
      cases.emplace_back(texelsPerPixel, degrees);
    }
  }
  ASSERT_LE(std::ssize(cases), (kSide / kCell) * (kSide / kCell));
  const Shared<Material> copy = Material::Create("PlainCopy");
  const Bitmap plain = Draw(nullptr, cases);
  const Bitmap sampledAsAlways = Draw(copy.get(), cases);
  ASSERT_EQ(plain.bytes.size(), sampledAsAlways.bytes.size());
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      ASSERT_EQ(plain.GetPixel(x, y), sampledAsAlways.GetPixel(x, y))
          << "at " << x << ", " << y << ": the case in cell "
          << x / kCell + y / kCell * (kSide / kCell);
    }
  }
}

}  // namespace
}  // namespace engine
