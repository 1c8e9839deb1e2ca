#include "sdk/common/data/OverlayUtils.h"

#include "engine/text/Strings.h"
#include "sdk/common/data/Data.h"

namespace sdk::data {

namespace {

/// What a "+" or "-" entry costs before its contents.
constexpr int kMarkerCost = 6;
constexpr int kIndexCost = 3;

/// The changes between two containers of one kind.
class Node {
 public:
  bool HasChanges() const { return !_overlay->empty(); }
  const DictionaryPtr& AsOverlay() const { return _overlay; }
  /// The overlay's length less that of the whole new value.
  int GetOverlayCost() const { return _overlayCost; }
  bool ShouldOverlay() const { return _overlayCost < 0; }

 protected:
  /// Records how the child under `key` changed, and answers whether it did.
  bool Compare(const std::string& key, const Value& from, const Value& to);

  void Replace(const std::string& key, const Value& value) {
    // A bare dictionary would be taken for a nested overlay.
    (*_overlay)[value.AsDictionary() ? OverlayUtils::REPLACE_KEY + key
                                     : OverlayUtils::EscapeKey(key)] = value;
  }

  DictionaryPtr _overlay = Data::Obj();
  int _overlayCost = 0;
};

struct DictionaryNode : Node {
  DictionaryNode(const Dictionary& from, const Dictionary& to) {
    for (const auto& [key, one] : KeyUtils::DiffKeys(to, from)) Replace(key, to.at(key));

    const DictionaryPtr unchanged = Data::Obj();
    for (const auto& [key, one] : KeyUtils::CommonKeys(from, to)) {
      const Kind kind = KindOf(to.at(key));
      if (kind != KindOf(from.at(key))) _overlayCost += GetReplacementOverlayOverhead(kind);
      if (!Compare(key, from.at(key), to.at(key))) (*unchanged)[key] = to.at(key);
    }
    _overlayCost -= Cost(unchanged) - 1;

    const ListPtr deletions = Data::Arr();
    for (const auto& [key, one] : KeyUtils::DiffKeys(from, to)) {
      deletions->push_back(OverlayUtils::EscapeKey(key));
      _overlayCost += TextLength(key);
    }
    if (deletions->empty()) return;
    (*_overlay)[OverlayUtils::DELETE_KEY] = deletions;
    _overlayCost += kMarkerCost;
  }
};

struct ListNode : Node {
  ListNode(const List& from, const List& to) {
    const ListPtr unchanged = Data::Arr();
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
      if (Compare(std::to_string(i), from[i], to[i])) {
        _overlayCost += kIndexCost;
      } else {
        unchanged->push_back(to[i]);
      }
    }
    _overlayCost -= Cost(unchanged) - 1;

    if (to.size() == from.size()) return;
    _overlayCost += kMarkerCost;
    if (to.size() > from.size()) {
      (*_overlay)[OverlayUtils::APPEND_KEY] =
          Data::Arr(List(to.begin() + std::ssize(from), to.end()));
    } else {
      (*_overlay)[OverlayUtils::TRUNCATE_KEY] = static_cast<int>(to.size());
    }
  }
};

bool Node::Compare(const std::string& key, const Value& from, const Value& to) {
  if (from == to) return false;
  if (KindOf(from) != KindOf(to) || IsPrimitive(KindOf(to))) {
    Replace(key, to);
    return true;
  }
  const Node child = to.AsList() ? Node(ListNode(*from.AsList(), *to.AsList()))
                                 : Node(DictionaryNode(*from.AsDictionary(), *to.AsDictionary()));
  if (!child.HasChanges()) return false;
  if (child.ShouldOverlay()) {
    (*_overlay)[OverlayUtils::EscapeKey(key)] = child.AsOverlay();
    _overlayCost += child.GetOverlayCost();
  } else {
    Replace(key, to);
  }
  return true;
}

List ItemsOf(const std::string& key, const Value& value) {
  if (!value.AsList()) throw std::invalid_argument("The overlay entry " + key + " needs a list");
  return *value.AsList();
}

void ApplyToDictionary(Dictionary& target, const std::string& key, const Value& value) {
  const std::string name = OverlayUtils::UnescapeKey(key);
  if (key == OverlayUtils::DELETE_KEY) {
    for (const Value& removed : ItemsOf(key, value))
      target.erase(OverlayUtils::UnescapeKey(removed.ToString()));
  } else if (key.starts_with(OverlayUtils::REPLACE_KEY)) {
    target[key.substr(1)] = value;
  } else if (value.AsDictionary() && target.contains(name)) {
    OverlayUtils::Apply(target[name], value.AsDictionary());
  } else {
    target[name] = value;
  }
}

void Truncate(List& target, const Value& value) {
  const int length = Data::IsNumber(value) ? *value.ConvertLike(0).value_or(-1).If<int>() : -1;
  if (length < 0 || length > std::ssize(target)) {
    throw std::invalid_argument("Cannot cut a list to a length of " + value.ToString());
  }
  target.resize(length);
}

void ApplyToList(List& target, const std::string& key, const Value& value) {
  if (key == OverlayUtils::TRUNCATE_KEY) return Truncate(target, value);
  if (key == OverlayUtils::APPEND_KEY) {
    for (const Value& item : ItemsOf(key, value)) target.push_back(item);
    return;
  }
  const bool replaces = key.starts_with(OverlayUtils::REPLACE_KEY);
  Value& item = target.at(engine::strings::ParseInt(key.substr(replaces ? 1 : 0)));
  item =
      !replaces && value.AsDictionary() ? OverlayUtils::Apply(item, value.AsDictionary()) : value;
}

}  // namespace

DictionaryPtr OverlayUtils::ConstructOverlay(const DictionaryPtr& from, const DictionaryPtr& to) {
  if (!from) throw DataError("from");
  if (!to) throw DataError("to");
  return DictionaryNode(*from, *to).AsOverlay();
}

Value OverlayUtils::Apply(const Value& obj, const DictionaryPtr& overlay, bool clone) {
  if (!overlay) throw NullReferenceException();
  const Value target = clone ? Data::Clone(obj) : obj;
  for (const auto& [key, value] : *overlay) {
    if (const DictionaryPtr dictionary = target.AsDictionary())
      ApplyToDictionary(*dictionary, key, value);
    if (const ListPtr list = target.AsList()) ApplyToList(*list, key, value);
  }
  return target;
}

std::string OverlayUtils::EscapeKey(const std::string& key) {
  return key.find_first_of("\\=-") == 0 ? "\\" + key : key;
}

std::string OverlayUtils::UnescapeKey(const std::string& key) {
  return key.starts_with('\\') ? key.substr(1) : key;
}

}  // namespace sdk::data
