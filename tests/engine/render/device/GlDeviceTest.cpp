#include "engine/render/device/GlDevice.h"

#include <unistd.h>
#include <zlib.h>

#include <fstream>

#include "engine/loop/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/window/OffscreenDisplay.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kSide = 640;
constexpr int kCell = 32;
const Rect kScreen = Rect::FromMinMax({0, 0}, {kSide, kSide});

/// Draws each quad as a draw call of its own, so that every one gets the sampler it calls for.
class GlDeviceTest : public EngineTest {
 protected:
  GlDeviceTest() {
    // The same as the plain shader, but a material with a source of its own is sampled as
    // mipmapped textures always were, and one that reads where it draws is neither copied nor
    // drawn from a picture.
    AddContent(R"({"asset": "PlainCopy", "type": "Shader",
                   "source": "vec4 Shade() { return Sample(v_uv) * v_color + 0.0 * gl_FragCoord.x; }"})");
    _texture = Texture::FromBitmap(Noise(16, 16));
    _texture->filterMode = FilterMode::Mipmapped;
  }
  ~GlDeviceTest() override {
    for (const auto& file : _files) std::filesystem::remove(file);
  }

  static Bitmap Noise(int width, int height) {
    Bitmap noise = Bitmap::Blank(width, height);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise.bytes) byte = (state = state * 1664525 + 1013904223) >> 24;
    for (std::size_t alpha = 3; alpha < noise.bytes.size(); alpha += 4) noise.bytes[alpha] = 255;
    return noise;
  }

  /// Quads of the texture, each centred in a cell of its own, shown at `texelsPerPixel` and turned
  /// by `degrees`, drawn with the material over a grey screen, as a call each or all in one.
  Bitmap Draw(const Material* material,
              const std::vector<std::pair<float, float>>& texelsPerPixelAndDegrees,
              bool oneCall = false) {
    GlDevice& device = *GlDevice::Current();
    const RenderTexture target(kSide, kSide);
    BeginFrame(target, kScreen, kScreen, Color{0.5f, 0.5f, 0.5f, 1});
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
      if (!oneCall) _list.Reset(Mat4(1));
      _list.AddQuads({_texture.get(), material}, corners);
      if (!oneCall) device.Submit(_list, 0);
    }
    if (oneCall) FinishFrame(target);
    return target.ReadPixels();
  }

  /// A picture of noise, 40 by 30 texels, read from a file of its own as a backdrop is; the file
  /// is removed when the test ends.
  std::shared_ptr<Texture> PictureFromFile(const std::string& name) {
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("{}-{}.png", name, ::getpid());
    _files.push_back(file);
    if (!Noise(40, 30).SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
    return Texture::FromFile(file, 40, 30);
  }

  /// Starts a frame on `target`: black around `view`, the view cleared to `backdrop` if there is
  /// one, and the list emptied for calls placed by `placed`.
  void BeginFrame(const RenderTexture& target, const Rect& whole, const Rect& view,
                  std::optional<Color> backdrop, const Mat4& placed = Mat4(1)) {
    GlDevice& device = *GlDevice::Current();
    device.SetTarget(&target, whole);
    if (view != whole) {
      device.ClearColor({0, 0, 0, 1});
      device.SetTarget(&target, view);
    }
    if (backdrop) device.ClearColor(*backdrop);
    _list.Reset(placed);
  }

  /// The frame's calls, merged as the game merges them, drawn and read back.
  Bitmap FinishFrame(const RenderTexture& target) {
    _list.MergeBatches();
    GlDevice::Current()->Submit(_list, 0);
    return target.ReadPixels();
  }

  /// Whether two pictures of the whole screen are the same, and if not, where and in which cell.
  static testing::AssertionResult Same(const Bitmap& shown, const Bitmap& drawn) {
    if (shown.bytes.size() != drawn.bytes.size()) return testing::AssertionFailure() << "sizes";
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (shown.GetPixel(x, y) != drawn.GetPixel(x, y)) {
          return testing::AssertionFailure() << "at " << x << ", " << y << ": the case in cell "
                                             << x / kCell + y / kCell * (kSide / kCell);
        }
      }
    }
    return testing::AssertionSuccess();
  }

  /// Whether two pictures `width` pixels wide differ by at most 2 in any channel, and if not, at
  /// which pixel.
  static testing::AssertionResult Alike(const Bitmap& shown, const Bitmap& drawn, int width) {
    if (shown.bytes.size() != drawn.bytes.size()) return testing::AssertionFailure() << "sizes";
    for (std::size_t byte = 0; byte < shown.bytes.size(); ++byte) {
      if (std::abs(shown.bytes[byte] - drawn.bytes[byte]) > 2) {
        return testing::AssertionFailure()
               << "pixel " << byte / 4 % width << ", " << byte / 4 / width;
      }
    }
    return testing::AssertionSuccess();
  }

  /// A quad of the whole texture from `low` to `high`, white at `alpha`, added to the list.
  void Quad(const Texture& texture, const Material* material, Vec2 low, Vec2 high,
            std::uint8_t alpha) {
    const Vertex corners[] = {{{low.x, low.y, 0}, {0, 0}, {255, 255, 255, alpha}},
                              {{low.x, high.y, 0}, {0, 1}, {255, 255, 255, alpha}},
                              {{high.x, high.y, 0}, {1, 1}, {255, 255, 255, alpha}},
                              {{high.x, low.y, 0}, {1, 0}, {255, 255, 255, alpha}}};
    _list.AddQuads({&texture, material}, corners);
  }

  OffscreenDisplay _display;
  std::shared_ptr<Texture> _texture;
  DrawList _list;
  std::vector<std::filesystem::path> _files;
};

TEST_F(GlDeviceTest, MipmappedTexturesLookTheSameAtEveryScaleAndTurn) {
  // Across the levels that the sampler may pick, with the steps between them, straight and turned.
  std::vector<std::pair<float, float>> cases;
  for (const auto [degrees, step] : {std::pair(0.f, 1.02f), {17.f, 1.03f}, {45.f, 1.03f}}) {
    for (float texelsPerPixel = 0.6f; texelsPerPixel < 16; texelsPerPixel *= step) {
      cases.emplace_back(texelsPerPixel, degrees);
    }
  }
  ASSERT_LE(std::ssize(cases), (kSide / kCell) * (kSide / kCell));
  const Shared<Material> copy = Material::Create("PlainCopy");
  const Bitmap plain = Draw(nullptr, cases);
  EXPECT_TRUE(Same(plain, Draw(copy.get(), cases)));
}

TEST_F(GlDeviceTest, OneCallOfLargeAndSmallQuadsAtEveryLevelLooksTheSame) {
  // Large quads, each drawn with the level it reads held, between small ones drawn together with
  // the level worked out by the driver, and runs of small ones of different levels.
  _texture = Texture::FromBitmap(Noise(128, 128));
  _texture->filterMode = FilterMode::Mipmapped;
  std::vector<std::pair<float, float>> scales;
  for (float texelsPerPixel = 0.6f; texelsPerPixel < 16; texelsPerPixel *= 1.1f) {
    scales.push_back({texelsPerPixel, 0.f});
    scales.push_back({texelsPerPixel * 1.05f, 31.f});
  }
  std::vector<std::pair<float, float>> cases;
  for (std::size_t low = 0, high = scales.size(); low < high;) {
    cases.push_back(scales[low++]);
    if (low < high) cases.push_back(scales[--high]);
    if (low < high && cases.size() % 6 == 0) cases.push_back(scales[--high]);
  }
  const Shared<Material> copy = Material::Create("PlainCopy");
  const Bitmap plain = Draw(nullptr, cases, true);
  EXPECT_TRUE(Same(plain, Draw(copy.get(), cases, true)));
  EXPECT_TRUE(Same(plain, Draw(nullptr, cases)));
}

TEST_F(GlDeviceTest, OverlappingQuadsOfDifferentLevelsInOneCallLookAsDrawnInTheirOrder) {
  // Half-transparent turned quads of three levels in turn, in four heaps far apart, each quad over
  // the one before it: a quad goes back to the others of its level only past those apart from it.
  _texture = Texture::FromBitmap(Noise(128, 128));
  _texture->filterMode = FilterMode::Mipmapped;
  const auto drawn = [&](const Material* material) {
    const RenderTexture target(kSide, kSide);
    BeginFrame(target, kScreen, kScreen, Color{0.5f, 0.5f, 0.5f, 1});
    for (int quad = 0; quad < 24; ++quad) {
      const float texelsPerPixel = std::array{1.3f, 2.7f, 5.5f}[quad % 3];
      const float half = _texture->Width() / texelsPerPixel / 2;
      const int heap = quad / 6;
      const Vec2 centre =
          Vec2(120 + heap % 2 * 300, 120 + heap / 2 * 300) + Vec2(22, 15) * float(quad % 6);
      const float turn = float(quad) * 13.f * kDegToRad;
      const Vec2 across = half * Vec2(std::cos(turn), std::sin(turn));
      const Vec2 up(-across.y, across.x);
      const Vec2 offsets[4] = {-across - up, -across + up, across + up, across - up};
      const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      Vertex corners[4];
      for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pixel = centre + offsets[corner];
        corners[corner] = {
            Vec3(pixel / float(kSide) * 2.f - 1.f, 0), uvs[corner], {255, 255, 255, 128}};
      }
      _list.AddQuads({_texture.get(), material}, corners);
    }
    return FinishFrame(target);
  };
  const Shared<Material> copy = Material::Create("PlainCopy");
  EXPECT_TRUE(Same(drawn(copy.get()), drawn(nullptr)));
}

TEST_F(GlDeviceTest, APlainColourLooksTheSameWithoutReadingItsWhiteTexture) {
  // Dimmings of a noisy screen, in colours and opacities from none to full: drawn over a white
  // texture of their own, which is read, and over the white texture, which neither the plain
  // shader nor one of its own then reads.
  const Shared<Material> copy = Material::Create("PlainCopy");
  const std::shared_ptr<Texture> white =
      Texture::FromBitmap({1, 1, PixelFormat::Rgba8, {255, 255, 255, 255}});
  const auto dim = [&](const Texture* texture, const Material* material) {
    GlDevice& device = *GlDevice::Current();
    const RenderTexture target(kSide, kSide);
    BeginFrame(target, kScreen, kScreen, Color{0.5f, 0.5f, 0.5f, 1});
    const auto quad = [&](Vec2 low, Vec2 high, glm::u8vec4 color) {
      const Vertex corners[4] = {{{low.x, low.y, 0}, {0, 0}, color},
                                 {{low.x, high.y, 0}, {0, 1}, color},
                                 {{high.x, high.y, 0}, {1, 1}, color},
                                 {{high.x, low.y, 0}, {1, 0}, color}};
      return std::vector<Vertex>(std::begin(corners), std::end(corners));
    };
    _list.AddQuads({_texture.get(), nullptr}, quad(Vec2(-1), Vec2(1), glm::u8vec4(255)));
    device.Submit(_list, 0);
    const glm::u8vec4 colors[] = {{43, 27, 61, 102},  {0, 0, 0, 0},      {255, 255, 255, 1},
                                  {12, 200, 90, 183}, {43, 27, 61, 255}, {255, 128, 0, 254}};
    for (int at = 0; at < std::ssize(colors); ++at) {
      const float left = -1 + at * 0.3f;
      _list.Reset(Mat4(1));
      _list.AddQuads({texture, material}, quad({left, -0.9f}, {left + 0.5f, 0.9f}, colors[at]));
      device.Submit(_list, 0);
    }
    return target.ReadPixels();
  };
  const Bitmap read = dim(white.get(), nullptr);
  EXPECT_TRUE(Same(read, dim(nullptr, nullptr))) << "the plain shader";
  EXPECT_TRUE(Same(read, dim(white.get(), copy.get())));
  EXPECT_TRUE(Same(read, dim(nullptr, copy.get()))) << "a shader of its own";
}

TEST_F(GlDeviceTest, ATextureShownSmallerThanDrawnHoldsItsLargestLevelOnlyOnceACallReadsIt) {
  // Every case reads the second level or a smaller one, straight and turned.
  std::vector<std::pair<float, float>> small;
  for (const auto [degrees, least] : {std::pair(0.f, 2.3f), {17.f, 2.5f}, {45.f, 3.4f}}) {
    for (float texelsPerPixel = least; texelsPerPixel < 16; texelsPerPixel *= 1.1f) {
      small.emplace_back(texelsPerPixel, degrees);
    }
  }
  ASSERT_LE(std::ssize(small), (kSide / kCell) * (kSide / kCell));
  GlDevice& device = *GlDevice::Current();
  const auto fresh = [] {
    const std::shared_ptr<Texture> texture = Texture::FromBitmap(Noise(32, 32));
    texture->filterMode = FilterMode::Mipmapped;
    return texture;
  };
  const std::size_t before = device.TextureBytes();
  // One texture sent whole, as a call shown larger makes it, and one only ever shown small.
  _texture = fresh();
  Draw(nullptr, {{1.f, 0.f}});
  const Bitmap whole = Draw(nullptr, small);
  const std::shared_ptr<Texture> wholeTexture = _texture;
  const std::size_t held = device.TextureBytes();
  _texture = fresh();
  const Bitmap halved = Draw(nullptr, small);
  const std::size_t smallHeld = device.TextureBytes() - held;
  // The whole texture with its levels, 32 + 16 + 8 + 4 texels wide; the other from 16 on.
  EXPECT_EQ(held - before, 4u * (32 * 32 + 16 * 16 + 8 * 8 + 4 * 4));
  EXPECT_EQ(smallHeld, 4u * (16 * 16 + 8 * 8 + 4 * 4));
  EXPECT_TRUE(Same(whole, halved));
  // Shown larger, it reads its largest level as the other does.
  const std::vector<std::pair<float, float>> large = {{0.8f, 0.f}, {1.3f, 10.f}, {3.f, 0.f}};
  const Bitmap grown = Draw(nullptr, large);
  _texture = wholeTexture;
  EXPECT_EQ(grown.bytes, Draw(nullptr, large).bytes);
}

TEST_F(GlDeviceTest, ATextureThatTheSceneShownNeverUsedGoesAndComesBackWithItsScene) {
  GlDevice& device = *GlDevice::Current();
  const std::vector<std::pair<float, float>> small = {{2.5f, 0.f}, {4.f, 30.f}, {9.f, 0.f}};
  const std::vector<std::pair<float, float>> large = {{0.8f, 0.f}, {1.3f, 10.f}, {3.f, 0.f}};
  const std::shared_ptr<Texture> village = PictureFromFile("village"), map = PictureFromFile("map");
  village->filterMode = map->filterMode = FilterMode::Mipmapped;
  const auto draw = [&](const std::shared_ptr<Texture>& texture, const auto& cases) {
    Step();
    _texture = texture;
    return Draw(nullptr, cases);
  };
  device.SetScene(1);
  const Bitmap seen = draw(village, large);
  const std::size_t villageBytes = device.TextureBytes();
  const auto toTheMap = [&] {
    device.SetScene(2);
    const int changedIn = Time::FrameCount() + 1;
    draw(map, small);
    Step(3);
    device.LetGoOfTexturesUnusedSince(changedIn);
  };
  toTheMap();
  const std::size_t mapOnly = device.TextureBytes();
  ASSERT_LT(mapOnly, villageBytes / 2) << "the village's texture let go of";
  Step(3);
  device.LetGoOfTexturesUnusedSince(Time::FrameCount());
  EXPECT_EQ(device.TextureBytes(), mapOnly) << "the map's kept while the map shows";
  // Back in the village, its texture is sent again, whole as it was read there, before it is drawn.
  device.SetScene(1);
  device.BringBackOneTexture();
  EXPECT_EQ(device.TextureBytes(), mapOnly + villageBytes);
  device.BringBackOneTexture();
  EXPECT_EQ(device.TextureBytes(), mapOnly + villageBytes) << "the map's is not the village's";
  EXPECT_TRUE(Same(draw(village, large), seen));
  // Drawn small on the map once let go of, it has its largest level again back in the village.
  toTheMap();
  draw(village, small);
  ASSERT_LT(device.TextureBytes(), mapOnly + villageBytes);
  device.SetScene(1);
  device.BringBackOneTexture();
  EXPECT_EQ(device.TextureBytes(), mapOnly + villageBytes);
  EXPECT_TRUE(Same(draw(village, large), seen));
}

TEST_F(GlDeviceTest, ARenderTextureHoldsADepthBufferOnlyWhileAMaskDrawnIntoItNeedsOne) {
  GlDevice& device = *GlDevice::Current();
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  {
    // The plain white texture that the mask is drawn with is sent before anything is counted.
    const RenderTexture scratch(4, 4);
    BeginFrame(scratch, Rect::FromMinMax({0, 0}, {4, 4}), Rect::FromMinMax({0, 0}, {4, 4}), grey);
    Quad(*Texture::White(), nullptr, {-1, -1}, {1, 1}, 255);
    FinishFrame(scratch);
  }
  const std::size_t before = device.TextureBytes();
  const RenderTexture target(kSide, kSide);
  const std::size_t colour = 4u * kSide * kSide;
  // The noise over the whole view, shown only through a mask over its left half.
  const auto masked = [&] {
    BeginFrame(target, kScreen, kScreen, grey);
    _list.BeginMask();
    Quad(*Texture::White(), nullptr, {-1, -1}, {0, 1}, 255);
    _list.EndMask();
    Quad(*_texture, nullptr, {-1, -1}, {1, 1}, 255);
    _list.PopMask();
    return FinishFrame(target);
  };

  BeginFrame(target, kScreen, kScreen, grey);
  const Bitmap cleared = FinishFrame(target);
  BeginFrame(target, kScreen, kScreen, grey);
  Quad(*_texture, nullptr, {-1, -1}, {1, 1}, 255);
  const Bitmap plain = FinishFrame(target);
  EXPECT_EQ(device.TextureBytes() - before, colour + 4u * (16 * 16 + 8 * 8 + 4 * 4 + 2 * 2))
      << "no depth for a target that no call masks";

  const std::size_t withTexture = device.TextureBytes();
  const Bitmap shown = masked();
  EXPECT_EQ(device.TextureBytes() - withTexture, colour) << "a depth and stencil buffer";
  for (const int x : {kSide / 4, 3 * kSide / 4}) {
    const int y = kSide / 2;
    EXPECT_EQ(shown.GetPixel(x, y), (x < kSide / 2 ? plain : cleared).GetPixel(x, y)) << "at " << x;
  }

  device.ReleaseDepth(target);
  EXPECT_EQ(device.TextureBytes(), withTexture);
  EXPECT_EQ(masked().bytes, shown.bytes) << "a new buffer, cleared, once masked again";
}

TEST_F(GlDeviceTest, AnAtlasPageReadAStripAtATimeLooksAsItsPixelsDo) {
  // Taller than a strip, and not a whole number of them.
  const Bitmap noise = Noise(48, 150);
  const auto writePage = [&](const std::string& name, double share) {
    uLongf size = compressBound(noise.bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, noise.bytes.data(),
             noise.bytes.size());
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("{}-{}.pixels", name, ::getpid());
    std::ofstream(file, std::ios::binary).write(packed.data(), std::streamsize(size * share));
    return file;
  };
  const auto mipmapped = [](std::shared_ptr<Texture> texture) {
    texture->filterMode = FilterMode::Mipmapped;
    return texture;
  };
  const auto page = writePage("page", 1);
  const auto cut = writePage("cut-page", 0.5);
  GlDevice& device = *GlDevice::Current();
  // Shown small, the page is sent from its second level; then shown larger, whole.
  const std::vector<std::pair<float, float>> small = {{2.5f, 0.f}, {4.f, 30.f}, {9.f, 0.f}};
  const std::vector<std::pair<float, float>> large = {{0.8f, 0.f}, {1.3f, 10.f}, {3.f, 0.f}};
  const std::shared_ptr<Texture> held = mipmapped(Texture::FromBitmap(noise));
  const std::shared_ptr<Texture> read = mipmapped(Texture::FromFile(page, 48, 150));
  for (const auto& cases : {small, large}) {
    const std::size_t before = device.TextureBytes();
    _texture = held;
    const Bitmap expected = Draw(nullptr, cases);
    const std::size_t between = device.TextureBytes();
    _texture = read;
    EXPECT_EQ(Draw(nullptr, cases).bytes, expected.bytes);
    // The same levels held of each.
    EXPECT_EQ(device.TextureBytes() - between, between - before);
  }
  // One that stops short is told of, and drawn as nothing, as a missing one is.
  ExpectError("Cannot read the image");
  _texture = mipmapped(Texture::FromBitmap(Bitmap::Blank(48, 150)));
  const Bitmap nothing = Draw(nullptr, large);
  _texture = mipmapped(Texture::FromFile(cut, 48, 150));
  EXPECT_EQ(Draw(nullptr, large).bytes, nothing.bytes);
  std::filesystem::remove(page);
  std::filesystem::remove(cut);
}

TEST_F(GlDeviceTest, AStillBackdropLooksTheSameCopiedAndIsDrawnAgainWhenItChanges) {
  const std::shared_ptr<Texture> picture = PictureFromFile("backdrop");
  const Shared<Material> plain = MakeShared<Material>(), copy = Material::Create("PlainCopy");
  // A view away from the corner of its target, most of it under the picture, and a sprite above.
  const Rect whole{0, 0, 96, 80}, view{8, 4, 80, 72};
  const auto draw = [&](const RenderTexture& target, Material& material, Vec2 shift, Color tint) {
    material.SetColor("_Color", tint);
    BeginFrame(target, whole, view, Color{0.1f, 0.5f, 0.5f, 1});
    Vertex corners[8];
    const Vec2 places[8] = {{-0.9f, -0.8f}, {-0.9f, 0.9f}, {0.7f, 0.9f}, {0.7f, -0.8f},
                            {0, 0},         {0, 0.3f},     {0.3f, 0.3f}, {0.3f, 0}};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int corner = 0; corner < 8; ++corner) {
      corners[corner].position = Vec3(places[corner] + (corner < 4 ? shift : Vec2(0)), 0);
      corners[corner].uv = uvs[corner % 4];
      if (corner >= 4) corners[corner].color = {255, 0, 0, 128};
    }
    _list.AddQuads({picture.get(), &material}, std::span(corners, 4));
    _list.AddQuads({_texture.get(), nullptr}, std::span(corners + 4, 4));
    GlDevice::Current()->Submit(_list, 0);
    return target.ReadPixels();
  };
  const RenderTexture shown(96, 80), expected(96, 80);
  const Color white = Color::White(), tinted{1, 0.8f, 0.4f, 1};
  const std::tuple<const char*, Vec2, Color> frames[] = {{"first", {}, white},
                                                         {"again", {}, white},
                                                         {"copied", {}, white},
                                                         {"moved", {0.02f, 0}, white},
                                                         {"moved again", {0.02f, 0}, white},
                                                         {"moved copy", {0.02f, 0}, white},
                                                         {"tinted", {}, tinted},
                                                         {"tinted copy", {}, tinted},
                                                         {"as first", {}, white}};
  for (const auto& [name, shift, tint] : frames) {
    const Bitmap pixels = draw(shown, *plain, shift, tint);
    ASSERT_EQ(pixels.bytes, draw(expected, *copy, shift, tint).bytes) << name;
  }
}

TEST_F(GlDeviceTest, ABackdropsCopyGoesWithThePictureThatItStartsWith) {
  GlDevice& device = *GlDevice::Current();
  const RenderTexture target(80, 60);
  const Rect whole{0, 0, 80, 60};
  std::shared_ptr<Texture> picture = PictureFromFile("gone");
  const auto draw = [&] {
    BeginFrame(target, whole, whole, Color{0.1f, 0.5f, 0.5f, 1});
    Quad(*picture, nullptr, {-1, -1}, {1, 1}, 255);
    FinishFrame(target);
  };
  draw();
  const std::size_t drawn = device.TextureBytes();
  draw();
  draw();
  ASSERT_EQ(device.TextureBytes() - drawn, 4u * 80 * 60) << "the copy, once seen the same twice";
  const std::size_t pictureBytes = 4u * 40 * 30;
  picture.reset();
  EXPECT_EQ(device.TextureBytes(), drawn - pictureBytes);
}

TEST_F(GlDeviceTest, ABackdropLeftUndrawnWhileAnotherIsDrawnLetsGoOfItsCopy) {
  GlDevice& device = *GlDevice::Current();
  const RenderTexture target(80, 60);
  const Rect whole{0, 0, 80, 60};
  const std::shared_ptr<Texture> under = PictureFromFile("under"), over = PictureFromFile("over");
  const auto draw = [&](const Texture& picture, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      BeginFrame(target, whole, whole, Color{0.1f, 0.5f, 0.5f, 1});
      Quad(picture, nullptr, {-1, -1}, {1, 1}, 255);
      FinishFrame(target);
    }
  };
  draw(*under, 1);
  draw(*over, 1);
  const std::size_t drawn = device.TextureBytes();
  const std::size_t copy = 4u * 80 * 60;
  draw(*under, 3);
  ASSERT_EQ(device.TextureBytes() - drawn, copy) << "the copy, once seen the same twice";
  draw(*over, 3);
  ASSERT_EQ(device.TextureBytes() - drawn, 2 * copy) << "both copies";
  draw(*over, 150);
  EXPECT_EQ(device.TextureBytes() - drawn, copy) << "the undrawn backdrop's copy let go of";
  draw(*under, 1);
  const Bitmap again = target.ReadPixels();
  draw(*under, 3);
  EXPECT_TRUE(Same(again, target.ReadPixels())) << "drawn, then copied anew";
}

TEST_F(GlDeviceTest, CallsThatStayTheSameOverABackdropAreCopiedWithItUntilOneChanges) {
  const std::shared_ptr<Texture> picture = PictureFromFile("still-calls");
  const std::shared_ptr<Texture> spot = Texture::FromBitmap(Noise(4, 4));
  const Shared<Material> copy = Material::Create("PlainCopy");
  const Rect whole{0, 0, 64, 64};
  // The backdrop, a sprite whose pixels change now and then, one that moves, and a clipped one.
  const auto draw = [&](const RenderTexture& target, const Material* backdrop, float shift) {
    BeginFrame(target, whole, whole, Color{0.1f, 0.5f, 0.5f, 1});
    Quad(*picture, backdrop, {-1, -1}, {1, 1}, 255);
    Quad(*spot, nullptr, {-0.5f, -0.5f}, {0.2f, 0.4f}, 200);
    Quad(*_texture, nullptr, {0.1f + shift, -0.2f}, {0.6f + shift, 0.5f}, 128);
    _list.PushClip({0.2f, -0.9f}, {0.9f, -0.3f});
    Quad(*_texture, nullptr, {-1, -1}, {0.5f, 0.5f}, 255);
    _list.PopClip();
    return FinishFrame(target);
  };
  const RenderTexture shown(64, 64), expected(64, 64);
  // The calls over the backdrop join its copy once they have stayed the same for some frames.
  const std::tuple<const char*, bool, float, int> frames[] = {
      {"first", false, 0, 1},          {"backdrop copied", false, 0, 2},
      {"all copied", false, 0, 9},     {"spot changed", true, 0, 1},
      {"spot again", false, 0, 9},     {"moved", false, 0.1f, 1},
      {"moved again", false, 0.1f, 9}, {"moved back", false, 0, 1},
      {"as first", false, 0, 9}};
  for (const auto& [name, changeSpot, shift, times] : frames) {
    if (changeSpot) spot->EditPixels().bytes[0] ^= 0x55;
    for (int time = 0; time < times; ++time) {
      const Bitmap pixels = draw(shown, nullptr, shift);
      ASSERT_EQ(pixels.bytes, draw(expected, copy.get(), shift).bytes) << name << ", " << time;
    }
  }
}

TEST_F(GlDeviceTest, ACallWhoseLastTrianglesChangeLeavesThemOutOfTheCopyAndTheCallsAfterItIn) {
  const std::shared_ptr<Texture> picture = PictureFromFile("opening");
  const std::shared_ptr<Texture> panel = Texture::FromBitmap(Noise(8, 8));
  const std::shared_ptr<Texture> label = Texture::FromBitmap(Noise(4, 4));
  const Shared<Material> copy = Material::Create("PlainCopy");
  const Rect whole{0, 0, 64, 64};
  // The backdrop; a panel, with texts on it and a button below them of the panel's atlas, which
  // joins the panel's call; a label over the button; and, now and then, a text moved over it.
  struct Frame {
    const char* name;
    int times;
    float pulse = 0;        ///< How much larger the button is.
    bool sparkles = false;  ///< Whether sparkles of the panel's atlas come and go with it.
    std::uint8_t panelAlpha = 255;
    bool textOverButton = false;
  };
  const auto draw = [&](const RenderTexture& target, const Material* backdrop, const Frame& frame,
                        int time) {
    BeginFrame(target, whole, whole, Color{0.1f, 0.5f, 0.5f, 1});
    Quad(*picture, backdrop, {-1, -1}, {1, 1}, 255);
    Quad(*panel, nullptr, {-0.8f, -0.8f}, {0.8f, 0.8f}, frame.panelAlpha);
    Quad(*_texture, nullptr, {-0.6f, 0.1f}, {0.6f, 0.6f}, 200);
    Quad(*_texture, nullptr, {-0.6f, frame.textOverButton ? -0.5f : -0.2f}, {0, 0}, 160);
    const float grow = frame.pulse * (time % 4);
    Quad(*panel, nullptr, {-0.4f - grow, -0.7f - grow}, {0.4f + grow, -0.4f + grow}, 230);
    if (frame.sparkles && time % 3 != 0) {
      Quad(*panel, nullptr, {0.5f, -0.7f + 0.02f * time}, {0.6f, -0.6f + 0.02f * time}, 180);
    }
    Quad(*label, nullptr, {-0.3f, -0.65f}, {0.3f, -0.45f}, 255);
    return FinishFrame(target);
  };
  const RenderTexture shown(64, 64), expected(64, 64);
  const Frame frames[] = {{"still", 12},
                          {"pulsing", 12, 0.02f},
                          {"still again", 12},
                          {"pulsing and sparkling", 12, 0.02f, true},
                          {"pulsing, panel fading", 4, 0.02f, false, 200},
                          {"pulsing, panel faded", 12, 0.02f, false, 200},
                          {"pulsing under a text", 12, 0.02f, false, 200, true},
                          {"as first", 12}};
  for (const Frame& frame : frames) {
    for (int time = 0; time < frame.times; ++time) {
      const Bitmap pixels = draw(shown, nullptr, frame, time);
      ASSERT_EQ(pixels.bytes, draw(expected, copy.get(), frame, time).bytes)
          << frame.name << ", " << time;
    }
  }
}

TEST_F(GlDeviceTest, ALargeCallThatStaysTheSameIsLaidFromAPictureOfItOverWhatMovesBelow) {
  // Opaque within, see-through towards its edges.
  Bitmap seeThrough = Noise(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      if (std::min({x, y, 23 - x, 23 - y}) >= 5) continue;
      std::uint8_t* texel = &seeThrough.bytes[(y * 24 + x) * 4];
      texel[3] = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
      for (int channel = 0; channel < 3; ++channel)
        texel[channel] = std::min(texel[channel], texel[3]);
    }
  }
  const std::shared_ptr<Texture> board = Texture::FromBitmap(std::move(seeThrough));
  board->filterMode = FilterMode::Mipmapped;
  // The plain shader, and one of its own that reads neither the time nor where it draws, each
  // against one that draws where it reads the latter, which neither copies nor pictures.
  AddContent(R"([{"asset": "Faded", "type": "Shader",
                  "source": "vec4 Shade() { return Sample(v_uv) * v_color * 0.75; }"},
                 {"asset": "FadedReference", "type": "Shader",
                  "source": "vec4 Shade() { return Sample(v_uv) * v_color * 0.75 + 0.0 * gl_FragCoord.x; }"}])");
  const Shared<Material> faded = Material::Create("Faded");
  const Shared<Material> fadedReference = Material::Create("FadedReference");
  GlDevice& device = *GlDevice::Current();
  // A view away from the corner of its target; a sprite that moves under a board of two layers
  // that covers a third of the view, partly see-through, and one over it; and then a sparkle that
  // moves over the board in the same call.
  const Rect whole{0, 0, 520, 380}, view{10, 6, 500, 360};
  const auto draw = [&](const RenderTexture& target, const Material* material, float under,
                        float boardShift, Vec2 viewMoved, bool sparkle) {
    BeginFrame(target, whole, view, Color{0.2f, 0.4f, 0.6f, 1},
               glm::translate(Mat4(1), Vec3(viewMoved * 2.f / Vec2(500, 360), 0)));
    device.ClearDepth();
    Quad(*_texture, nullptr, {-0.9f + under, -0.3f}, {-0.2f + under, 0.6f}, 255);
    const Vec2 low(-0.6f + boardShift, -0.7f), high(0.5f + boardShift, 0.5f);
    Quad(*board, material, low, high, 230);
    Quad(*board, material, low + 0.05f, high - 0.1f, 255);
    // A sparkle of the board's atlas that moves over it joins its call.
    if (sparkle) Quad(*board, material, {-0.3f + under, -0.2f}, {-0.1f + under, 0.1f}, 200);
    Quad(*_texture, nullptr, {0.3f, 0.2f}, {0.6f, 0.7f}, 128);
    return FinishFrame(target);
  };
  const RenderTexture shown(520, 380), expected(520, 380);
  // The board changes, stays a while, and comes back to where it was; then the view shakes, by
  // whole pixels and by parts of one.
  enum Shake { still, wholePixels, partPixels };
  const std::tuple<const char*, float, int, Shake> frames[] = {{"first", 0, 12, still},
                                                               {"moved", 0.013f, 3, still},
                                                               {"moved, steady", 0.013f, 12, still},
                                                               {"back", 0, 12, still},
                                                               {"shaken", 0, 9, wholePixels},
                                                               {"shaken finely", 0, 4, partPixels},
                                                               {"shaken", 0, 4, wholePixels},
                                                               {"at rest", 0, 3, still}};
  const Shared<Material> copy = Material::Create("PlainCopy");
  const std::pair<const Material*, const Material*> materials[] = {
      {nullptr, copy.get()}, {faded.get(), fadedReference.get()}};
  for (const bool sparkle : {false, true}) {
    for (const auto& [material, reference] : materials) {
      int frame = 0;
      for (const auto& [name, boardShift, times, shake] : frames) {
        for (int time = 0; time < times; ++time, ++frame) {
          const float under = 0.01f * frame;
          const Vec2 viewMoved = shake == still
                                     ? Vec2(0)
                                     : Vec2(time % 5 - 2, time % 3 - 1) * 3.f +
                                           (shake == partPixels ? Vec2(0.4f, -0.3f) : Vec2(0));
          const Bitmap pixels = draw(shown, material, under, boardShift, viewMoved, sparkle);
          const Bitmap drawn = draw(expected, reference, under, boardShift, viewMoved, sparkle);
          ASSERT_TRUE(Alike(pixels, drawn, 520))
              << (sparkle ? "with a sparkle, " : "") << (material ? "faded, " : "") << name
              << ", frame " << time;
        }
      }
    }
  }
}

TEST_F(GlDeviceTest, APictureDrawnIntoAndLaidOverTheWholeViewLooksTheSameCopiedAsDrawn) {
  // A picture of the view's size, as frost over a still of the screen is, drawn whole and then
  // again in a band.
  Bitmap negative = Noise(48, 40);
  for (std::size_t byte = 0; byte < negative.bytes.size(); ++byte) {
    if (byte % 4 != 3) negative.bytes[byte] = 255 - negative.bytes[byte];
  }
  const std::shared_ptr<Texture> first = Texture::FromBitmap(Noise(48, 40)),
                                 second = Texture::FromBitmap(negative);
  first->filterMode = second->filterMode = FilterMode::Point;
  RenderTexture picture(48, 40);
  picture.filterMode = FilterMode::Point;
  picture.opaque = true;
  const Shared<Material> copy = Material::Create("PlainCopy");
  // A view away from the corner of its target, a sprite that the picture hides and one above it.
  const Rect whole{0, 0, 64, 48}, view{8, 4, 48, 40};
  const auto draw = [&](const RenderTexture& target, const Material* material) {
    BeginFrame(target, whole, view, std::nullopt);
    Vertex corners[12];
    const Vec2 places[12] = {{-0.5f, -0.5f}, {-0.5f, 0}, {0, 0},       {0, -0.5f},
                             {-1, -1},       {-1, 1},    {1, 1},       {1, -1},
                             {0, 0},         {0, 0.3f},  {0.3f, 0.3f}, {0.3f, 0}};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int corner = 0; corner < 12; ++corner) {
      corners[corner].position = Vec3(places[corner], 0);
      corners[corner].uv = uvs[corner % 4];
      if (corner >= 8) corners[corner].color = {255, 0, 0, 128};
    }
    _list.AddQuads({_texture.get(), nullptr}, std::span(corners, 4));
    _list.AddQuads({&picture, material}, std::span(corners + 4, 4));
    _list.AddQuads({_texture.get(), nullptr}, std::span(corners + 8, 4));
    GlDevice::Current()->Submit(_list, 0, 1);
    return target.ReadPixels();
  };
  const RenderTexture shown(64, 48), expected(64, 48);
  Graphics::Blit(*first, picture);
  ASSERT_EQ(picture.ReadPixels().bytes, first->Pixels().bytes);
  ASSERT_EQ(draw(shown, nullptr).bytes, draw(expected, copy.get()).bytes) << "whole";
  Graphics::Blit(*second, picture, nullptr, {10, 0, 12, 40});
  const Bitmap band = picture.ReadPixels();
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 48; ++x) {
      const Texture& from = x >= 10 && x < 22 ? *second : *first;
      ASSERT_EQ(band.GetPixel(x, y), from.Pixels().GetPixel(x, y)) << x << ", " << y;
    }
  }
  ASSERT_EQ(draw(shown, nullptr).bytes, draw(expected, copy.get()).bytes) << "in part";

  // A picture at part alpha over it that stays the same, as a popup's blurred capture over a still
  // of the screen while the popup's fade holds, is no backdrop over a clear view: the copied
  // picture lies under it.
  const std::shared_ptr<Texture> over = Texture::FromBitmap(negative);
  over->opaque = true;
  GlDevice& device = *GlDevice::Current();
  const auto drawOver = [&](const RenderTexture& target, const Material* material) {
    device.SetTarget(&target, whole);
    device.ClearColor({0, 0, 0, 1});
    device.SetTarget(&target, view);
    _list.Reset(Mat4(1));
    Quad(*_texture, nullptr, {-0.5f, -0.5f}, {0, 0}, 255);
    Quad(picture, material, {-1, -1}, {1, 1}, 255);
    Quad(*over, material, {-1, -1}, {1, 1}, 128);
    device.Submit(_list, 0, 1);
    return target.ReadPixels();
  };
  for (int frame = 0; frame != 3; ++frame) {
    ASSERT_EQ(drawOver(shown, nullptr).bytes, drawOver(expected, copy.get()).bytes)
        << "under a picture seen through, frame " << frame;
  }
}

TEST_F(GlDeviceTest, ALargeCallThatMovesIsLaidFromAPictureOfAllOfItAtTheNearestPixel) {
  const std::shared_ptr<Texture> picture = PictureFromFile("moving");
  const std::shared_ptr<Texture> meadow = Texture::FromBitmap(Noise(480, 180));
  const Shared<Material> copy = Material::Create("PlainCopy");
  constexpr Vec2 kView(320, 200);
  const Rect whole{0, 0, kView.x, kView.y};
  // A backdrop; a meadow half as wide again as the view, scrolled sideways and clipped to the
  // whole view, as a scroll list's; and a sprite over it.
  const auto draw = [&](const RenderTexture& target, const Material* material, float meadowAt) {
    BeginFrame(target, whole, whole, Color{0.1f, 0.5f, 0.5f, 1});
    const auto quad = [&](const Texture& texture, const Material* paint, Vec2 low, Vec2 high) {
      const Vec2 from = low / kView * 2.f - 1.f, to = high / kView * 2.f - 1.f;
      const Vertex corners[] = {{{from.x, from.y, 0}, {0, 0}},
                                {{from.x, to.y, 0}, {0, 1}},
                                {{to.x, to.y, 0}, {1, 1}},
                                {{to.x, from.y, 0}, {1, 0}}};
      _list.AddQuads({&texture, paint}, corners);
    };
    quad(*picture, nullptr, {0, 0}, kView);
    _list.PushClip({-1, -1}, {1, 1});
    quad(*meadow, material, {meadowAt, 10}, {meadowAt + 480, 190});
    _list.PopClip();
    quad(*_texture, nullptr, {140, 80}, {180, 120});
    return FinishFrame(target);
  };
  const RenderTexture shown(320, 200), expected(320, 200);
  // It rests, moves by whole pixels, then by parts of one, and rests again: while it moves by
  // parts, it is laid at the nearest pixel from where its picture was made, and once it has
  // rested a while, drawn where it is.
  struct Frame {
    const char* name;
    int times;
    float step;
  };
  const Frame frames[] = {
      {"resting", 10, 0}, {"by whole pixels", 12, -3}, {"by parts", 12, -1.4f}, {"at rest", 20, 0}};
  float at = -20;
  for (const auto& [name, times, step] : frames) {
    for (int time = 0; time < times; ++time) {
      at += step;
      // The picture is made while it moves by whole pixels.
      const float laid = -56 + std::round(at + 56);
      const bool nearest = (step != 0 && step != std::round(step)) || (step == 0 && time < 8);
      const Bitmap pixels = draw(shown, nullptr, at);
      const Bitmap drawn = draw(expected, copy.get(), nearest && at != laid ? laid : at);
      // Whether a copy of the backdrop has taken it over yet.
      if (step == 0 && (time == 8 || time == 9)) continue;
      ASSERT_TRUE(Alike(pixels, drawn, 320)) << name << ", frame " << time;
    }
  }
}

TEST_F(GlDeviceTest, DepthHidesOnlyWhatLiesBehindWhereItWasWritten) {
  // A mask that writes depth and no colour, as a spawner's does, then in one call a piece behind
  // it that reaches past it, one apart from it and one in front of it. The view before wrote depth
  // nearer than all of them over the whole target, which the new view must not see.
  AddContent(
      R"({"asset": "WritesDepth", "type": "Material", "colorWrite": false, "depthWrite": true})");
  const Shared<Material> mask = Material::Find("WritesDepth");
  GlDevice& device = *GlDevice::Current();
  const RenderTexture target(kSide, kSide);
  const auto quad = [&](const Material* material, float z, Vec2 low, Vec2 high, glm::u8vec4 color) {
    const Vertex corners[] = {{{low.x, low.y, z}, {0, 0}, color},
                              {{low.x, high.y, z}, {0, 1}, color},
                              {{high.x, high.y, z}, {1, 1}, color},
                              {{high.x, low.y, z}, {1, 0}, color}};
    _list.AddQuads({Texture::White().get(), material}, corners);
  };
  const glm::u8vec4 grey(128, 128, 128, 255), red(255, 0, 0, 255), blue(0, 0, 255, 255),
      green(0, 255, 0, 255);
  BeginFrame(target, kScreen, kScreen, Color{0.5f, 0.5f, 0.5f, 1});
  quad(mask.get(), -0.9f, Vec2(-1), Vec2(1), grey);
  device.Submit(_list, 0);
  device.ClearDepth();
  _list.Reset(Mat4(1));
  quad(mask.get(), 0, Vec2(-0.5f), Vec2(0), grey);
  quad(nullptr, 0.5f, {-0.75f, -0.75f}, {0.75f, -0.25f}, red);
  quad(nullptr, 0.5f, Vec2(0.25f), Vec2(0.75f), blue);
  quad(nullptr, -0.5f, Vec2(-0.4f), Vec2(-0.1f), green);
  const Bitmap pixels = FinishFrame(target);
  const auto at = [&](float x, float y) {
    return pixels.GetPixel(RoundToInt((x + 1) / 2 * kSide), RoundToInt((y + 1) / 2 * kSide));
  };
  EXPECT_EQ(at(-0.45f, -0.3f), grey) << "behind the mask";
  EXPECT_EQ(at(0.5f, -0.5f), red) << "beside the mask, to the right";
  EXPECT_EQ(at(-0.7f, -0.6f), red) << "beside the mask, to the left";
  EXPECT_EQ(at(-0.25f, -0.6f), red) << "below the mask";
  EXPECT_EQ(at(0.5f, 0.5f), blue) << "apart from the mask";
  EXPECT_EQ(at(-0.25f, -0.25f), green) << "in front of the mask";
  EXPECT_EQ(at(-0.25f, 0.5f), grey) << "where nothing was drawn";
}

TEST_F(GlDeviceTest, AModelOverAStillBackdropIsCopiedWithItAndHidesWhatMovesBehindItAsDrawn) {
  // A still backdrop, then a view that keeps its colour and draws a wall that writes depth, and
  // over it a piece that moves from behind the wall to before it and one beside it, as the
  // villagers in the room over the sky. Drawn with a shader that reads where it draws, the wall
  // is never copied.
  AddContent(R"([{"asset": "Wall", "type": "Material", "depthWrite": true},
                 {"asset": "WallDrawn", "type": "Material", "shader": "PlainCopy", "depthWrite": true},
                 {"asset": "Standing", "type": "Material", "depthWrite": true, "alphaCutoff": 0.3}])");
  GlDevice& device = *GlDevice::Current();
  const std::shared_ptr<Texture> picture = PictureFromFile("room");
  const Rect whole{0, 0, 64, 64};
  const auto quad = [&](const Material* material, float z, Vec2 low, Vec2 high, glm::u8vec4 color) {
    const Vertex corners[] = {{{low.x, low.y, z}, {0, 0}, color},
                              {{low.x, high.y, z}, {0, 1}, color},
                              {{high.x, high.y, z}, {1, 1}, color},
                              {{high.x, low.y, z}, {1, 0}, color}};
    _list.AddQuads({Texture::White().get(), material}, corners);
  };
  const auto draw = [&](const RenderTexture& target, const char* wall, float shift, float z,
                        std::uint8_t red) {
    BeginFrame(target, whole, whole, Color{0.1f, 0.5f, 0.5f, 1});
    device.ClearDepth();
    Quad(*picture, nullptr, {-1, -1}, {1, 1}, 255);
    device.Submit(_list, 0);
    device.ClearDepth();
    _list.Reset(Mat4(1));
    quad(Material::Find(wall).get(), 0, {-0.6f, -0.6f}, {0.2f, 0.6f}, {red, 160, 90, 255});
    quad(Material::Find("Standing").get(), z, {-0.8f + shift, -0.3f}, {-0.3f + shift, 0.3f},
         {40, 60, 200, 255});
    quad(nullptr, z, {0.1f, -0.9f + shift}, {0.7f, -0.2f + shift}, {220, 200, 40, 200});
    return FinishFrame(target);
  };
  const RenderTexture shown(64, 64), expected(64, 64);
  const std::tuple<const char*, float, float, std::uint8_t, int> frames[] = {
      {"first", 0, 0.5f, 200, 1},
      {"copied", 0, 0.5f, 200, 2},
      {"behind, moving", 0.1f, 0.5f, 200, 1},
      {"further", 0.3f, 0.5f, 200, 1},
      {"before it", 0.3f, -0.5f, 200, 1},
      {"at its depth", 0.5f, 0, 200, 1},
      {"wall changed", 0.5f, 0, 120, 1},
      {"changed, copied", 0.2f, 0.5f, 120, 3},
      {"still", 0.2f, 0.5f, 120, 12}};
  std::size_t bytes = 0;
  for (const auto& [name, shift, z, red, times] : frames) {
    for (int time = 0; time < times; ++time) {
      const Bitmap pixels = draw(shown, "Wall", shift, z, red);
      ASSERT_EQ(pixels.bytes, draw(expected, "WallDrawn", shift, z, red).bytes)
          << name << ", " << time;
    }
    if (std::string_view(name) == "first") bytes = device.TextureBytes();
    if (std::string_view(name) == "copied") {
      EXPECT_EQ(device.TextureBytes() - bytes, 4u * 64 * 64) << "the room's copy";
    }
  }
}

TEST_F(GlDeviceTest, WhatLiesUnderTheOpaquePartOfAStillPictureLaidLaterLooksTheSameLeftOut) {
  // A panel, opaque but for its edges, that stays the same in a second view laid over the whole
  // target, over a first view away from its corner in which a sprite moves under a dimming of it
  // all, and another sprite that moves over the panel. Once the panel is laid from its picture,
  // the first view leaves out what its opaque part hides.
  Bitmap seeThrough = Noise(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      if (std::min({x, y, 23 - x, 23 - y}) >= 4) continue;
      std::uint8_t* texel = &seeThrough.bytes[(y * 24 + x) * 4];
      texel[3] = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
      for (int channel = 0; channel < 3; ++channel)
        texel[channel] = std::min(texel[channel], texel[3]);
    }
  }
  const std::shared_ptr<Texture> panel = Texture::FromBitmap(std::move(seeThrough));
  GlDevice& device = *GlDevice::Current();
  const Shared<Material> copy = Material::Create("PlainCopy");
  const Rect whole{0, 0, 520, 380}, view{10, 6, 500, 360};
  DrawList under, over;
  const auto quad = [&](DrawList& list, const Texture& texture, const Material* material, Vec2 low,
                        Vec2 high, std::uint8_t alpha) {
    const Vertex corners[] = {{{low.x, low.y, 0}, {0, 0}, {255, 255, 255, alpha}},
                              {{low.x, high.y, 0}, {0, 1}, {255, 255, 255, alpha}},
                              {{high.x, high.y, 0}, {1, 1}, {255, 255, 255, alpha}},
                              {{high.x, low.y, 0}, {1, 0}, {255, 255, 255, alpha}}};
    list.AddQuads({&texture, material}, corners);
  };
  const auto draw = [&](const RenderTexture& target, const Material* material, float moved) {
    under.Reset(Mat4(1));
    quad(under, *_texture, nullptr, {-0.8f + moved, -0.6f}, {0.1f + moved, 0.5f}, 255);
    quad(under, *Texture::White(), nullptr, Vec2(-1), Vec2(1), 90);
    over.Reset(Mat4(1));
    quad(over, *panel, material, {-0.5f, -0.45f}, {0.5f, 0.6f}, 255);
    quad(over, *_texture, nullptr, {-0.3f + moved, 0.1f}, {-0.1f + moved, 0.3f}, 200);
    const GlDevice::ScreenView views[] = {{.list = &under, .viewport = view},
                                          {.list = &over, .viewport = whole}};
    device.FindCover(&target, views);
    device.SetTarget(&target, whole);
    device.ClearColor({0, 0, 0, 1});
    device.SetTarget(&target, view);
    device.ClearColor({0.2f, 0.4f, 0.6f, 1});
    device.Submit(under, 0);
    device.SetTarget(&target, whole);
    device.ClearDepth();
    device.Submit(over, 0);
    device.ForgetCover();
    return target.ReadPixels();
  };
  const RenderTexture shown(520, 380), expected(520, 380);
  for (int frame = 0; frame != 14; ++frame) {
    const float moved = 0.02f * frame;
    ASSERT_TRUE(Alike(draw(shown, nullptr, moved), draw(expected, copy.get(), moved), 520))
        << "frame " << frame;
  }
}

TEST_F(GlDeviceTest, AClearWithNothingDrawnAfterItStillHappens) {
  GlDevice& device = *GlDevice::Current();
  const RenderTexture target(4, 4);
  device.SetTarget(&target, {0, 0, 4, 4});
  device.ClearColor({1, 0, 0, 1});
  _list.Reset(Mat4(1));
  device.Submit(_list, 0);
  EXPECT_EQ(target.ReadPixels().GetPixel(1, 1), glm::u8vec4(255, 0, 0, 255));
  device.ClearColor({0, 0, 1, 1});
  EXPECT_EQ(target.ReadPixels().GetPixel(1, 1), glm::u8vec4(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine
