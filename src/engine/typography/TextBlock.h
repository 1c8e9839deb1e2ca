#pragma once

#include "engine/core/Object.h"
#include "engine/typography/Alignment.h"
#include "engine/typography/TextPainter.h"

namespace engine {

class TextStyle;

/// What a canvas `Text` and a `WorldText` share: the text, its style, and the cached steps from
/// markup to quads. Each step is redone only when asked for after something it depends on changed.
class TextBlock {
 public:
  virtual ~TextBlock();

  /// With its tags.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// Without its tags.
  std::string PlainText() const;
  void SetRichText(bool readsTags);

  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  /// The part of its size to which the text may shrink to fit its box; 1 for never.
  void SetShrink(float fraction);
  void SetAlignment(Alignment alignment);
  void SetWrap(bool wrap);
  const Shared<TextStyle>& Style() const;
  /// Changes font, outline and shadow; size and colour stay.
  void SetStyle(Shared<TextStyle> style);

  /// For a typewriter effect. The layout is that of the whole text.
  int CharacterCount() const;
  int VisibleCharacters() const { return _visibleCharacters; }
  void SetVisibleCharacters(int count);

  /// The room the text takes at its full size, when wrapped at `width`.
  Vec2 PreferredSize(float width = kInfinity) const;
  const TextLayout& GetLayout() const;
  /// Lays the text out afresh and hands over its quads, to be moved or tinted. The edit holds until
  /// the text or its box changes.
  TextLayout& EditLayout();
  /// The id of the link at a point of the label's own space.
  std::optional<std::string> LinkAtLocalPoint(Vec2 point) const;

 protected:
  /// Where the text is set, in the label's own space.
  virtual Rect TextBox() const = 0;
  virtual void OnPreferredSizeChanged() {}

  /// For use in `ENGINE_DESCRIBE`.
  template <class Builder>
  static void DescribeText(Builder& type) {
    type.Field("text", &TextBlock::_text).Field("style", &TextBlock::_style);
    type.Field("fontSize", &TextBlock::_fontSize).Field("shrink", &TextBlock::_shrink);
    type.Field("align", &TextBlock::_alignment).Field("wrap", &TextBlock::_wrap);
    type.Field("richText", &TextBlock::_richText);
    type.Field("visibleCharacters", &TextBlock::_visibleCharacters);
    type.Method("SetText", &TextBlock::SetText);
  }
  /// Takes the style's size and colour where the content gives none.
  void TakeStyleDefaults(const Json& json, Color& color);
  void OnTextFieldsChanged();
  void DrawText(DrawList& list, Color color, Color tint, bool grey);

 private:
  /// What the shaping and the quads were last made from.
  struct ShapeKey {
    std::string text;
    const TextStyle* style = nullptr;
    bool richText = true;
    int fontRevision = -1;
  };
  struct PaintKey {
    TextLook look;
    Color tint;
    int visibleCharacters = 0;
    float pixelsPerUnit = 0;  ///< What the quads were cut for.
    bool operator==(const PaintKey&) const = default;
  };

  const ShapedText& Shaped() const;
  TextFrame Frame() const;
  bool IsShapeStale() const;
  void PaintSprites(float alpha, bool grey);

  std::string _text;
  mutable Shared<TextStyle> _style;
  float _fontSize = 36;
  float _shrink = 0.5f;
  Alignment _alignment;
  bool _wrap = true;
  bool _richText = true;
  int _visibleCharacters = 1 << 24;  ///< Survives a trip through a float, as clips make.

  mutable ShapedText _shaped;
  mutable ShapeKey _shapedFrom;
  mutable TextLayout _layout;
  mutable std::optional<TextFrame> _laidOutIn;
  mutable std::optional<PaintKey> _paintedWith;
  float _announcedFontSize = 0;
  QuadMesh _mesh;
};

}  // namespace engine
