#pragma once

#include <iosfwd>
#include "sdk/common/data/Value.h"

namespace sdk::data {

/// The text form of data trees.
class JSON {
 public:
  /// Reads the first value of the text and ignores what follows. Integers become 64-bit.
  /// Throws std::invalid_argument.
  static Value Parse(std::string_view json);
  /// Throws FormatException.
  static Value Parse(std::istream& reader);
  /// Also accepts bare keys and single quotes; "::" stands for a colon that ends no key.
  static Value LaxParse(std::string_view json) { return Parse(ToStrict(json)); }
  static std::string ToStrict(std::string_view json);

  static std::string Stringify(const Value& value, bool indent = false);
  /// With every dictionary's keys in ascending order.
  static std::string StringifyWithOrder(const Value& value, bool indent = false);
};

}  // namespace sdk::data
