#pragma once

#include "sdk/common/data/Value.h"

namespace sdk::data {

/// An overlay turns one tree into another. It mirrors the tree's nesting, and edits or replaces
/// each changed part, whichever is shorter to write.
struct OverlayUtils {
  static constexpr const char* REPLACE_KEY = "=";   ///< Before a key or index: set it as a whole.
  static constexpr const char* APPEND_KEY = "+";    ///< The items to add to a list.
  static constexpr const char* TRUNCATE_KEY = "-";  ///< The length to cut a list to.
  static constexpr const char* DELETE_KEY = "-";    ///< The keys to remove from a dictionary.

  static DictionaryPtr ConstructOverlay(const DictionaryPtr& from, const DictionaryPtr& to);
  /// Changes `obj`, or with `clone` a copy of it. The overlay's values are shared, not copied.
  static Value Apply(const Value& obj, const DictionaryPtr& overlay, bool clone = false);

  static bool IsObject(const Value& obj) { return obj.AsDictionary() != nullptr; }
  static std::string EscapeKey(const std::string& key);
  static std::string UnescapeKey(const std::string& key);
};

}  // namespace sdk::data
