#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {
namespace {

/// Builds a Json from the parser's events. Containers are shared, so an open one can be attached
/// to its parent at once and filled afterwards.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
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
  bool key(std::string& name) override {
    _key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    constexpr std::size_t kLongestMessage = 200;
    const std::string_view message = error.what();
    _error = message.substr(message.find("] ") + 2, kLongestMessage);
    return false;
  }

 private:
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
  bool Open(const Json& container) {
    if (_open.size() >= Json::kMaxDepth) {
      _error = fmt::format("nested more than {} deep", Json::kMaxDepth);
      return false;
    }
    Add(container);
    _open.push_back(container);
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Json _root;
  std::vector<Json> _open;
  std::string _key;
  std::string _error;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view sourceName) {
  TreeBuilder builder;
  if (!builder.Read(text)) throw JsonError(fmt::format("{}: {}", sourceName, builder.Error()));
  return builder.Root();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  TreeBuilder builder;
  if (!builder.Read(text)) return std::nullopt;
  return builder.Root();
}

}  // namespace engine
