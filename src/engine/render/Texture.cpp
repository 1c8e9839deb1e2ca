/*
 * Loads, edits and saves bitmaps, and lets textures put off reading their files until the pixels
 * are needed. Pixels decodes and keeps the whole image, while ReadInStrips can pass a compressed
 * page on without holding it. Both fall back to transparent pixels when a file cannot be read.
 * Rows run from the bottom up and colours are premultiplied by alpha, so PNG loading and saving
 * convert both. EditPixels cuts the tie to the file and gives the texture a new version.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/device/GlDevice.h"

namespace engine {
namespace {

/// An atlas page as the content build writes it: the bitmap's bytes, compressed. Its rows are
/// handed to `strip` from the bottom up, `rows` at a time (fewer in the last strip), so that the
/// page need never be held whole; false where the file does not hold the whole page, though some
/// strips may have been handed on by then.
bool ReadPage(const std::filesystem::path& file, int width, int height, int rows,
              const std::function<void(int, const Bitmap&)>& strip) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  // Made only after inflateInit succeeds, so each return from here on frees the zlib state exactly
  // once.
  std::unique_ptr<z_stream, int (*)(z_stream*)> closed(&stream, inflateEnd);
  std::vector<char> packed(1 << 16);
  int status = Z_OK;
  // Inflates until `out` is full or the stream ends.
  const auto fill = [&](std::uint8_t* out, std::size_t size) {
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(size);
    while (stream.avail_out > 0 && status == Z_OK) {
      if (stream.avail_in == 0) {
        in.read(packed.data(), static_cast<std::streamsize>(packed.size()));
        // The file ended before the stream did, so the page is cut short.
        if (in.gcount() == 0) return false;
        stream.next_in = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_in = static_cast<uInt>(in.gcount());
      }
      status = inflate(&stream, Z_NO_FLUSH);
    }
    return stream.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END);
  };
  // One buffer serves successive strips, so a receiver must copy what it wants to keep. A height
  // of 100 with 64 rows gives strips of 64 and 36. The height must be at least 1 for the clamp to
  // be valid.
  Bitmap part = Bitmap::Blank(width, std::clamp(rows, 1, height));
  for (int row = 0; row < height; row += part.height) {
    if (height - row < part.height) part = Bitmap::Blank(width, height - row);
    if (!fill(part.bytes.data(), part.bytes.size())) return false;
    strip(row, part);
  }
  // Nothing may follow the page's last row.
  std::uint8_t extra = 0;
  // Asking for a spare byte makes zlib read on to its end marker and checksum, which may still be
  // unread when the last row is full.
  return !fill(&extra, 1) && status == Z_STREAM_END;
}

Bitmap LoadPage(const std::filesystem::path& file, int width, int height) {
  Bitmap page = Bitmap::Blank(width, height);
  const std::size_t stride = page.bytes.size() / height;
  const bool whole = ReadPage(file, width, height, 64, [&](int row, const Bitmap& part) {
    std::ranges::copy(part.bytes, page.bytes.begin() + row * stride);
  });
  // A page that fails part way is dropped whole. The explicit move matters, as a conditional
  // expression would otherwise copy the bitmap.
  return whole ? std::move(page) : Bitmap{};
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height, PixelFormat format) {
  Bitmap bitmap{width, height, format, {}};
  // Resizing fills with zeros, which is transparent. The cast comes first so that the product is
  // not computed as an int.
  bitmap.bytes.resize(static_cast<std::size_t>(width) * height * bitmap.BytesPerPixel());
  return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  stbi_set_flip_vertically_on_load(true);
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load(file.c_str(), &width, &height, &channels, 4), stbi_image_free);
  if (!decoded) return {};
  Bitmap bitmap = Blank(width, height);
  const stbi_uc* in = decoded.get();
  for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) {
    // The index i | 3 is the alpha byte of the same pixel, such as 7 for 5. A colour of 200 at
    // alpha 128 becomes 25600 / 255 = 100.
    bitmap.bytes[i] = i % 4 == 3 ? in[i] : static_cast<std::uint8_t>(in[i] * in[i | 3] / 255);
  }
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  if (IsEmpty()) return false;
  std::vector<std::uint8_t> straight = bytes;
  if (format == PixelFormat::Rgba8) {
    for (auto *pixel = straight.data(), *end = pixel + straight.size(); pixel != end; pixel += 4) {
      // Alpha 0 would divide by zero, and at 255 the colour is already straight.
      if (pixel[3] == 0 || pixel[3] == 255) continue;
      // Undoes the premultiplying with whole numbers: 100 at alpha 128 gives 199. The cap covers
      // colours brighter than their alpha, which would overflow the byte.
      for (int i = 0; i < 3; ++i) pixel[i] = std::min(255, pixel[i] * 255 / pixel[3]);
    }
  }
  stbi_flip_vertically_on_write(true);
  return stbi_write_png(file.c_str(), width, height, BytesPerPixel(), straight.data(), 0) != 0;
}

Bitmap Bitmap::Halved() const {
  Bitmap half = Blank(width / 2, height / 2, format);
  const int channels = BytesPerPixel();
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  const std::size_t halfStride = static_cast<std::size_t>(half.width) * channels;
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* below = &bytes[2 * y * stride];
    const std::uint8_t* above = below + stride;
    std::uint8_t* out = &half.bytes[y * halfStride];
    for (std::size_t at = 0; at < halfStride; ++at) {
      // Finds the same channel in the left pixel of the source pair: with 4 channels, byte 5 of
      // the output comes from bytes 9 and 13.
      const std::size_t left = at / channels * 2 * channels + at % channels;
      const int lower = (below[left] + below[left + channels] + 1) >> 1;
      const int upper = (above[left] + above[left + channels] + 1) >> 1;
      // Averages the two row means, each step rounding halves up: 10, 20 below and 30, 40 above
      // give 15 and 35, then 25.
      out[at] = static_cast<std::uint8_t>((lower + upper + 1) >> 1);
    }
  }
  return half;
}

bool Bitmap::IsOpaque() const {
  if (format != PixelFormat::Rgba8 || IsEmpty()) return false;
  for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
    if (bytes[alpha] != 255) return false;
  }
  return true;
}

glm::u8vec4 Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
  glm::u8vec4 pixel(0, 0, 0, 255);
  // A one-channel bitmap fills red alone, leaving green and blue at 0 and alpha at 255.
  std::copy_n(&bytes[(y * width + x) * BytesPerPixel()], BytesPerPixel(), &pixel.x);
  return pixel;
}

void Bitmap::SetPixel(int x, int y, glm::u8vec4 value) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Stored as given, so colours must already be premultiplied; a one-channel bitmap takes just the
  // red value.
  std::copy_n(&value.x, BytesPerPixel(), &bytes[(y * width + x) * BytesPerPixel()]);
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  // The name is taken before the path is moved away. The file is not opened here.
  texture->name = file.filename();
  texture->_file = std::move(file);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
  texture->_pixels = std::move(bitmap);
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = [] {
    auto texture = FromBitmap({1, 1, PixelFormat::Rgba8, {255, 255, 255, 255}});
    texture->opaque = true;
    return texture;
  }();
  return white;
}

// Sides of at least 1 keep the strip clamps and the stride division in LoadPage valid.
Texture::Texture(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
  Changed();
}

void Texture::Changed() const {
  static std::uint64_t versions = 0;
  // One counter serves all textures and starts handing out at 1, so no two changes share a number.
  _version = ++versions;
}

Texture::~Texture() {
  if (GlDevice* device = GlDevice::Current()) device->Release(*this);
}

const Bitmap& Texture::Pixels() const {
  if (!_pixels.IsEmpty()) return _pixels;
  if (!_file.empty()) {
    const bool isPage = _file.extension() == ".pixels";
    _pixels = isPage ? LoadPage(_file, _width, _height) : Bitmap::Load(_file);
    if (_pixels.IsEmpty()) Log::ErrorOnce("Cannot read the image " + _file.string());
  }
  // The blank is kept like real pixels, so a file that failed is not read again.
  if (_pixels.IsEmpty()) _pixels = Bitmap::Blank(_width, _height);
  return _pixels;
}

bool Texture::IsReadInStrips() const {
  return _pixels.IsEmpty() && (_file.empty() || _file.extension() == ".pixels");
}

glm::ivec2 Texture::PixelSize() const {
  // Other files must be decoded whole here, because their true size may differ from the one given.
  if (IsReadInStrips()) return {_width, _height};
  const Bitmap& pixels = Pixels();
  return {pixels.width, pixels.height};
}

void Texture::ReadInStrips(int rows, const std::function<void(int, const Bitmap&)>& strip) const {
  if (IsReadInStrips() && _file.empty()) {
    // Nothing drawn yet: transparent.
    Bitmap blank = Bitmap::Blank(_width, std::clamp(rows, 1, _height));
    for (int row = 0; row < _height; row += blank.height) {
      if (blank.height > _height - row) blank = Bitmap::Blank(_width, _height - row);
      strip(row, blank);
    }
    return;
  }
  // A page may fail after some strips went out. The fallback starts again at row 0 and covers the
  // full height, replacing them.
  if (IsReadInStrips() && ReadPage(_file, _width, _height, rows, strip)) return;
  // Held pixels go as one strip; a page that cannot be read is told of, and sent blank.
  strip(0, Pixels());
}

Bitmap& Texture::EditPixels() {
  // Must come before the path is cleared, or the file's pixels would be lost. The version changes
  // before the caller writes, so call this again for later edits instead of keeping the reference.
  Pixels();
  _file.clear();
  _needsUpload = true;
  opaque = false;
  Changed();
  return _pixels;
}

Bitmap RenderTexture::ReadPixels() const {
  GlDevice* device = GlDevice::Current();
  return device ? device->ReadPixels(*this) : Bitmap::Blank(Width(), Height());
}

}  // namespace engine
