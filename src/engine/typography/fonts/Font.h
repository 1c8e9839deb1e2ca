#pragma once

#include "engine/assets/Asset.h"
#include "engine/typography/ShapedText.h"

namespace engine {

/// A font file with the weight it is drawn at, and the fonts that stand behind it.
class Font : public Asset {
  ENGINE_TYPE(Font, Asset)

 public:
  const std::vector<Shared<Font>>& Fallbacks() const { return _fallbacks; }
  /// Every label follows at once.
  void SetFallbacks(std::vector<Shared<Font>> fallbacks);

  /// In the order they are tried: its own file, the fallbacks, then the file of symbols.
  std::vector<Typeface> Typefaces() const;
  /// Grows whenever any font's fallbacks change.
  static int Revision();

 private:
  std::string _file;        ///< Under the system's font folder.
  std::string _symbolFile;  ///< The last resort, whatever the fallbacks are.
  float _weight = 0;
  float _spacing = 0;
  std::vector<Shared<Font>> _fallbacks;
};

}  // namespace engine
