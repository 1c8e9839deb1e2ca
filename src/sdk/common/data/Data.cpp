#include "sdk/common/data/Data.h"

#include <fmt/format.h>
#include "sdk/common/data/JSON.h"

namespace sdk::data {

namespace {

Value CloneChild(const Value& child, const std::string& path) {
  try {
    return Data::Clone(child);
  } catch (const std::exception&) {
    throw DataError::Within(Error::Current(), path);
  }
}

Value Convert(const Value& found, const Value& prototype, const Value& container,
              const Keys& keys) {
  if (found.IsNull() || prototype.IsNull()) return found;
  if (const std::optional<Value> converted = found.ConvertLike(prototype)) return *converted;
  throw DataError(fmt::format("Property type mismatch. Expected={} Found={} Data={}",
                              prototype.TypeName(), found.TypeName(), JSON::Stringify(container)),
                  keys.Dotted());
}

bool IsPlainKey(const std::string& key) { return key.find('.') == std::string::npos; }

Dictionary SelectKeys(const Dictionary& a, const Dictionary& b, bool inBoth) {
  Dictionary keys;
  for (const auto& [key, value] : a) {
    if (b.contains(key) == inBoth) keys[key] = 1;
  }
  return keys;
}

}  // namespace

DictionaryPtr Data::Obj(const List& keysAndValues) {
  if (keysAndValues.size() % 2 != 0) throw std::invalid_argument("A key has no value");
  const auto dictionary = std::make_shared<Dictionary>();
  for (size_t i = 0; i < keysAndValues.size(); i += 2) {
    const auto* key = keysAndValues[i].If<std::string>();
    if (!key || !dictionary->emplace(*key, keysAndValues[i + 1]).second) {
      throw std::invalid_argument("Not a new string key: " + keysAndValues[i].ToString());
    }
  }
  return dictionary;
}

bool Data::IsSimpleType(const Value& value) {
  return value.If<bool>() || value.If<char>() || IsNumber(value) || IsString(value);
}

Error Data::FindError(const ListPtr& args) {
  if (!args) return {};
  for (const Value& arg : *args) {
    if (const auto* error = arg.If<Error>()) return *error;
  }
  return {};
}

Value Data::Clone(const Value& value) {
  if (const DictionaryPtr dictionary = value.AsDictionary()) {
    const DictionaryPtr copy = Obj();
    for (const auto& [key, child] : *dictionary) (*copy)[key] = CloneChild(child, key);
    return copy;
  }
  if (const ListPtr list = value.AsList()) {
    const ListPtr copy = Arr();
    for (const Value& child : *list)
      copy->push_back(CloneChild(child, fmt::format("[{}]", copy->size())));
    return copy;
  }
  const auto* foreign = value.If<Foreign>();
  if (value.If<Error>() || (foreign && !foreign->immutable)) {
    throw DataError("Can't clone object with invalid data type '" + value.TypeName() + "'");
  }
  return value;
}

bool Data::Has(const Value& obj, const Keys& keys) {
  return LocatorFactory::create(obj, keys)->Exists();
}

void Data::Del(const Value& obj, const Keys& keys) { LocatorFactory::create(obj, keys)->Del(); }

Value Data::Locate(const Value& obj, const Keys& keys, const Value& prototype) {
  return Convert(LocatorFactory::create(obj, keys)->Get(), prototype, obj, keys);
}

std::optional<Value> Data::Find(const Value& obj, const Keys& keys, const Value& prototype) {
  const auto* key = keys.items.size() == 1 ? keys.items[0].If<std::string>() : nullptr;
  if (obj.AsDictionary() && key && IsPlainKey(*key)) {
    // Under a plain key a stored null counts as found.
    const Value* stored = obj.AsDictionary()->Find(*key);
    return stored ? std::optional(Convert(*stored, prototype, obj, keys)) : std::nullopt;
  }
  const Value found = Locate(obj, keys, prototype);
  return found.IsNull() ? std::nullopt : std::optional(found);
}

Value Data::Require(const Value& obj, const Keys& keys, const Value& prototype) {
  if (const std::optional<Value> found = Find(obj, keys, prototype)) return *found;
  throw DataError("Missing property: j=" + JSON::Stringify(obj), keys.Dotted());
}

void Data::Set(const DictionaryPtr& dict, const std::string& path, Value value) {
  if (!dict) return;
  if (!IsPlainKey(path)) return SetPath(dict, std::move(value), path);
  (*dict)[path] = std::move(value);
}

void Data::SetPath(const Value& obj, Value value, const Keys& keys) {
  LocatorFactory::create(obj, keys)->Set(std::move(value));
}

void Data::SetIfParamNotNull(const DictionaryPtr& dict, const std::string& path, Value value) {
  if (!value.IsNull()) Set(dict, path, std::move(value));
}

void Data::SetPathIfParamNotNull(const Value& obj, Value value, const Keys& keys) {
  if (!value.IsNull()) SetPath(obj, std::move(value), keys);
}

void Data::AddAll(const DictionaryPtr& self, const Dictionary& other) {
  for (const auto& [key, value] : other) {
    if (!self->emplace(key, value).second) SetPath(self, value, key);
  }
}

DictionaryPtr Data::MergeData(const DictionaryPtr& value, const DictionaryPtr& into) {
  const DictionaryPtr merged = Clone(into).AsDictionary();
  for (const auto& [key, incoming] : *value) {
    Value& slot = (*merged)[key];
    if (const ListPtr list = slot.AsList()) {
      const List additions = incoming.AsList() ? *incoming.AsList() : List{incoming};
      list->insert(list->end(), additions.begin(), additions.end());
    } else if (slot.AsDictionary() && incoming.AsDictionary()) {
      slot = MergeData(incoming.AsDictionary(), slot.AsDictionary());
    } else {
      slot = incoming;
    }
  }
  return merged;
}

Dictionary KeyUtils::DiffKeys(const Dictionary& a, const Dictionary& b) {
  return SelectKeys(a, b, false);
}

Dictionary KeyUtils::CommonKeys(const Dictionary& a, const Dictionary& b) {
  return SelectKeys(a, b, true);
}

}  // namespace sdk::data
