#pragma once

#include <string>
#include <string_view>

namespace quillmoor {

/// A text that shows its visible characters progressively, keeping its markup whole: a line of
/// dialogue as it types. An inline picture counts as one character.
class AnimatedFormattedString {
 public:
  static constexpr std::string_view FORMAT_TAG_OPEN = "<";
  static constexpr std::string_view FORMAT_TAG_CLOSE = ">";
  static constexpr std::string_view SPRITE_TAG = "sprite";

  void SetString(std::string text);
  /// The start of the text through the visible character that passes the fraction.
  std::string GetPartialStringWithFormat(float percentage) const;

  static int CountVisibleDialogueCharacters(std::string_view characters);
  static std::string GetDialogueSubstringWithFormat(std::string_view characters,
                                                    int numVisibleChars);
  /// At a tag opener followed by "sprite" in any case: moves the index to the tag's last letter.
  static bool AdjustStartIndexForSprites(std::string_view characters, size_t& index);

 private:
  std::string _formattedString;
  int _numDisplayedChars = 0;
};

}  // namespace quillmoor
