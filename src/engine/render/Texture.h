#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat {
  Rgba8,  ///< Colour premultiplied by alpha.
  R8,     ///< One channel (glyph coverage or distance), which shaders read as `.r`.
};
enum class FilterMode { Point, Bilinear, Mipmapped };
enum class WrapMode { Clamp, Repeat };

/// Pixels in memory. Row 0 is the bottom one, as v = 0 is.
struct Bitmap {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba8;
  std::vector<std::uint8_t> bytes;

  /// A transparent bitmap.
  static Bitmap Blank(int width, int height, PixelFormat format = PixelFormat::Rgba8);
  /// Decodes a PNG or JPEG file; empty when it cannot be read.
  static Bitmap Load(const std::filesystem::path& file);
  bool SavePng(const std::filesystem::path& file) const;

  bool IsEmpty() const { return bytes.empty(); }
  /// Half the width and height, each pixel the rounded mean of the four it stands for, as a
  /// mipmap's next level; both sides must be even.
  Bitmap Halved() const;
  /// Whether every pixel has full alpha; a bitmap of one channel has none.
  bool IsOpaque() const;
  int BytesPerPixel() const { return format == PixelFormat::Rgba8 ? 4 : 1; }
  glm::u8vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, glm::u8vec4 value);
};

/// An image to draw with. It needs no display: a file is decoded, and pixels go to the graphics
/// driver, only when the texture is first drawn.
class Texture {
 public:
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, int width, int height);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  /// One opaque white pixel.
  static const std::shared_ptr<Texture>& White();

  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }
  glm::vec2 Size() const { return {_width, _height}; }

  const Bitmap& Pixels() const;
  /// The pixels, to be changed in place (not resized); they are sent again at the next draw.
  Bitmap& EditPixels();

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  /// Every texel has full alpha, so that where it is drawn at full opacity over the whole screen,
  /// nothing drawn before it is seen and none of it need be drawn. Set it only where that is known,
  /// as for a picture checked once it was made; editing the pixels clears it, drawing into a
  /// render texture does not.
  bool opaque = false;

 private:
  friend class GlDevice;

  /// Tells the driver's copies of what was drawn with it that its pixels have changed.
  void Changed() const;
  /// Whether the pixels can be read a few rows at a time: an atlas page or a texture not yet drawn
  /// into, whose pixels are not held.
  bool IsReadInStrips() const;
  /// The width and height of the pixels as they are read, which a file's own may set.
  glm::ivec2 PixelSize() const;
  /// Hands the pixels to `strip` from the bottom row up, with the first row of each strip, `rows`
  /// at a time where they can be read so, and so are never held whole; pixels that are held, and
  /// any other file, go as one strip.
  void ReadInStrips(int rows, const std::function<void(int firstRow, const Bitmap&)>& strip) const;

  int _width;
  int _height;
  std::filesystem::path _file;
  mutable Bitmap _pixels;
  mutable bool _needsUpload = true;
  /// The first mipmap level that the driver holds. Art shown smaller than it was drawn never
  /// reads the largest, three quarters of its memory, which is sent only once a call reads it.
  mutable int _firstLevel = 0;
  /// Changes, with a number no other texture has had, whenever its pixels do.
  mutable std::uint64_t _version = 0;
  mutable unsigned _handle = 0;
  mutable unsigned _framebuffer = 0;
  mutable unsigned _depthBuffer = 0;
};

/// A texture that cameras and full-screen passes draw into.
class RenderTexture : public Texture {
 public:
  using Texture::Texture;

  /// What has been drawn into it; transparent when the run draws nothing.
  Bitmap ReadPixels() const;
};

}  // namespace engine
