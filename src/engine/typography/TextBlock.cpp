/*
 * Carries a text from markup to drawn quads in three cached steps: shaping, layout and painting.
 * Each step compares a stored key with its present inputs, and redoing one clears the key of the
 * next, whose own inputs would not show the change. Setters therefore only store a value and,
 * where the preferred size may change, announce it; the work waits until a size, layout or drawing
 * is asked for.
 */
#include "engine/typography/TextBlock.h"

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "engine/typography/TextStyle.h"

namespace engine {
namespace {

// The weights add up to 1, so white stays white and a grey keeps its lightness.
Color Greyed(Color color) {
  const float light = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {light, light, light, color.a};
}

/// The scale that a text's quads are cut for: the power of two to a quarter below its pixels per
/// unit, so that a text that pulses is painted again only now and then, and its quads reach at
/// least as far as it shows.
float CutFor(std::optional<float> pixelsPerUnit) {
  // Written as a negated test so that NaN is turned away too. With 0 the painter keeps the whole
  // field of every glyph.
  if (!pixelsPerUnit || !(*pixelsPerUnit > 0) || !std::isfinite(*pixelsPerUnit)) return 0;
  // 100 pixels per unit gives 2^6.5, about 90.5, and so does every scale up to about 107.6, where
  // the next step begins.
  return std::exp2(std::floor(std::log2(*pixelsPerUnit) * 4) / 4);
}

/// `key` is a position in the style's list of sprites, or any sprite's name.
Shared<Sprite> InlineSprite(const TextStyle& style, const std::string& key) {
  size_t index = 0;
  const bool isNumber =
      std::from_chars(key.data(), key.data() + key.size(), index).ec == std::errc();
  // A number past the end of the list is looked up as a name instead.
  const std::string& name = isNumber && index < style.sprites.size() ? style.sprites[index] : key;
  const Shared<Sprite> sprite = Assets::Find<Sprite>(name);
  if (!sprite) Log::ErrorOnce("No inline sprite \"" + name + "\"");
  return sprite;
}

}  // namespace

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  OnPreferredSizeChanged();
}

// Parses afresh rather than reading the shaped source, so it needs neither a style nor a font.
std::string TextBlock::PlainText() const {
  return _richText ? utf8::Encode(RichText::Parse(_text).characters) : _text;
}

void TextBlock::SetRichText(bool readsTags) {
  // The exchange stores the new value before the comparison, so an override of
  // OnPreferredSizeChanged already sees it.
  if (std::exchange(_richText, readsTags) != readsTags) OnPreferredSizeChanged();
}

void TextBlock::SetFontSize(float size) {
  if (std::exchange(_fontSize, size) != size) OnPreferredSizeChanged();
}

// Neither this nor the alignment alters the preferred size, which is measured at the full font
// size. Both go into the frame, so the next GetLayout notices them.
void TextBlock::SetShrink(float fraction) { _shrink = fraction; }
void TextBlock::SetAlignment(Alignment alignment) { _alignment = alignment; }

void TextBlock::SetWrap(bool wrap) {
  if (std::exchange(_wrap, wrap) != wrap) OnPreferredSizeChanged();
}

const Shared<TextStyle>& TextBlock::Style() const {
  if (!_style) _style = Assets::Get<TextStyle>(TextStyle::kDefault);
  return _style;
}

// After a null style, the next call of Style() takes the default one.
void TextBlock::SetStyle(Shared<TextStyle> style) {
  if (std::exchange(_style, style) != style) OnPreferredSizeChanged();
}

int TextBlock::CharacterCount() const {
  return static_cast<int>(Shaped().source.characters.size());
}

void TextBlock::SetVisibleCharacters(int count) { _visibleCharacters = count; }

Vec2 TextBlock::PreferredSize(float width) const {
  return TextLayout::Measure(Shaped(), Frame(), width);
}

const TextLayout& TextBlock::GetLayout() const {
  // Must come before the frame is compared: reshaping clears `_laidOutIn`, without which a new
  // text in an unchanged box would keep the old layout.
  const ShapedText& shaped = Shaped();
  const TextFrame frame = Frame();
  if (_laidOutIn != frame) {
    _layout = TextLayout::Arrange(shaped, frame);
    _laidOutIn = frame;
    // The paint key does not hold the layout, so the mesh would otherwise keep showing the old
    // quads.
    _paintedWith.reset();
  }
  return _layout;
}

TextLayout& TextBlock::EditLayout() {
  // Forces a fresh arrangement, so that edits start from untouched quads instead of piling up, and
  // the next draw repaints. Call this again for each edit; quads changed after a draw do not
  // repaint by themselves.
  _laidOutIn.reset();
  GetLayout();
  return _layout;
}

std::optional<std::string> TextBlock::LinkAtLocalPoint(Vec2 point) const {
  const auto character = GetLayout().CharacterAt(point);
  const int link = character ? _shaped.source.styles[*character].link : -1;
  return link >= 0 ? std::optional(_shaped.source.links[link]) : std::nullopt;
}

void TextBlock::TakeStyleDefaults(const Json& json, Color& color) {
  if (!json.Contains("fontSize")) _fontSize = Style()->fontSize;
  // The style's alpha is multiplied by the one passed in: 0.8 and 0.5 give 0.4.
  if (!json.Contains("color")) color = Style()->color.WithAlpha(Style()->color.a * color.a);
}

// Described fields are written without their setters, so changes are found here by comparison with
// the last announced size and the shape key.
void TextBlock::OnTextFieldsChanged() {
  // A clip that only fades the label must not cost a layout.
  const bool isResized = std::exchange(_announcedFontSize, _fontSize) != _fontSize;
  if (isResized || IsShapeStale()) OnPreferredSizeChanged();
}

void TextBlock::DrawText(DrawList& list, Color color, Color tint, bool grey) {
  if (_text.empty() || color.a <= 0) return;
  const TextLayout& layout = GetLayout();
  // The key holds the look by value, so a style edited in place is repainted as well.
  PaintKey key{*Style(), tint, _visibleCharacters, CutFor(list.LeastPixelsPerUnit())};
  key.look.color = color;
  if (grey) {
    TextLook& look = key.look;
    for (Color* part : {&look.color, &look.bottomTint, &look.outlineColor, &look.shadowColor}) {
      *part = Greyed(*part);
    }
  }
  if (_paintedWith != key) {
    static const Shared<Material> material = Material::Find("Text");
    _mesh.Clear();
    const TextPainter painter{.text = _shaped,
                              .layout = layout,
                              .look = key.look,
                              .material = material.get(),
                              .tint = tint,
                              .visibleCharacters = _visibleCharacters,
                              .pixelsPerUnit = key.pixelsPerUnit};
    painter.PaintInto(_mesh);
    // Added after the letters, and so drawn over them. Sprites take the text's alpha but not its
    // colour.
    PaintSprites(color.a * tint.a, grey);
    _paintedWith = key;
  }
  _mesh.Draw(list);
}

void TextBlock::PaintSprites(float alpha, bool grey) {
  for (const GlyphQuad& quad : _layout.quads) {
    const int index = _shaped.source.styles[quad.character].sprite;
    if (index < 0 || quad.character >= _visibleCharacters) continue;
    const Shared<Sprite> sprite = InlineSprite(*_style, _shaped.source.sprites[index]);
    if (!sprite || !sprite->Ready()) continue;
    // The quad is square; a sprite that is not keeps its proportions inside it.
    const Vec2 extent = sprite->size / std::max(sprite->size.x, sprite->size.y);
    // Works along the quad's own sides, so a sprite follows a quad that effects have moved or
    // turned.
    const auto corner = [&](Vec2 side) {
      const Vec2 at = 0.5f + (side - 0.5f) * extent;
      const auto& c = quad.corners;
      const Vec2 point = c[0] + (c[3] - c[0]) * at.x + (c[1] - c[0]) * at.y;
      return Vertex{Vec3(point, 0), sprite->UvAt(side), PackColor(1, 1, 1, alpha * quad.tint.a)};
    };
    _mesh.Add({sprite->texture.get(), grey ? Material::Find("UiGrey").get() : nullptr},
              {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  }
}

bool TextBlock::IsShapeStale() const {
  // The text is compared last, as it is the costliest to compare.
  return _shapedFrom.fontRevision != Font::Revision() || _shapedFrom.style != _style.get() ||
         _shapedFrom.richText != _richText || _shapedFrom.text != _text;
}

const ShapedText& TextBlock::Shaped() const {
  if (!IsShapeStale()) return _shaped;
  _shaped = ShapedText::Shape(_richText ? RichText::Parse(_text) : RichText::Plain(_text),
                              Style()->font->Typefaces());
  // Taken after shaping, because Style() may only then have filled in the default; a null stored
  // here would make the shape stale again at once.
  _shapedFrom = {_text, _style.get(), _richText, Font::Revision()};
  _laidOutIn.reset();
  return _shaped;
}

// Whatever the layout depends on besides the shaped text must be in here, as a changed frame is
// what makes GetLayout arrange anew. With a shrink of 0.5, size 36 may go down to 18.
TextFrame TextBlock::Frame() const {
  const Rect box = TextBox();
  return {.min = box.Min(),
          .size = box.Size(),
          .alignment = _alignment.point,
          .fontSize = _fontSize,
          .minFontSize = _fontSize * _shrink,
          .lineSpacing = Style()->lineSpacing,
          .wrap = _wrap};
}

}  // namespace engine
