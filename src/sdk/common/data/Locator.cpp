#include "sdk/common/data/Locator.h"

#include "engine/text/Strings.h"
#include "sdk/common/data/Kind.h"

namespace sdk::data {

namespace {

using Subscript = PathLocator::Subscript;

/// Reads up to the next unescaped "." or "[", or the end.
std::string ReadKey(std::string_view path, size_t& at) {
  std::string key;
  for (; at < path.size() && path[at] != '.' && path[at] != '['; ++at) {
    if (path[at] == '\\' && ++at == path.size()) break;
    if (path[at] != '\\') key += path[at];
  }
  return key;
}

/// Reads digits and the "]" that may close them.
std::optional<int> ReadIndex(std::string_view path, size_t& at) {
  const size_t end = std::min(path.size(), path.find_first_not_of("0123456789", at));
  const std::optional<int> index = engine::strings::TryParseInt(path.substr(at, end - at));
  at = end;
  if (at == path.size() || path[at] == '.' || path[at] == '[') return index;
  return path[at++] == ']' ? index : std::nullopt;
}

bool ParsePath(std::string_view path, std::vector<Subscript>& subscripts) {
  size_t at = 0;
  subscripts.emplace_back(ReadKey(path, at));
  while (at < path.size()) {
    if (path[at++] == '.') {
      subscripts.emplace_back(ReadKey(path, at));
    } else if (const std::optional<int> index = ReadIndex(path, at)) {
      subscripts.emplace_back(*index);
    } else {
      return false;
    }
  }
  return true;
}

std::vector<Subscript> SubscriptsOf(const Keys& keys) {
  std::vector<Subscript> subscripts;
  for (const Value& key : keys.items) {
    bool valid = true;
    if (const auto* path = key.If<std::string>()) valid = ParsePath(*path, subscripts);
    if (KindOf(key) == Kind::Number) {
      const int index = *key.ConvertLike(0).value_or(-1).If<int>();
      valid = index >= 0;
      subscripts.emplace_back(index);
    }
    if (!valid) throw DataError("Invalid path", keys.Dotted());
  }
  return subscripts;
}

bool IsIndex(const Subscript& subscript) { return std::holds_alternative<int>(subscript); }

bool Accepts(const Value& container, const Subscript& subscript) {
  return KindOf(container) == (IsIndex(subscript) ? Kind::List : Kind::Dictionary);
}

const Value* Child(const Value& container, const Subscript& subscript) {
  if (!IsIndex(subscript)) return container.AsDictionary()->Find(std::get<std::string>(subscript));
  const List& list = *container.AsList();
  const int index = std::get<int>(subscript);
  return index < std::ssize(list) ? &list[index] : nullptr;
}

void Store(const Value& container, const Subscript& subscript, Value value) {
  if (!IsIndex(subscript)) {
    (*container.AsDictionary())[std::get<std::string>(subscript)] = std::move(value);
    return;
  }
  List& list = *container.AsList();
  const size_t index = std::get<int>(subscript);
  list.resize(std::max(list.size(), index + 1));
  list[index] = std::move(value);
}

}  // namespace

std::string Keys::Dotted() const {
  std::string text;
  bool named = false;
  for (const Value& key : items) {
    if (KindOf(key) == Kind::Number) {
      text += "[" + key.ToString() + "]";
    } else {
      text += (std::exchange(named, true) ? "." : "") + key.ToString();
    }
  }
  return text;
}

KeyLocator::KeyLocator(DictionaryPtr dict, std::string key)
    : _dict(std::move(dict)), _key(std::move(key)) {
  if (!_dict) throw std::invalid_argument("dict");
}

PathLocator::PathLocator(DictionaryPtr root, const Keys& keys)
    : _subscripts(SubscriptsOf(keys)), _tipPtr(std::move(root)) {
  if (_subscripts.empty() || !Accepts(_tipPtr, _subscripts[0]))
    throw DataError("Invalid path", keys.Dotted());
  for (; !AtLastSubscript(); ++_tipIndex) {
    const Value* child = Child(_tipPtr, _subscripts[_tipIndex]);
    if (!child || !Accepts(*child, _subscripts[_tipIndex + 1])) return;
    _tipPtr = Value(*child);
  }
  if (const Value* found = Child(_tipPtr, _subscripts.back())) _value = *found;
}

void PathLocator::Set(Value value) {
  for (; !AtLastSubscript(); ++_tipIndex) {
    const Value link = IsIndex(_subscripts[_tipIndex + 1]) ? Value(std::make_shared<List>())
                                                           : Value(std::make_shared<Dictionary>());
    Store(_tipPtr, _subscripts[_tipIndex], link);
    _tipPtr = link;
  }
  Store(_tipPtr, _subscripts.back(), std::move(value));
}

void PathLocator::Del() {
  const Subscript& last = _subscripts.back();
  if (!AtLastSubscript() || !Child(_tipPtr, last)) return;
  if (IsIndex(last)) return _tipPtr.AsList()->resize(std::get<int>(last));
  _tipPtr.AsDictionary()->erase(std::get<std::string>(last));
}

void NonDictLocator::Refuse(const std::string& access) const {
  throw DataError("Non-Dictionary " + access + " access: " + _obj.TypeName(), _path);
}

std::unique_ptr<ILocator> LocatorFactory::create(const Value& obj, const Keys& keys) {
  if (keys.items.empty()) throw DataError("At least one element must be used as key or path");
  const auto* first = keys.items.front().If<std::string>();
  if (!first) throw DataError("The initial key or path must be a string");

  const DictionaryPtr dictionary = obj.AsDictionary();
  if (!dictionary) return std::make_unique<NonDictLocator>(obj, keys.Dotted());
  if (keys.items.size() == 1 && first->find_first_of(".[") == std::string::npos) {
    return std::make_unique<KeyLocator>(dictionary, *first);
  }
  return std::make_unique<PathLocator>(dictionary, keys);
}

}  // namespace sdk::data
