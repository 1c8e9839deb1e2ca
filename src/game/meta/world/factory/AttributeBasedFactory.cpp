/*
 * Finds marked classes and parses numeric keys for the AttributeBasedFactory template.
 */
#include "game/meta/world/factory/AttributeBasedFactory.h"

#include <charconv>

namespace quillmoor::factory {

std::vector<MarkedClass> ClassesWithAttribute(std::string_view attributeName) {
  std::vector<MarkedClass> marked;
  for (const Type* type : Type::Derived(Object::StaticType())) {
    const Value key = type->Attribute(attributeName);
    if (const auto name = key.TryAs<std::string>()) {
      marked.push_back({type, *name});
    } else if (const auto number = key.TryAs<int>()) {
      // Number marks become text too, so 3 is kept as "3" and ParseNumber reads it back when the
      // factory fills its table.
      marked.push_back({type, std::to_string(*number)});
    }
  }
  return marked;
}

void LogCannotCreate(std::string_view text) {
  Log::Error("Couldn't create conversation builder for {}", text);
}

std::optional<long long> ParseNumber(std::string_view text) {
  // from_chars accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used: "12a" stops at the letter and gives none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace quillmoor::factory
