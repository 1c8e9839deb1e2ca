#include <fmt/format.h>
#include <cmath>
#include "engine/text/Strings.h"
#include "sdk/common/data/Data.h"
#include "sdk/common/data/JSON.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::data {

namespace {

const Logger& Log = LoggerManager::GetLogger("kq.data.Data");

constexpr std::string_view kAppendSuffix = "<<";

bool IsValidNumber(const Value& value) {
  return !value.If<double>() || std::isfinite(*value.If<double>());
}

/// 1, 1.0 and "1" are the same, but only where converting loses nothing: 1.4 is not 1.
bool ValuesEqual(const Value& before, const Value& after) {
  if (Data::IsString(before) || after.If<bool>()) return before == after;
  if (!Data::IsSimpleType(before) || !Data::IsSimpleType(after)) return false;
  return before.ConvertLike(after) == after && after.ConvertLike(before) == before;
}

std::string Escaped(const std::string& key) {
  return engine::strings::Replace(engine::strings::Replace(key, ".", "\\."), "[", "\\[");
}

bool IsDelta(const List& list) {
  return std::ranges::all_of(list, [](const Value& item) {
    const ListPtr entry = item.AsList();
    return entry && (entry->empty() || (entry->size() <= 2 && Data::IsString(entry->front())));
  });
}

/// Gathers the edits between two trees.
class DeltaBuilder {
 public:
  void BuildDelta(const DictionaryPtr& from, const DictionaryPtr& to,
                  const std::optional<std::string>& path) {
    const std::string prefix = path ? *path + "." : "";
    const size_t start = delta->size();
    bool descended = false;
    for (const auto& [key, value] : *from) descended |= ProcessDelta(*from, *to, prefix, key);
    for (const auto& [key, one] : KeyUtils::DiffKeys(*to, *from))
      ProcessDelta(*from, *to, prefix, key);

    // When nearly everything changed, replacing the dictionary is shorter than editing it.
    if (path && !descended && from->size() > 1 && delta->size() - start >= from->size()) {
      delta->resize(start);
      Add({*path, to});
    }
  }

  const ListPtr delta = Data::Arr();

 private:
  /// Whether it went down into a nested pair.
  bool ProcessDelta(const Dictionary& from, const Dictionary& to, const std::string& prefix,
                    const std::string& key) {
    Value before = from.GetOr(key);
    const Value after = to.GetOr(key);
    const bool invalid = !IsValidNumber(before);
    if (invalid) {
      Log.Error("Detected invalid number in delta: " + key);
      before = nullptr;
    }
    const std::string path = prefix + Escaped(key);
    // A null that stays null, or is gone, is no edit: absent and null read alike.
    if (!IsValidNumber(after) || (before.IsNull() && after.IsNull())) return false;
    if (from.contains(key) && to.contains(key)) return Compare(before, after, path, key);
    Add(to.contains(key) ? List{path, after} : List{path});
    return false;
  }

  void BuildArrayDelta(const List& from, const List& to, const std::string& path,
                       const std::string& name) {
    for (size_t i = 0; i < to.size(); ++i) {
      Value before = i < from.size() ? from[i] : Value();
      if (!IsValidNumber(before)) {
        Log.Error("Detected invalid number in delta array: " + name);
        before = nullptr;
      }
      if (!IsValidNumber(to[i])) continue;
      const std::string itemPath = fmt::format("{}[{}]", path, i);
      if (i < from.size()) {
        Compare(before, to[i], itemPath, name);
      } else {
        Add({itemPath, to[i]});
      }
    }
    if (to.size() < from.size()) Add({fmt::format("{}[{}]", path, to.size())});
  }

  bool Compare(const Value& before, const Value& after, const std::string& path,
               const std::string& name) {
    if (before == after) return false;
    if (before.AsDictionary() && after.AsDictionary()) {
      BuildDelta(before.AsDictionary(), after.AsDictionary(), path);
      return true;
    }
    if (before.AsList() && after.AsList()) {
      BuildArrayDelta(*before.AsList(), *after.AsList(), path, name);
      return true;
    }
    if (!ValuesEqual(before, after)) Add({path, after});
    return false;
  }

  void Add(List entry) { delta->push_back(Data::Arr(std::move(entry))); }
};

void ApplyEntry(const DictionaryPtr& tree, const Value& item) {
  const ListPtr entry = item.AsList();
  if (!entry || entry->empty() || !Data::IsString(entry->front())) {
    throw std::invalid_argument("Not a delta entry: " + JSON::Stringify(item));
  }
  std::string path = entry->front().ToString();
  const bool appends = path.ends_with(kAppendSuffix);
  if (appends) path.resize(path.size() - kAppendSuffix.size());

  const std::unique_ptr<ILocator> locator = LocatorFactory::create(tree, path);
  if (appends) {
    const ListPtr list = locator->Get().AsList() ? locator->Get().AsList() : Data::Arr();
    list->push_back(entry->at(1));
    locator->Set(list);
  } else if (entry->size() == 1) {
    locator->Del();
  } else {
    locator->Set(entry->at(1));
  }
}

}  // namespace

ListPtr Data::GetDelta(const DictionaryPtr& from, const DictionaryPtr& to) {
  if (!from || !to) throw NullReferenceException();
  DeltaBuilder builder;
  builder.BuildDelta(from, to, std::nullopt);
  return builder.delta;
}

DictionaryPtr Data::ApplyDelta(const DictionaryPtr& tree, const ListPtr& delta, bool inPlace) {
  const DictionaryPtr target = inPlace ? tree : Clone(tree).AsDictionary();
  if (!delta) return target;
  for (const Value& entry : *delta) ApplyEntry(target, entry);
  return target;
}

std::vector<std::string> Data::GetKeysFromDeltas(const List& list) {
  std::vector<std::string> paths;
  if (!IsDelta(list)) return paths;
  for (const Value& entry : list) {
    if (!entry.AsList()->empty()) paths.push_back(entry.AsList()->front().ToString());
  }
  return paths;
}

std::vector<std::string> Data::GetKeys(const Value& obj) {
  if (const ListPtr list = obj.AsList()) return GetKeysFromDeltas(*list);
  if (const DictionaryPtr dictionary = obj.AsDictionary()) return dictionary->Keys();
  throw DataError(
      "Can not get keys from a data structure which is not a list of deltas or dictionary. Data=" +
      JSON::Stringify(obj) + " Type=" + obj.TypeName());
}

}  // namespace sdk::data
