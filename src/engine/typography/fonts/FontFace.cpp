/*
 * Opens font files and answers for their metrics, shaping and pixels. Each file is opened twice
 * over: HarfBuzz shapes runs and measures boxes, while FreeType supplies ascender, descender,
 * character lookup and outlines. Results leave in ems, so callers scale them by their own font
 * size. Only rasterising sets a pixel size, and only on the FreeType face, so it does not disturb
 * shaping.
 */
#include "engine/typography/fonts/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts";
constexpr float kSubPixels = 64;  // Outlines are rasterised in 26.6 fixed point.

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library created = nullptr;
    FT_Init_FreeType(&created);
    return created;
  }();
  return library;
}

}  // namespace

struct FontFace::Handles {
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 1;
  float capHeight = 0.7f;

  // Also runs when `Open` fails halfway. HarfBuzz accepts a null font here, whereas the FreeType
  // face has to be checked.
  ~Handles() {
    hb_font_destroy(shaper);
    if (outlines) FT_Done_Face(outlines);
  }
};

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
  hb_codepoint_t capital = 0;
  // Cap height is the top of the `H`, and stays at 0.7 em in a font without one. `Box` needs the
  // shaper and `unitsPerEm`, so both must be set before construction.
  if (hb_font_get_nominal_glyph(_handles->shaper, U'H', &capital)) {
    _handles->capHeight = Box(capital).max.y;
  }
}

FontFace::~FontFace() = default;

FontFace* FontFace::Open(const std::string& file) {
  static std::map<std::string, std::unique_ptr<FontFace>> faces;
  // The entry is made before the file is read. After a failure it stays null, so later calls
  // return null without another attempt or log line.
  auto [entry, isNew] = faces.try_emplace(file);
  if (!isNew) return entry->second.get();

  // Joining an absolute path to the folder yields that path alone, which is how both kinds of name
  // work.
  const std::string path = (std::filesystem::path(kSystemFontFolder) / file).string();
  auto handles = std::make_unique<Handles>();
  if (FT_New_Face(Library(), path.c_str(), 0, &handles->outlines) != 0) {
    Log::Error("Cannot read the font {}", path);
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  handles->shaper = hb_font_create(face);
  handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
  // The font holds its own reference to the face, and the face to the blob, so these calls give up
  // just the local ones.
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  entry->second = std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
  return entry->second.get();
}

float FontFace::Ascender() const { return _handles->outlines->ascender / _handles->unitsPerEm; }
float FontFace::Descender() const { return _handles->outlines->descender / _handles->unitsPerEm; }
float FontFace::CapHeight() const { return _handles->capHeight; }

bool FontFace::Has(char32_t character) const {
  // Index 0 is the glyph for missing characters.
  return FT_Get_Char_Index(_handles->outlines, character) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run) const {
  static const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                        HB_FEATURE_GLOBAL_END};
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          &hb_buffer_destroy);
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // Each character's index is its cluster value, which shaping carries over to the glyphs and
  // which becomes `character` below.
  for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer.get(), run[i], i);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Fills in script and language. The direction is already set, so it stays left to right.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_handles->shaper, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = _handles->unitsPerEm;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index, no longer a character.
    glyphs.push_back({.id = infos[i].codepoint,
                      .character = static_cast<int>(infos[i].cluster),
                      .advance = places[i].x_advance / em,
                      .offset = {places[i].x_offset / em, places[i].y_offset / em}});
  }
  return glyphs;
}

GlyphBox FontFace::Box(uint32_t glyph) const {
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(_handles->shaper, glyph, &ink);
  const float em = _handles->unitsPerEm;
  // HarfBuzz measures height downwards from the top, so it is negative. A bearing of 700 and a
  // height of -710 at 1000 units per em give a top of 0.7 and a bottom of -0.01.
  return {.min = {ink.x_bearing / em, (ink.y_bearing + ink.height) / em},
          .max = {(ink.x_bearing + ink.width) / em, ink.y_bearing / em}};
}

std::vector<uint8_t> FontFace::Rasterize(uint32_t glyph, int pixelsPerEm, glm::vec2 origin,
                                         glm::ivec2 size) const {
  std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
  FT_Face face = _handles->outlines;
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  // A glyph that cannot be loaded yields a blank image of the full size.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return coverage;

  // Moves `origin` to the image's corner. An origin of -0.1 em at 128 pixels per em shifts by 0.1
  // * 128 * 64, about 819 subpixels.
  const glm::vec2 shift = -origin * (static_cast<float>(pixelsPerEm) * kSubPixels);
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift.x), std::lround(shift.y));
  FT_Bitmap target{};
  target.width = size.x;
  target.rows = size.y;
  target.pitch = -size.x;  // Negative: rows run upwards.
  target.buffer = coverage.data();
  target.num_grays = 256;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(Library(), &face->glyph->outline, &target);
  return coverage;
}

}  // namespace engine
