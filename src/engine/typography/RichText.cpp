/*
 * Parses markup into plain characters with one style for each. The parser walks the decoded text
 * once and keeps the tags that are open together with the style they add up to, which Append
 * copies to each character. A tag that Accept refuses is put out as ordinary text, so faulty
 * markup stays visible instead of failing.
 */
#include "engine/typography/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Tag {
  std::string name;
  std::string value;
};

// The name ends at the first space or equals sign and the value is all that follows the first
// equals sign, less a surrounding pair of quotes. A bare colour such as `#ff0000` becomes a color
// tag with that value.
Tag SplitTag(const std::string& body) {
  const size_t equals = body.find('=');
  Tag tag{body.substr(0, body.find_first_of("= ")), ""};
  if (equals != std::string::npos) tag.value = body.substr(equals + 1);
  if (tag.value.size() >= 2 && tag.value.front() == '"' && tag.value.back() == '"') {
    tag.value = tag.value.substr(1, tag.value.size() - 2);
  }
  if (tag.name.starts_with('#')) tag = {"color", tag.name};
  return tag;
}

std::optional<glm::vec4> ParseColor(std::string text) {
  static const std::map<std::string, std::string> named = {
      {"black", "#000000"},  {"white", "#ffffff"},  {"red", "#ff0000"},
      {"green", "#00ff00"},  {"blue", "#0000ff"},   {"yellow", "#ffeb04"},
      {"orange", "#ff8000"}, {"purple", "#a020f0"}, {"grey", "#808080"}};
  if (const auto found = named.find(text); found != named.end()) text = found->second;
  if (!text.starts_with('#')) return std::nullopt;

  const std::string_view digits = std::string_view(text).substr(1);
  // Up to four digits means one digit per channel, otherwise two. "#f80" gives 1, 8/15 and 0, and
  // alpha stays 1 unless a fourth channel is given. Five digits fail, as they don't divide into
  // pairs.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  const size_t channels = digits.size() / width;
  if (digits.size() % width != 0 || channels < 3 || channels > 4) return std::nullopt;
  glm::vec4 color(1);
  for (size_t i = 0; i < channels; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // Parsing has to consume the whole channel, so a character that is not a hex digit rejects the
    // colour.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    color[static_cast<int>(i)] = value / (width == 1 ? 15.f : 255.f);
  }
  return color;
}

/// "70%" and "1.5em" are relative to the label, "+8" and "-8" are added to it, "40" is absolute.
/// A size beyond what any screen could show leaves the tag as text: the shaper would be asked for
/// glyphs of no finite size.
bool ApplySize(std::string_view text, CharacterStyle& style) {
  constexpr float kMaxFactor = 10;
  constexpr float kMaxPoints = 1000;
  const bool isRelative = text.starts_with('+') || text.starts_with('-');
  // The number parser takes a minus sign but no plus sign, so only the plus is removed.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return false;

  const std::string_view unit = text.substr(end - text.data());
  const bool isFactor = unit == "%" || unit == "em";
  const float factor = unit == "%" ? number / 100 : number;
  // The tests are written as negated ranges so that NaN, which fails every comparison, is refused
  // too. The style is not touched before this point.
  if (isFactor ? !(factor >= 0 && factor <= kMaxFactor) : !(std::abs(number) <= kMaxPoints))
    return false;
  if (isFactor) {
    style.sizeFactor = factor;
  } else {
    // "+8" keeps the label's size and adds 8. "40" drops the label's size with a factor of 0,
    // leaving 40 alone.
    style.sizeFactor = isRelative ? 1 : 0;
  }
  style.sizeOffset = isFactor ? 0 : number;
  return true;
}

class Parser {
 public:
  RichText Run(std::u32string_view markup) {
    for (size_t i = 0; i < markup.size(); ++i) {
      // The search stops at another opening bracket as well, so in "a < b <i>" the first bracket
      // is text and the second starts a tag.
      const size_t end = markup[i] == U'<' ? markup.find_first_of(U"<>", i + 1) : markup.npos;
      const bool isClosed = end != markup.npos && markup[end] == U'>';
      if (isClosed && Accept(SplitTag(utf8::Encode(markup.substr(i + 1, end - i - 1))))) {
        i = end;
      } else {
        // Only the bracket is added here. The rest of a refused tag follows as text in the next
        // rounds.
        Append(markup[i]);
      }
    }
    return std::move(_text);
  }

 private:
  void Append(char32_t character) {
    _text.characters += character;
    _text.styles.push_back(_style);
  }

  bool Accept(Tag tag) {
    if (tag.name.starts_with('/')) return Close(tag.name.substr(1));
    if (tag.name == "br") {
      Append(U'\n');
      return true;
    }
    if (tag.name == "sprite") {
      Append(RichText::kSpriteCharacter);
      // The index is set on this one character and not on the running style, so the text after the
      // sprite is unaffected.
      _text.styles.back().sprite = static_cast<int>(_text.sprites.size());
      _text.sprites.push_back(tag.value);
      return true;
    }
    if (tag.name == "link") _text.links.push_back(tag.value);
    if (!Apply(tag)) return false;
    _open.push_back(std::move(tag));
    return true;
  }

  /// Tags need not nest: closing one keeps those opened after it.
  bool Close(const std::string& name) {
    const auto last = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
    // A stray closing tag of a flag, color or size is swallowed, while others remain as text.
    if (last == _open.rend()) return Flag(name) || name == "color" || name == "size";
    _open.erase(std::next(last).base());
    // The style is rebuilt from the tags still open, which brings back what the closed one had
    // covered. After red, then blue, closing once returns to red, and in `<b><i>x</b>y</i>` the y
    // stays italic.
    _style = {};
    for (const Tag& tag : _open) Apply(tag);
    return true;
  }

  // Returns false, with the style unchanged, for an unknown name or a bad value. A size replaces
  // the one around it rather than multiplying it.
  bool Apply(const Tag& tag) {
    if (bool* flag = Flag(tag.name)) return *flag = true;
    if (tag.name == "size") return ApplySize(tag.value, _style);
    if (tag.name == "link") {
      _style.link = static_cast<int>(_text.links.size()) - 1;
      return true;
    }
    const auto color = tag.name == "color" ? ParseColor(tag.value) : std::nullopt;
    if (color) _style.color = color;
    return color.has_value();
  }

  bool* Flag(std::string_view name) {
    if (name == "b") return &_style.bold;
    if (name == "i") return &_style.italic;
    if (name == "u") return &_style.underline;
    if (name == "s") return &_style.strike;
    if (name == "nobr") return &_style.noBreak;
    return nullptr;
  }

  RichText _text;
  CharacterStyle _style;
  std::vector<Tag> _open;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Run(utf8::Decode(markup)); }

RichText RichText::Plain(std::string_view text) {
  RichText plain;
  plain.characters = utf8::Decode(text);
  // Default styles are filled in to keep one for each character. Brackets stay as they are.
  plain.styles.resize(plain.characters.size());
  return plain;
}

}  // namespace engine
