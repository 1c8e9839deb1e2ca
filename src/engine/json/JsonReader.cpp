/*
 * Turns JSON text into Json values by two routes. ReadText first lets FastReader walk the bytes by
 * recursive descent; if that gives up, TreeBuilder takes nlohmann's parser events over the same
 * text from the start, and its result or message is final. Parse turns that message into a
 * JsonError, while TryParse drops it. Text that FastReader accepts never reaches the second route,
 * so a change to what one accepts, or to the value it makes, has to be matched in the other.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {
namespace {

/// Builds a Json from the parser's events. Containers are shared, so an open one can be attached
/// to its parent at once and filled afterwards.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  // The parser stops as soon as a handler returns false, and the result is then false, so a
  // handler can refuse the text as well as the grammar can.
  bool Read(std::string_view text) {
    constexpr bool kRefuseTrailingText = true;
    constexpr bool kSkipComments = true;
    return nlohmann::json::sax_parse(text.begin(), text.end(), this,
                                     nlohmann::json::input_format_t::json, kRefuseTrailingText,
                                     kSkipComments);
  }
  const Json& Root() const { return _root; }
  const std::string& Error() const { return _error; }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  // Integers above the signed 64-bit range become floats instead of wrapping to negatives:
  // 9223372036854775807 stays an Int, 9223372036854775808 becomes a Float. FastReader::Number
  // makes the same choice.
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // One pending name is enough for nested objects: Open attaches a container under its name before
  // the first key inside it arrives.
  bool key(std::string& name) override {
    _key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    constexpr std::size_t kLongestMessage = 200;
    const std::string_view message = error.what();
    // The library's messages begin with a bracketed exception id, which is cut off here so that
    // the rest reads well after the source name.
    _error = message.substr(message.find("] ") + 2, kLongestMessage);
    return false;
  }

 private:
  // Places a finished value or a newly opened container: as the root when nothing is open, else in
  // the innermost open container. For a repeated key, Set replaces the earlier value.
  bool Add(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (_open.back().IsArray()) {
      _open.back().Push(std::move(value));
    } else {
      _open.back().Set(_key, std::move(value));
    }
    return true;
  }
  // Allows 256 containers open at once and refuses the 257th. The message is set here because the
  // parser calls parse_error only for faults it finds itself, not when a handler returns false.
  bool Open(const Json& container) {
    if (_open.size() >= Json::kMaxDepth) {
      _error = fmt::format("nested more than {} deep", Json::kMaxDepth);
      return false;
    }
    // Attaching must come before the push, since Add writes to the back of _open and would
    // otherwise put the container into itself. Both copies share contents, so later additions
    // through _open show in the tree.
    Add(container);
    _open.push_back(container);
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Json _root;
  // The containers not yet closed, outermost first.
  std::vector<Json> _open;
  std::string _key;
  std::string _error;
};

/// Reads well-formed text straight into values, several times faster than the events above, and
/// gives up at the first thing it does not expect: the events then read the text again, to accept
/// whatever they accept and to word the fault as they do. What it accepts it reads as they would.
class FastReader {
 public:
  explicit FastReader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

  std::optional<Json> Read() {
    // A byte-order mark, which the events skip.
    if (_at != _end && static_cast<unsigned char>(*_at) == 0xEF) return std::nullopt;
    Json value;
    // The final SkipSpace allows blanks and comments after the value; any other trailing text
    // fails the whole read.
    if (!Value(value, 0) || !SkipSpace() || _at != _end) return std::nullopt;
    return value;
  }

 private:
  /// Skips blanks and comments; false at a lone slash or an open comment.
  bool SkipSpace() {
    // Goes round again after each comment, as more blanks or another comment may follow. A line
    // comment stops at its line break, which the blank loop then takes.
    for (;;) {
      while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
      if (_at == _end || *_at != '/') return true;
      if (_end - _at < 2) return false;
      if (_at[1] == '/') {
        _at += 2;
        while (_at != _end && *_at != '\n' && *_at != '\r') ++_at;
      } else if (_at[1] == '*') {
        _at += 2;
        for (;;) {
          if (_end - _at < 2) return false;
          if (_at[0] == '*' && _at[1] == '/') break;
          ++_at;
        }
        _at += 2;
      } else {
        return false;
      }
    }
  }

  // `depth` is the number of containers around this value. The root has 0, so an outermost array
  // is read at depth 1 and the limit falls at the same 256 levels as in TreeBuilder::Open.
  bool Value(Json& value, int depth) {
    if (!SkipSpace() || _at == _end) return false;
    switch (*_at) {
      case '{':
        return Object(value, depth + 1);
      case '[':
        return Array(value, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        value = Json(std::move(text));
        return true;
      }
      case 't':
        return Word("true", value, Json(true));
      case 'f':
        return Word("false", value, Json(false));
      case 'n':
        return Word("null", value, Json());
      default:
        return Number(value);
    }
  }

  // Does not check what follows the word. In "truex" the word matches, and the caller then fails
  // on the x, where it wants a comma, a closing bracket or the end.
  bool Word(std::string_view word, Json& value, Json meaning) {
    if (std::string_view(_at, _end).substr(0, word.size()) != word) return false;
    _at += word.size();
    value = std::move(meaning);
    return true;
  }

  bool Object(Json& value, int depth) {
    if (depth > Json::kMaxDepth) return false;
    value = Json::Object();
    Json::MemberMap& members = value.MutableMembers();
    std::string key;
    return Items('}', [&] {
      if (!SkipSpace() || _at == _end || *_at != '"' || !String(key)) return false;
      if (!SkipSpace() || _at == _end || *_at != ':') return false;
      ++_at;
      Json member;
      if (!Value(member, depth)) return false;
      // In {"a":1,"a":2} the second value replaces the first, as Set does for the events.
      members.insert_or_assign(key, std::move(member));
      return true;
    });
  }

  bool Array(Json& value, int depth) {
    if (depth > Json::kMaxDepth) return false;
    value = Json::Array();
    Json::ItemList& items = value.MutableItems();
    // Each item is added as null and filled in place. The reference from emplace_back stays good
    // during the nested read, because inner arrays grow their own lists and not this one.
    return Items(']', [&] { return Value(items.emplace_back(), depth); });
  }

  /// What stands between an object's or an array's opening bracket and `close`: items that `item`
  /// reads, split by commas.
  template <typename ReadItem>
  bool Items(char close, ReadItem item) {
    ++_at;
    if (!SkipSpace() || _at == _end) return false;
    // An empty container is accepted only here, straight after the opening bracket. After a comma
    // the loop demands another item, so "[1,]" fails.
    if (*_at == close) return ++_at, true;
    for (;;) {
      if (!item()) return false;
      if (!SkipSpace() || _at == _end) return false;
      if (*_at == close) return ++_at, true;
      if (*_at != ',') return false;
      ++_at;
    }
  }

  /// The grammar's number: an integer where it has neither fraction nor exponent and fits, else a
  /// finite double.
  bool Number(Json& value) {
    // Marks where the number begins. The checks below only move _at over the grammar's characters;
    // the conversion then runs on the span from here to _at.
    const char* start = _at;
    const auto digits = [&] {
      const char* first = _at;
      while (_at != _end && *_at >= '0' && *_at <= '9') ++_at;
      return _at != first;
    };
    if (_at != _end && *_at == '-') ++_at;
    if (_at == _end) return false;
    // A leading zero stands alone. In "01" the number ends after the 0, and the caller then fails
    // on the 1.
    if (*_at == '0') {
      ++_at;
    } else if (!digits()) {
      return false;
    }
    bool isWhole = true;
    if (_at != _end && *_at == '.') {
      ++_at;
      isWhole = false;
      if (!digits()) return false;
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
      ++_at;
      isWhole = false;
      if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
      if (!digits()) return false;
    }
    if (isWhole) {
      // Negative text needs the signed conversion, since from_chars takes no minus sign for an
      // unsigned type. Other text is read as unsigned, so that values between the signed and
      // unsigned limits are still recognised as whole.
      if (*start == '-') {
        std::int64_t whole = 0;
        if (std::from_chars(start, _at, whole).ec == std::errc()) return value = Json(whole), true;
      } else {
        std::uint64_t whole = 0;
        if (std::from_chars(start, _at, whole).ec == std::errc()) {
          value =
              std::in_range<std::int64_t>(whole) ? Json(whole) : Json(static_cast<double>(whole));
          return true;
        }
      }
    }
    // Reached by fractions, exponents and whole numbers too long for 64 bits, such as
    // 18446744073709551616, which becomes a Float. Text beyond a double's range, such as 1e999,
    // fails here and goes to the events.
    double number = 0;
    const auto [end, error] = std::from_chars(start, _at, number);
    if (error != std::errc() || end != _at || !std::isfinite(number)) return false;
    value = Json(number);
    return true;
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  /// Four hex digits after "\u".
  bool CodeUnit(unsigned& unit) {
    if (_end - _at < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(_at[i]);
      if (digit < 0) return false;
      // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 14, then 14 * 16 +
      // 9 = 233, or U+00E9.
      unit = unit * 16 + static_cast<unsigned>(digit);
    }
    _at += 4;
    return true;
  }

  // Splits the code point into groups of six bits from the low end, with the length marked in the
  // first byte. U+20AC takes the third branch and gives E2 82 AC. The caller must not pass a
  // surrogate; String joins or refuses them first.
  static void AppendUtf8(std::string& text, unsigned point) {
    if (point < 0x80) {
      text += static_cast<char>(point);
    } else if (point < 0x800) {
      text += static_cast<char>(0xC0 | (point >> 6));
      text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      text += static_cast<char>(0xE0 | (point >> 12));
      text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (point >> 18));
      text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  /// The length of the well-formed UTF-8 sequence at `at` that begins with a byte above 0x7F, or
  /// 0: no overlong forms, no surrogates, nothing past U+10FFFF.
  size_t Utf8Length(const char* at) const {
    // Past the end this gives 0, which lies in none of the ranges below, so a sequence cut short
    // yields length 0 without reading beyond the text.
    const auto byte = [&](std::ptrdiff_t i) {
      return at + i < _end ? static_cast<unsigned char>(at[i]) : 0u;
    };
    const auto within = [](unsigned b, unsigned low, unsigned high) {
      return b >= low && b <= high;
    };
    const unsigned first = byte(0);
    // C0 and C1 are left out because they could only begin overlong forms.
    if (within(first, 0xC2, 0xDF)) return within(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (within(first, 0xE0, 0xEF)) {
      // The second byte carries the special limits. After E0 anything below A0 would be overlong;
      // after ED anything above 9F would be a surrogate, as ED A0 80 would be U+D800.
      const unsigned low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
      return within(byte(1), low, high) && within(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (within(first, 0xF0, 0xF4)) {
      // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass the
      // last code point, as F4 90 80 80 would be U+110000.
      const unsigned low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
      return within(byte(1), low, high) && within(byte(2), 0x80, 0xBF) &&
                     within(byte(3), 0x80, 0xBF)
                 ? 4
                 : 0;
    }
    return 0;
  }

  // Expects _at on the opening quote and leaves it just past the closing one. Clearing `text`
  // first lets Object use one buffer for all its keys.
  bool String(std::string& text) {
    ++_at;
    text.clear();
    for (;;) {
      // Plain ASCII is copied a run at a time. Whatever ends the run is then handled singly: the
      // closing quote, a raw control character (refused), a multi-byte sequence or an escape.
      const char* run = _at;
      while (_at != _end && *_at != '"' && *_at != '\\' &&
             static_cast<unsigned char>(*_at) >= 0x20 && static_cast<unsigned char>(*_at) < 0x80)
        ++_at;
      text.append(run, _at);
      if (_at == _end) return false;
      const auto c = static_cast<unsigned char>(*_at);
      if (c == '"') return ++_at, true;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const size_t length = Utf8Length(_at);
        if (length == 0) return false;
        text.append(_at, length);
        _at += length;
        continue;
      }
      if (++_at == _end) return false;
      switch (*_at++) {
        case '"':
          text += '"';
          break;
        case '\\':
          text += '\\';
          break;
        case '/':
          text += '/';
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        case 'u': {
          unsigned unit = 0;
          if (!CodeUnit(unit)) return false;
          // A low surrogate is valid only as the second half of a pair, which the next branch
          // consumes, so one met here stands alone.
          if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') return false;
            _at += 2;
            if (!CodeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(text, unit);
          break;
        }
        default:
          return false;
      }
    }
  }

  // The unread text is [_at, _end). It need not end in a zero byte, so each read has to be checked
  // against _end first.
  const char* _at;
  const char* _end;
};

// `error` may be null when the caller wants no message. It is written only on failure.
std::optional<Json> ReadText(std::string_view text, std::string* error) {
  if (std::optional<Json> value = FastReader(text).Read()) return value;
  TreeBuilder builder;
  if (builder.Read(text)) return builder.Root();
  if (error) *error = builder.Error();
  return std::nullopt;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view sourceName) {
  std::string error;
  std::optional<Json> value = ReadText(text, &error);
  if (!value) throw JsonError(fmt::format("{}: {}", sourceName, error));
  return std::move(*value);
}

std::optional<Json> Json::TryParse(std::string_view text) { return ReadText(text, nullptr); }

}  // namespace engine
