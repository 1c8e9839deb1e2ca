/*
 * Dump hands its string to a JsonWriter, which appends to it while walking the value recursively.
 * WriteList serves arrays and objects alike, because the overloads of Write take either an item or
 * a key with its value. The depth counter both limits the recursion and sets the indentation.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/json/Json.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Writes text that always parses again: malformed UTF-8 is replaced, and a number that JSON
/// cannot hold becomes null.
class JsonWriter {
 public:
  JsonWriter(std::string& output, int indent) : _output(output), _indent(indent) {}

  void Write(const Json& value) {
    switch (value.GetKind()) {
      case Json::Kind::Null:
        _output += "null";
        break;
      case Json::Kind::Bool:
        _output += value.AsBool() ? "true" : "false";
        break;
      case Json::Kind::Int:
        _output += std::to_string(value.AsInt64());
        break;
      case Json::Kind::Float:
        WriteFloat(value.AsDouble());
        break;
      case Json::Kind::String:
        WriteString(value.AsString());
        break;
      case Json::Kind::Array:
        WriteList('[', value.Items(), ']');
        break;
      case Json::Kind::Object:
        WriteList('{', value.Members(), '}');
        break;
    }
  }

 private:
  void Write(const Json::MemberMap::value_type& member) {
    WriteString(member.first);
    _output += _indent > 0 ? ": " : ":";
    Write(member.second);
  }

  template <class List>
  void WriteList(char open, const List& entries, char close) {
    // Contents are shared, so an array can be pushed into itself; this limit ends such a walk. The
    // count is not restored on a throw, which does no harm as Dump makes a new writer each time.
    if (++_depth > Json::kMaxDepth) {
      throw JsonError("JSON value is nested too deeply or holds itself");
    }
    _output += open;
    bool first = true;
    for (const auto& entry : entries) {
      if (!std::exchange(first, false)) _output += ',';
      BreakLine();
      Write(entry);
    }
    // Lowered before the last line break so that the closing bracket lines up with the line that
    // opened it. Empty lists skip the break and stay "[]" or "{}".
    --_depth;
    if (!entries.empty()) BreakLine();
    _output += close;
  }

  void BreakLine() {
    if (_indent <= 0) return;
    _output += '\n';
    _output.append(static_cast<std::size_t>(_depth) * _indent, ' ');
  }

  void WriteFloat(double value) {
    if (!std::isfinite(value)) {
      _output += "null";
      return;
    }
    const std::string digits = fmt::format("{}", value);
    _output += digits;
    // 3.0 formats as "3" and would be read back as an Int, so it is written "3.0". Text with an
    // exponent already reads as a float.
    if (digits.find_first_of(".e") == std::string::npos) _output += ".0";
  }

  void WriteString(std::string_view text) {
    // The two strings pair up by position: the newline at index 4 of the first is written with the
    // n at index 4 of the second.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    _output += '"';
    for (std::size_t offset = 0; offset < text.size();) {
      // The loop has no step of its own and relies on this call to move `offset` on.
      const char32_t point = utf8::Next(text, offset);
      if (point >= ' ' && point != '"' && point != '\\') {
        utf8::Append(_output, point);
      } else if (const auto at = kEscaped.find(static_cast<char>(point)); at != kEscaped.npos) {
        _output += {'\\', kEscapes[at]};
      } else {
        _output += fmt::format("\\u{:04x}", static_cast<int>(point));
      }
    }
    _output += '"';
  }

  std::string& _output;
  int _indent;
  int _depth = 0;
};

}  // namespace

std::string Json::Dump(int indent) const {
  std::string text;
  JsonWriter(text, indent).Write(*this);
  return text;
}

}  // namespace engine
