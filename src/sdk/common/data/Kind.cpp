#include "sdk/common/data/Kind.h"

#include "engine/text/Utf8.h"

namespace sdk::data {

Kind KindOf(const Value& value) {
  if (value.IsNull()) return Kind::Null;
  if (value.AsDictionary()) return Kind::Dictionary;
  if (value.AsList()) return Kind::List;
  if (value.If<bool>()) return Kind::Boolean;
  if (value.If<std::string>()) return Kind::String;
  if (value.If<char>() || value.If<Error>() || value.If<Foreign>()) return Kind::Invalid;
  return Kind::Number;
}

int TextLength(std::string_view text) {
  return static_cast<int>(engine::utf8::ToUtf16(text).size());
}

int Cost(const Value& value) {
  int cost = 1;
  switch (KindOf(value)) {
    case Kind::Dictionary:
      for (const auto& [key, child] : *value.AsDictionary())
        cost += 4 + TextLength(key) + Cost(child);
      return cost;
    case Kind::List:
      for (const Value& child : *value.AsList()) cost += 1 + Cost(child);
      return cost;
    case Kind::String:
      return TextLength(value.ToString()) + 2;
    case Kind::Invalid:
      return 0;
    default:
      return TextLength(value.ToString());
  }
}

}  // namespace sdk::data
