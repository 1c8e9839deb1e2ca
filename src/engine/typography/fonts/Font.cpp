/*
 * Turns a font asset into the list of typefaces to try for a character. The list is built afresh
 * on each call, from faces that `FontFace` keeps open. One counter, shared by all fonts, tells
 * users of such lists that fallbacks were replaced.
 */
#include "engine/typography/fonts/Font.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

int revision = 0;

}  // namespace

ENGINE_DESCRIBE(Font) {
  type.Field("file", &Font::_file).Field("symbolFile", &Font::_symbolFile);
  type.Field("weight", &Font::_weight).Field("spacing", &Font::_spacing);
  type.Field("fallbacks", &Font::_fallbacks);
}

void Font::SetFallbacks(std::vector<Shared<Font>> fallbacks) {
  _fallbacks = std::move(fallbacks);
  ++revision;
}

std::vector<Typeface> Font::Typefaces() const {
  std::vector<Typeface> typefaces;
  const auto add = [&](const std::string& file, float weight, float spacing) {
    // A file that is unnamed or cannot be opened is left out, so the list may be empty.
    const FontFace* face = file.empty() ? nullptr : FontFace::Open(file);
    if (face) typefaces.push_back({face, weight, spacing});
  };
  add(_file, _weight, _spacing);
  // Fallbacks of a fallback are not followed, so fonts may name each other without a loop.
  for (const Shared<Font>& fallback : _fallbacks) {
    if (fallback) add(fallback->_file, fallback->_weight, fallback->_spacing);
  }
  add(_symbolFile, 0, 0);
  return typefaces;
}

int Font::Revision() { return revision; }

}  // namespace engine
