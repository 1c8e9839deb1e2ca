#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "game/Game.h"

namespace quillmoor {

/// What a factory mark says: the key that the marked class serves.
template <class EnumType>
class IFactoryAttributeDefinition {
 public:
  virtual ~IFactoryAttributeDefinition() = default;
  virtual EnumType targetValue() const = 0;
};

namespace factory {

/// A class of the program with the mark of that name, and the key it names.
struct MarkedClass {
  const Type* type = nullptr;
  std::string key;  ///< A member name or a number.
};

/// The classes that carry the mark, in the order the program lists its classes.
std::vector<MarkedClass> ClassesWithAttribute(std::string_view attributeName);
void LogCannotCreate(std::string_view text);
/// A whole number written in decimal digits, with an optional sign.
std::optional<long long> ParseNumber(std::string_view text);

}  // namespace factory

/// Makes a fresh object of the class that a key names. A class joins a family by its mark,
/// written where it is described: `type.Attribute(RewardProcessorAttribute::NAME, "Coin")`, where
/// the mark's class names itself in `NAME`. Classes are met in the order of their names; the first
/// met for a key wins.
template <class EnumType, class FactoryAttribute, class OutputType>
class AttributeBasedFactory {
 public:
  virtual ~AttributeBasedFactory() = default;

  void Initialize() {
    for (const factory::MarkedClass& marked :
         factory::ClassesWithAttribute(FactoryAttribute::NAME)) {
      EnumType key{};
      if (!TryParse(marked.key, key, EnumType{})) continue;
      if (_abstractFactory.contains(key)) continue;
      if (!Produces(*marked.type)) continue;
      _abstractFactory.emplace(key, marked.type);
    }
  }
  void Reset() { _abstractFactory.clear(); }

  /// A new object each call; none when no class serves the key.
  Shared<OutputType> CreateItemFor(EnumType key) const {
    const auto found = _abstractFactory.find(key);
    return found == _abstractFactory.end() ? nullptr : CreateInstance(*found->second);
  }
  Shared<OutputType> CreateItemFor(std::string_view text) const {
    if (text.empty()) return nullptr;
    EnumType key{};
    if (!TryParse(text, key, EnumType{})) {
      factory::LogCannotCreate(text);
      return nullptr;
    }
    return CreateItemFor(key);
  }

  /// A member name in exact letter case, or a number.
  static bool TryParse(std::string_view text, EnumType& value, EnumType defaultValue) {
    value = defaultValue;
    if constexpr (!std::is_enum_v<EnumType>) {
      return false;
    } else {
      if (const auto number = factory::ParseNumber(text)) {
        value = static_cast<EnumType>(*number);
        return true;
      }
      if (const auto parsed = ParseEnum<EnumType>(text)) {
        value = *parsed;
        return true;
      }
      return false;
    }
  }

 protected:
  static Shared<OutputType> CreateInstance(const Type& type) {
    return type.Create().template As<OutputType>();
  }

 private:
  /// Whether the class makes an `OutputType`; an interface is asked of a trial object.
  static bool Produces(const Type& type) {
    if (!type.CanCreate()) return false;
    if constexpr (requires { OutputType::StaticType(); }) {
      return type.IsA(OutputType::StaticType());
    } else {
      return CreateInstance(type) != nullptr;
    }
  }

  std::map<EnumType, const Type*> _abstractFactory;
};

}  // namespace quillmoor
