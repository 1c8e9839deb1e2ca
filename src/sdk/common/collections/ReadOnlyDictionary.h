#pragma once

#include <fmt/format.h>
#include <memory>
#include "engine/containers/OrderedMap.h"
#include "engine/containers/OrderedSet.h"
#include "sdk/common/json/JsonTable.h"

namespace sdk {

/// A view of a shared dictionary: it shows every later change and offers no way to make one.
template <class Key, class Value>
class ReadOnlyDictionary {
 public:
  using Map = engine::OrderedMap<Key, Value>;

  ReadOnlyDictionary() : ReadOnlyDictionary(Map()) {}
  ReadOnlyDictionary(Map entries) : _dict(std::make_shared<Map>(std::move(entries))) {}
  explicit ReadOnlyDictionary(std::shared_ptr<const Map> dict) : _dict(std::move(dict)) {}

  /// A missing key throws.
  const Value& operator[](const Key& key) const { return _dict->at(key); }
  const Value* Find(const Key& key) const { return _dict->Find(key); }
  bool ContainsKey(const Key& key) const { return _dict->contains(key); }
  size_t Count() const { return _dict->size(); }
  std::vector<Key> Keys() const { return _dict->Keys(); }
  std::vector<Value> Values() const { return _dict->Values(); }
  auto begin() const { return _dict->begin(); }
  auto end() const { return _dict->end(); }
  const Map& Wrapped() const { return *_dict; }

  /// "{a:1,b:2}"
  std::string ToString() const {
    std::string text;
    for (const auto& [key, value] : *_dict) text += fmt::format(",{}:{}", key, value);
    return "{" + text.erase(0, 1) + "}";
  }

 private:
  std::shared_ptr<const Map> _dict;
};

template <class Key, class Value>
struct JsonCodec<ReadOnlyDictionary<Key, Value>> {
  using View = ReadOnlyDictionary<Key, Value>;

  static Json Write(const View& view, const JsonSerializerSettings& settings) {
    return ToJsonTree(view.Wrapped(), settings);
  }
  static void Read(const Json& json, View& view, const JsonSerializerSettings& settings) {
    view = FromJsonTree<typename View::Map>(json, settings);
  }
};

/// Hands out a shared set. It calls itself read-only, but passes changes on to the set.
template <class T>
class ReadOnlyHashSet {
 public:
  using Set = engine::OrderedSet<T>;

  explicit ReadOnlyHashSet(std::shared_ptr<Set> set = std::make_shared<Set>())
      : _set(std::move(set)) {}

  bool IsReadOnly() const { return true; }
  bool Add(const T& item) { return _set->insert(item).second; }
  bool Remove(const T& item) { return _set->erase(item) > 0; }
  void Clear() { _set->clear(); }
  bool Contains(const T& item) const { return _set->contains(item); }
  size_t Count() const { return _set->size(); }
  auto begin() const { return _set->begin(); }
  auto end() const { return _set->end(); }

  /// "{a,b}"
  std::string ToString() const {
    std::string text;
    for (const T& item : *_set) text += fmt::format(",{}", item);
    return "{" + text.erase(0, 1) + "}";
  }

 private:
  std::shared_ptr<Set> _set;
};

}  // namespace sdk
