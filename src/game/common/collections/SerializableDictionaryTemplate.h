#pragma once

#include <stdexcept>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/Codec.h"
#include "game/Game.h"

namespace quillmoor {

/// A map that content can hold: an object, or `{"_keys": [...], "_values": [...]}` where the keys
/// are no texts. The two lists are its stored form; changes to the map do not reach them, so a copy
/// of its owner starts from the stored pairs again.
template <class TKey, class TValue>
class SerializableDictionaryTemplate : public OrderedMap<TKey, TValue> {
 public:
  /// Replaces the stored lists; the map follows at the next load.
  void AddKeysAndValues(std::vector<TKey> keys, std::vector<TValue> values) {
    _keys = std::move(keys);
    _values = std::move(values);
  }

  /// Rebuilds the map, as far as the shorter list goes. A repeated key throws.
  void OnAfterDeserialize() {
    this->clear();
    for (std::size_t i = 0; i < _keys.size() && i < _values.size(); ++i) {
      if (!this->emplace(_keys[i], _values[i]).second) throw JsonError("A key is listed twice");
    }
  }

  void ReadFrom(const Json& json, ReadContext& context) {
    const bool isLists = json.Contains("_keys");
    context.Read(isLists ? json["_keys"] : Json::ArrayOf(json.Members().Keys()), _keys);
    context.Read(isLists ? json["_values"] : Json::ArrayOf(json.Members().Values()), _values);
    OnAfterDeserialize();
  }

  void Remap(CloneContext& context) {
    CodecOf<std::vector<TKey>>().Copy(&_keys, &_keys, context);
    CodecOf<std::vector<TValue>>().Copy(&_values, &_values, context);
    OnAfterDeserialize();
  }

  void VisitReferences(ReferenceVisitor& visitor) const {
    CodecOf<std::vector<TKey>>().VisitReferences(&_keys, visitor);
    CodecOf<std::vector<TValue>>().VisitReferences(&_values, visitor);
    for (const auto& [key, value] : *this) {
      CodecOf<TKey>().VisitReferences(&key, visitor);
      CodecOf<TValue>().VisitReferences(&value, visitor);
    }
  }

 private:
  std::vector<TKey> _keys;
  std::vector<TValue> _values;
};

}  // namespace quillmoor
