/*
 * Cuts a marked-up text by its visible characters. SetString stores the text and its visible count
 * once; GetPartialStringWithFormat turns a fraction into a number of characters and cuts there.
 * Counting and cutting share Walk, so both follow the same rule.
 */
#include "game/meta/world/presentation/AnimatedFormattedString.h"

#include <cctype>
#include <cmath>

namespace quillmoor {

bool AnimatedFormattedString::AdjustStartIndexForSprites(std::string_view characters,
                                                         size_t& index) {
  if (characters.size() < index + 1 + SPRITE_TAG.size()) return false;
  for (size_t i = 0; i < SPRITE_TAG.size(); ++i) {
    const auto c = static_cast<unsigned char>(characters[index + 1 + i]);
    if (std::tolower(c) != SPRITE_TAG[i]) return false;
  }
  index += SPRITE_TAG.size();
  return true;
}

namespace {

/// Walks the text by the counting rule; `visit` gets each index and whether it made the visible
/// count grow, and stops the walk by returning false.
template <class Visit>
void Walk(std::string_view characters, Visit visit) {
  // Characters between '<' and '>' don't count, so "<b>Hi</b>" counts 2. A sprite tag counts once
  // at its opener: in "<sprite=3>" the index jumps from 0 to 6, and the rest up to '>' is skipped
  // as tag text.
  bool insideTag = false;
  for (size_t i = 0; i < characters.size(); ++i) {
    bool counted = false;
    if (characters[i] == '>') {
      insideTag = false;
    } else if (characters[i] == '<') {
      insideTag = true;
      counted = AnimatedFormattedString::AdjustStartIndexForSprites(characters, i);
    } else {
      counted = !insideTag;
    }
    if (!visit(i, counted)) return;
  }
}

}  // namespace

int AnimatedFormattedString::CountVisibleDialogueCharacters(std::string_view characters) {
  int count = 0;
  Walk(characters, [&](size_t, bool counted) {
    count += counted;
    return true;
  });
  return count;
}

std::string AnimatedFormattedString::GetDialogueSubstringWithFormat(std::string_view characters,
                                                                    int numVisibleChars) {
  size_t end = characters.size();
  int count = 0;
  Walk(characters, [&](size_t i, bool counted) {
    count += counted;
    if (count <= numVisibleChars) return true;
    // The cut includes the character that goes past the limit: "Hey" with 1 visible character
    // gives "He". If the limit is never passed, the whole text comes back, closing tags included.
    end = i + 1;
    return false;
  });
  return std::string(characters.substr(0, end));
}

void AnimatedFormattedString::SetString(std::string text) {
  _formattedString = std::move(text);
  _numDisplayedChars = CountVisibleDialogueCharacters(_formattedString);
}

std::string AnimatedFormattedString::GetPartialStringWithFormat(float percentage) const {
  // Halves round to the even number by default, so 5 characters at 0.5 give 2.
  const int visible = static_cast<int>(std::nearbyint(_numDisplayedChars * percentage));
  if (visible < 1) return "";
  return GetDialogueSubstringWithFormat(_formattedString, visible);
}

}  // namespace quillmoor
