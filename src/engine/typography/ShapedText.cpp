/*
 * Cuts a text into runs that share a style and a typeface, has the font shape each run, and
 * gathers the glyphs as items measured in ems. Inline sprites and invisible characters become
 * items without asking a font. The helpers append to one ShapedText and read its source and cap
 * height, so both are set first; line starts are marked last, once the items are in.
 */
#include "engine/typography/ShapedText.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/typography/Unicode.h"

namespace engine {
namespace {

constexpr float kBoldWeight = 0.018f;
constexpr float kSpriteSize = 1.15f;
constexpr float kSpriteMargin = 0.04f;

int shapeCount = 0;

// The result refers into `typefaces`, and Shape compares its address to find where a run ends. The
// list must not be empty, as the fallback is its first entry.
const Typeface& TypefaceFor(char32_t character, const std::vector<Typeface>& typefaces) {
  for (const Typeface& typeface : typefaces) {
    if (typeface.face->Has(character)) return typeface;
  }
  static std::set<char32_t> reported;
  if (reported.insert(character).second) {
    Log::Warning("No font has a glyph for U+{:04X}", static_cast<uint32_t>(character));
  }
  return typefaces.front();
}

bool NeedsFont(const RichText& text, size_t i) {
  return text.styles[i].sprite < 0 && !unicode::IsInvisible(text.characters[i]);
}

// The characters from `first` up to `end` must share a style, since bold is read from the first
// alone.
void AppendRun(ShapedText& shaped, const Typeface& typeface, size_t first, size_t end) {
  const RichText& text = shaped.source;
  const float weight = typeface.weight + (text.styles[first].bold ? kBoldWeight : 0);
  const auto run = std::u32string_view(text.characters).substr(first, end - first);
  for (ShapedGlyph glyph : typeface.face->Shape(run)) {
    glyph.character += static_cast<int>(first);
    if (glyph.advance > 0) glyph.advance += typeface.spacing + weight;
    // Half of the extra room goes before the letter: spacing 0.02 and weight 0.018 widen the
    // advance by 0.038 and move the glyph by 0.019.
    glyph.offset.x += (typeface.spacing + weight) / 2;
    const bool isSpace = unicode::IsSpace(text.characters[glyph.character]);
    shaped.items.push_back({.kind = isSpace ? ShapedText::Kind::Space : ShapedText::Kind::Glyph,
                            .face = typeface.face,
                            .glyph = glyph,
                            .box = typeface.face->Box(glyph.id),
                            .weight = weight});
  }
}

void AppendWithoutFont(ShapedText& shaped, size_t i) {
  ShapedText::Item item;
  item.glyph.character = static_cast<int>(i);
  const char32_t character = shaped.source.characters[i];
  if (shaped.source.styles[i].sprite >= 0) {
    item.kind = ShapedText::Kind::Sprite;
    item.glyph.advance = kSpriteSize + 2 * kSpriteMargin;
    // Centres the sprite on the capitals: at a cap height of 0.7 it spans -0.225 to 0.925.
    item.box.min = {kSpriteMargin, (shaped.capHeight - kSpriteSize) / 2};
    item.box.max = item.box.min + kSpriteSize;
  } else {
    item.kind = character == U'\n' ? ShapedText::Kind::LineBreak : ShapedText::Kind::Space;
    item.glyph.advance = character == U'\t' ? 1 : 0;
  }
  shaped.items.push_back(item);
}

void MarkLineStarts(ShapedText& shaped) {
  const std::vector<bool> breaks = unicode::LineBreaks(shaped.source.characters);
  const std::vector<CharacterStyle>& styles = shaped.source.styles;
  int previous = 0;
  for (ShapedText::Item& item : shaped.items) {
    const int i = item.glyph.character;
    // Later glyphs of the same character cannot start a line. A break is barred only between two
    // noBreak characters, so one at the edge of such a span stays.
    item.canStartLine = i != previous && breaks[i] && !(styles[i].noBreak && styles[i - 1].noBreak);
    previous = i;
  }
}

}  // namespace

ShapedText ShapedText::Shape(RichText richText, const std::vector<Typeface>& typefaces) {
  ++shapeCount;
  ShapedText shaped;
  shaped.source = std::move(richText);
  // The source is kept even without typefaces, so its characters can still be counted.
  if (typefaces.empty()) return shaped;
  const FontFace& main = *typefaces.front().face;
  shaped.lineHeight = main.Ascender() - main.Descender();
  shaped.capHeight = main.CapHeight();

  const RichText& text = shaped.source;
  // `end` is one past the run when the body is done: after a run of 0 to 3, `first` becomes 3 and
  // `end` 4.
  for (size_t first = 0, end = 1; first < text.characters.size(); first = end++) {
    if (!NeedsFont(text, first)) {
      AppendWithoutFont(shaped, first);
      continue;
    }
    const Typeface& typeface = TypefaceFor(text.characters[first], typefaces);
    while (end < text.characters.size() && NeedsFont(text, end) &&
           text.styles[end] == text.styles[first] &&
           &TypefaceFor(text.characters[end], typefaces) == &typeface) {
      ++end;
    }
    AppendRun(shaped, typeface, first, end);
  }
  MarkLineStarts(shaped);
  return shaped;
}

int ShapedText::ShapeCount() { return shapeCount; }

}  // namespace engine
