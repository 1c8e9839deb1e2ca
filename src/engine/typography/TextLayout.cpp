/*
 * Breaks shaped text into lines, searches for a font size that fits the frame, and places one quad
 * per item. Building a Paragraphs does the breaking and measuring for one size; the search builds
 * one per trial, and Arrange builds another at the chosen size to place the quads. Measure goes
 * through the same class, so the room it reports follows the same line breaks.
 */
#include "engine/typography/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = ShapedText::Kind;

constexpr float kItalicSlant = 0.2f;
constexpr float kTolerance = 1e-3f;  // Ems; a box sized to a text's own width must not wrap it.
// Each step halves the range: between 18 and 36 the result is within 0.14 of the limit.
constexpr int kShrinkSteps = 7;

struct Line {
  size_t first = 0;
  size_t end = 0;
  float width = 0;  ///< Without trailing spaces.
  float size = 0;   ///< The largest font size on it.
};

/// The lines of a text at one font size and width.
class Paragraphs {
 public:
  // Keeps pointers to `text` and `frame`, which must outlive it.
  Paragraphs(const ShapedText& text, const TextFrame& frame, float fontSize, float width)
      : _text(&text), _frame(&frame), _fontSize(fontSize) {
    const float limit = frame.wrap ? width + kTolerance * fontSize : TextFrame::kUnbounded;
    // FindLineEnd returns a position beyond `first`, which is what ends this loop. A line break at
    // the very end opens no further line, and a text without items has no lines.
    for (size_t first = 0; first < text.items.size(); first = lines.back().end) {
      AddLine(first, FindLineEnd(first, limit));
    }
  }

  float SizeOf(size_t item) const {
    const CharacterStyle& style = _text->source.styles[_text->items[item].glyph.character];
    const float shrink = _frame->fontSize > 0 ? _fontSize / _frame->fontSize : 1;
    // Offsets are in label units and shrink with the text: an offset of 10 at size 36 counts as 5
    // once the text is at 18.
    return std::max(0.f, _fontSize * style.sizeFactor + style.sizeOffset * shrink);
  }

  float AdvanceOf(size_t item) const { return _text->items[item].glyph.advance * SizeOf(item); }
  float HeightOf(const Line& line) const {
    return line.size * _text->lineHeight * _frame->lineSpacing;
  }

  bool FitsFrame() const {
    // One line may stand proud of its box by the font's leading, which is empty.
    const float height = lines.size() == 1 ? lines.front().size : extent.y;
    const float slack = kTolerance * _fontSize;
    // A split word counts as not fitting, so the text shrinks before it breaks inside a word.
    return !_splitsWord && extent.x <= _frame->size.x + slack && height <= _frame->size.y + slack;
  }

  std::vector<Line> lines;
  glm::vec2 extent{0};

 private:
  size_t FindLineEnd(size_t first, float limit) {
    // While this equals `first`, the line has no place to break yet.
    size_t lastBreak = first;
    float pen = 0;
    for (size_t i = first; i < _text->items.size(); ++i) {
      const ShapedText::Item& item = _text->items[i];
      if (item.kind == Kind::LineBreak) return i + 1;
      // Noted before the width test, so that the item that overflows can itself begin the next
      // line.
      if (item.canStartLine) lastBreak = i;
      pen += AdvanceOf(i);
      // Spaces may hang over the edge, and the first item stays however wide it is, so no line is
      // empty. With advances of 1 and a limit of 7, "aaaa bbbb" overflows at item 7 and breaks
      // before item 5.
      if (pen <= limit || i == first || item.kind == Kind::Space) continue;
      if (lastBreak > first) return lastBreak;
      _splitsWord = true;
      return i;
    }
    return _text->items.size();
  }

  void AddLine(size_t first, size_t end) {
    Line line{.first = first, .end = end};
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
      pen += AdvanceOf(i);
      const Kind kind = _text->items[i].kind;
      // The width moves up only at ink, which drops trailing spaces but counts those between
      // words.
      if (kind == Kind::Glyph || kind == Kind::Sprite) line.width = pen;
      // Spaces and line breaks count here, so that a blank line still has a height.
      line.size = std::max(line.size, SizeOf(i));
    }
    lines.push_back(line);
    extent = {std::max(extent.x, line.width), extent.y + HeightOf(line)};
  }

  const ShapedText* _text;
  const TextFrame* _frame;
  float _fontSize;
  bool _splitsWord = false;
};

float FittingFontSize(const ShapedText& text, const TextFrame& frame) {
  const auto fits = [&](float size) {
    return Paragraphs(text, frame, size, frame.size.x).FitsFrame();
  };
  if (frame.minFontSize >= frame.fontSize || fits(frame.fontSize)) return frame.fontSize;
  // The minimum is never tested: where nothing fits, it is returned all the same.
  float fitting = frame.minFontSize;
  float tooLarge = frame.fontSize;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

// Needs the quad's origin, baseline and size to be set already.
void PlaceCorners(GlyphQuad& quad, const ShapedText::Item& item, bool isItalic) {
  const bool isSprite = item.kind == Kind::Sprite;
  const float margin = isSprite ? 0 : TextLayout::kGlyphMargin;
  const glm::vec2 min = item.box.min + item.glyph.offset - margin;
  const glm::vec2 max = item.box.max + item.glyph.offset + margin;
  quad.corners = {min, {min.x, max.y}, max, {max.x, min.y}};
  for (glm::vec2& corner : quad.corners) {
    // Slants in ems about the baseline: a corner at 0.7 moves right by 0.14, one below the
    // baseline moves left.
    if (isItalic && !isSprite) corner.x += corner.y * kItalicSlant;
    corner = glm::vec2(quad.origin, quad.baseline) + corner * quad.size;
  }
}

}  // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextFrame& frame) {
  TextLayout layout;
  layout.fontSize = FittingFontSize(text, frame);
  const Paragraphs paragraphs(text, frame, layout.fontSize, frame.size.x);
  // Text larger than its box gives a negative difference and spills over by the alignment, evenly
  // on both sides at 0.5.
  layout.min = frame.min + (frame.size - paragraphs.extent) * frame.alignment;
  layout.max = layout.min + paragraphs.extent;
  layout.quads.reserve(text.items.size());

  float top = layout.max.y;
  for (const Line& line : paragraphs.lines) {
    // Capitals are centred on the line, so that a centred label looks centred.
    const float height = paragraphs.HeightOf(line);
    // For a height of 43.2, size 36 and cap height 0.7 the baseline lies 34.2 below the top,
    // leaving 9 above and below the capitals.
    const float baseline = top - (height + text.capHeight * line.size) / 2;
    float pen = frame.min.x + (frame.size.x - line.width) * frame.alignment.x;
    for (size_t i = line.first; i < line.end; ++i) {
      const ShapedText::Item& item = text.items[i];
      GlyphQuad quad{.isVisible = !item.box.IsEmpty(),
                     .character = item.glyph.character,
                     .line = layout.lineCount,
                     .origin = pen,
                     .advance = paragraphs.AdvanceOf(i),
                     .baseline = baseline,
                     .size = paragraphs.SizeOf(i)};
      PlaceCorners(quad, item, text.source.styles[quad.character].italic);
      // Spaces and line breaks get a quad too, since the painter pairs quads and items by index.
      layout.quads.push_back(quad);
      pen += quad.advance;
    }
    top -= height;
    ++layout.lineCount;
  }
  return layout;
}

glm::vec2 TextLayout::Measure(const ShapedText& text, const TextFrame& frame, float width) {
  return Paragraphs(text, frame, frame.fontSize, width).extent;
}

// Tests the pen's advance rather than the corners, so effects that move corners do not move what
// is hit. At size 36 a character reaches from 10.8 below its baseline to 36 above; one without
// advance is never hit.
std::optional<int> TextLayout::CharacterAt(glm::vec2 point) const {
  for (const GlyphQuad& quad : quads) {
    const float x = point.x - quad.origin;
    const float y = point.y - quad.baseline;
    if (x >= 0 && x < quad.advance && y >= -0.3f * quad.size && y < quad.size) {
      return quad.character;
    }
  }
  return std::nullopt;
}

}  // namespace engine
