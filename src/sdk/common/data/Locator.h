#pragma once

#include "sdk/common/data/Value.h"

namespace sdk::data {

/// Names a place in a tree: each text is a path such as "a.b[2]", each number a list position.
class Keys {
 public:
  Keys(const char* path) : items{Value(path)} {}
  Keys(std::string path) : items{Value(std::move(path))} {}
  Keys(std::initializer_list<Value> keys) : items(keys) {}

  /// "a[1].b"
  std::string Dotted() const;

  List items;
};

/// A place in a tree, resolved once.
class ILocator {
 public:
  virtual ~ILocator() = default;
  virtual bool Exists() const = 0;
  /// Null when there is nothing.
  virtual Value Get() const = 0;
  virtual void Set(Value value) = 0;
  virtual void Del() = 0;
};

/// One key of a dictionary.
class KeyLocator final : public ILocator {
 public:
  KeyLocator(DictionaryPtr dict, std::string key);

  bool Exists() const override { return _dict->contains(_key); }
  Value Get() const override { return _dict->GetOr(_key); }
  void Set(Value value) override { (*_dict)[_key] = std::move(value); }
  void Del() override { _dict->erase(_key); }

 private:
  DictionaryPtr _dict;
  std::string _key;
};

/// A nested place. `Exists` and `Get` report what was there at construction.
class PathLocator final : public ILocator {
 public:
  /// A dictionary key or a list position.
  using Subscript = std::variant<std::string, int>;

  PathLocator(DictionaryPtr root, const Keys& keys);

  bool Exists() const override { return _value.has_value(); }
  Value Get() const override { return _value.value_or(Value()); }
  /// Makes the containers on the way, replacing values of the wrong type and padding lists.
  void Set(Value value) override;
  /// Deleting a list position cuts the list there.
  void Del() override;

 private:
  bool AtLastSubscript() const { return _tipIndex + 1 == _subscripts.size(); }

  std::vector<Subscript> _subscripts;
  Value _tipPtr;  ///< The deepest container that exists.
  size_t _tipIndex = 0;
  std::optional<Value> _value;
};

/// Stands for a place under a root that is no dictionary; every access fails.
class NonDictLocator final : public ILocator {
 public:
  NonDictLocator(Value obj, std::string path) : _obj(std::move(obj)), _path(std::move(path)) {}

  bool Exists() const override { return false; }
  Value Get() const override { Refuse("Get"); }
  void Set(Value) override { Refuse("Set"); }
  void Del() override { Refuse("Del"); }

 private:
  [[noreturn]] void Refuse(const std::string& access) const;

  Value _obj;
  std::string _path;
};

struct LocatorFactory {
  static std::unique_ptr<ILocator> create(const Value& obj, const Keys& keys);
};

}  // namespace sdk::data
