#pragma once

#include <string_view>
#include <vector>

namespace engine::unicode {

/// For each character, whether a line may begin with it.
std::vector<bool> LineBreaks(std::u32string_view text);

bool IsSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
/// Control and formatting characters, which have no shape.
bool IsInvisible(char32_t character);
char32_t ToUpper(char32_t character);

}  // namespace engine::unicode
