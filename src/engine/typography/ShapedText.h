#pragma once

#include <vector>

#include "engine/typography/RichText.h"
#include "engine/typography/fonts/FontFace.h"

namespace engine {

/// A face as a font uses it. Lengths are in ems.
struct Typeface {
  const FontFace* face = nullptr;
  float weight = 0;   ///< Grows every stroke on both sides.
  float spacing = 0;  ///< Added after every letter.
};

/// A text turned into glyphs, in ems, so that it can be laid out at any size and width without
/// being shaped again.
struct ShapedText {
  enum class Kind { Glyph, Space, Sprite, LineBreak };

  struct Item {
    Kind kind = Kind::Glyph;
    const FontFace* face = nullptr;
    ShapedGlyph glyph;  ///< Its `character` is a position in `source`.
    GlyphBox box;
    float weight = 0;
    bool canStartLine = false;
  };

  RichText source;
  std::vector<Item> items;
  float lineHeight = 1;  ///< Of the first typeface.
  float capHeight = 0.7f;

  /// Each character takes the first typeface that has it. A character that none has is logged once.
  static ShapedText Shape(RichText text, const std::vector<Typeface>& typefaces);
  /// How many texts have been shaped in this run.
  static int ShapeCount();
};

}  // namespace engine
