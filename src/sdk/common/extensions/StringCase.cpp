#include "sdk/common/extensions/StringCase.h"

#include <algorithm>
#include "engine/text/Culture.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace sdk {

namespace {

namespace utf8 = engine::utf8;

std::string Upper(std::string_view text) { return engine::Culture::Invariant().ToUpper(text); }
std::string Lower(std::string_view text) { return engine::Culture::Invariant().ToLower(text); }
std::string Titled(std::string_view word) { return Capitalize(Lower(word)); }

bool ChangedBy(char32_t letter, std::string (*mapping)(std::string_view)) {
  const std::string text = utf8::Encode({&letter, 1});
  return mapping(text) != text;
}
bool IsUpper(char32_t letter) { return ChangedBy(letter, Lower); }
bool IsLower(char32_t letter) { return ChangedBy(letter, Upper); }
bool IsDigit(char32_t letter) { return letter >= '0' && letter <= '9'; }
bool IsSeparator(char32_t letter) {
  return std::u32string_view(U" \t\r\n\f\v_-").find(letter) != std::u32string_view::npos;
}

std::vector<std::string> Words(std::string_view source) {
  const std::u32string text = utf8::Decode(engine::strings::Trim(source));
  if (text.empty()) return {};

  std::vector<std::string> words;
  size_t start = 0;
  size_t separators = 0;
  const auto cutBefore = [&](size_t end) {
    words.push_back(utf8::Encode(text.substr(start, end - start - separators)));
    start = end;
    separators = 0;
  };

  bool sawLowerUpper = false;
  for (size_t i = 1; i < text.size(); ++i) {
    if (IsSeparator(text[i])) {
      ++separators;
      continue;
    }
    const char32_t previous = text[i - 1 - separators];
    if (IsUpper(text[i]) && !IsUpper(previous) && !IsDigit(previous)) sawLowerUpper = true;
    const bool boundary = separators > 0 || IsDigit(text[i]) != IsDigit(previous);
    // A leading run of capitals is one word; after the first hump every capital starts one.
    if (boundary || (sawLowerUpper && IsUpper(text[i]))) cutBefore(i);
  }
  cutBefore(text.size());
  return words;
}

std::string JoinWords(std::string_view text, std::string (*mapping)(std::string_view),
                      std::string_view separator) {
  std::vector<std::string> words = Words(text);
  for (std::string& word : words) word = mapping(word);
  return engine::strings::Join(words, separator);
}

}  // namespace

std::string Capitalize(std::string_view text) {
  return text.empty() ? "" : Upper(utf8::Substring(text, 0, 1)) + utf8::Substring(text, 1);
}

std::string Uncapitalize(std::string_view text) {
  return text.empty() ? "" : Lower(utf8::Substring(text, 0, 1)) + utf8::Substring(text, 1);
}

std::string ToCase(std::string_view text, StringCase style) {
  switch (style) {
    case StringCase::LowerSnakeCase:
      return ToSnakeCase(text, false);
    case StringCase::UpperSnakeCase:
      return ToSnakeCase(text, true);
    case StringCase::LowerCamelCase:
      return ToCamelCase(text, false);
    case StringCase::UpperCamelCase:
      return ToCamelCase(text, true);
    case StringCase::CamelSnakeCase:
      return ToCamelSnakeCase(text);
  }
  return std::string(text);
}

std::string ToSnakeCase(std::string_view text, bool upperSnakeCase) {
  return JoinWords(text, upperSnakeCase ? Upper : Lower, "_");
}

std::string ToCamelCase(std::string_view text, bool upperCamelCase) {
  const std::string joined = JoinWords(text, Titled, "");
  return upperCamelCase ? Capitalize(joined) : Uncapitalize(joined);
}

std::string ToCamelSnakeCase(std::string_view text) { return JoinWords(text, Titled, "_"); }

std::optional<StringCase> StringCaseOf(std::string_view text) {
  const std::u32string letters = utf8::Decode(text);
  const auto isForeign = [](char32_t c) { return c != '_' && !IsLower(c) && !IsUpper(c); };
  if (std::ranges::any_of(letters, isForeign)) return std::nullopt;

  const bool lower = std::ranges::any_of(letters, IsLower);
  const bool upper = std::ranges::any_of(letters, IsUpper);
  if (text.find('_') == std::string_view::npos) {
    if (!lower || !upper) return std::nullopt;
    return IsUpper(letters[0]) ? StringCase::UpperCamelCase : StringCase::LowerCamelCase;
  }
  if (lower != upper) return lower ? StringCase::LowerSnakeCase : StringCase::UpperSnakeCase;
  const auto isTitled = [](const std::string& part) { return part == Titled(part); };
  if (lower && std::ranges::all_of(engine::strings::Split(text, '_'), isTitled)) {
    return StringCase::CamelSnakeCase;
  }
  return std::nullopt;
}

}  // namespace sdk
