#pragma once

namespace quillmoor::DictionaryHelper {

/// Sets `value` to the key's value or, returning false, to its type's default.
template <class Map, class Key>
bool SafeTryGetValue(const Map& dictionary, const Key& key, typename Map::mapped_type& value) {
  const auto found = dictionary.find(key);
  value = found == dictionary.end() ? typename Map::mapped_type{} : found->second;
  return found != dictionary.end();
}

}  // namespace quillmoor::DictionaryHelper
