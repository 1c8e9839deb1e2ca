#pragma once

#include "engine/typography/TextPainter.h"
#include "engine/typography/fonts/Font.h"

namespace engine {

/// A named look for labels. Its size and colour are only what a label starts with.
class TextStyle : public Asset, public TextLook {
  ENGINE_TYPE(TextStyle, Asset)

 public:
  /// The asset that labels without a style of their own use.
  static constexpr const char* kDefault = "Style_Body";

  Shared<Font> font;
  float fontSize = 36;
  float lineSpacing = 1;
  std::vector<std::string> sprites;  ///< The sprite names behind <sprite=0>, <sprite=1>, ...
};

}  // namespace engine
