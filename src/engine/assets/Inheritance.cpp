#include "engine/assets/Inheritance.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

/// Entries that another has inherited from: their documents are kept for the next heir.
std::unordered_set<const CatalogueEntry*>& BaseEntries() {
  static std::unordered_set<const CatalogueEntry*> bases;
  return bases;
}

std::unordered_map<const CatalogueEntry*, Json>& Documents() {
  static std::unordered_map<const CatalogueEntry*, Json> documents;
  return documents;
}

[[noreturn]] void Fail(const CatalogueEntry& entry, std::string_view message) {
  throw JsonError(fmt::format("{}: {}: {}", entry.source, entry.name, message));
}

/// Merges an entry's document into a copy of its base. The copy shares with the documents it
/// comes from whatever the merging leaves alone: each object that a change reaches into is copied
/// first, a level at a time, so that a base's document, kept for its next heir, stays as it was.
class Merger {
 public:
  explicit Merger(const CatalogueEntry& entry) : _entry(entry) {}

  Json Resolve() {
    Json document = Json::Parse(_entry.body, _entry.source);
    const Json base = document["base"];
    Json resolved = Json::Object();
    // A scene inherits a scene and an asset an asset; the objects inside inherit templates.
    if (_entry.kind != EntryKind::Template && document.Remove("base")) {
      resolved = CopyOfBase(base, _entry.kind);
    }
    if (_entry.kind == EntryKind::Asset) {
      // An asset with no base is its own document: merging it into nothing would only copy it.
      if (resolved.Members().empty()) return document;
      MergeValues(resolved, document);
    } else {
      MergeNode(Own(resolved), document);
    }
    return resolved;
  }

 private:
  /// `value`, to be changed: an object that this merger has not made is first copied, one level.
  Json& Own(Json& value) {
    if (!value.IsObject() || _owned.contains(&value.Members())) return value;
    value = Json::ObjectOf(value.Members());
    _owned.insert(&value.Members());
    _kept.push_back(value);
    return value;
  }

  /// The object's member, made if it is missing, to be changed.
  Json& Member(Json& object, std::string_view key) {
    if (!object.Contains(key)) object.Set(key, Json::Object());
    return Own(*object.Find(key));
  }

  /// The base's document as it stands, for the caller to own before changing it.
  Json CopyOfBase(const Json& name, EntryKind kind) {
    const CatalogueEntry* base = nullptr;
    for (const CatalogueEntry* candidate : Catalogue::Find(name.AsString())) {
      if (candidate->kind == kind && (!base || candidate->type == _entry.type)) base = candidate;
    }
    if (!base) Fail(_entry, fmt::format("no base \"{}\"", name.AsString()));
    BaseEntries().insert(base);
    Json copy = ResolvedDocument(*base);
    return Own(copy);
  }

  void MergeValues(Json& target, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) {
      Json* existing = target.Find(key);
      const bool sameClass =
          existing && (!value.Contains("type") || value["type"] == (*existing)["type"]);
      if (sameClass && existing->IsObject() && value.IsObject()) {
        MergeValues(Own(*existing), value);
      } else {
        target.Set(key, value);
      }
    }
  }

  void MergeComponents(Json& components, const Json& changes) {
    for (const auto& [name, fields] : changes.Members()) {
      if (fields.IsNull()) {
        components.Remove(name);
        continue;
      }
      if (const Json* replaced = fields.Find("replaces")) {
        if (!components.Contains(replaced->AsString())) {
          Fail(_entry, fmt::format("no component \"{}\" to replace", replaced->AsString()));
        }
        Json renamed = Json::Object();
        for (const auto& [key, value] : components.Members()) {
          renamed.Set(key == replaced->AsString() ? name : key, value);
        }
        components = renamed;
        Own(components);
      }
      Json& component = Member(components, name);
      MergeValues(component, fields);
      component.Remove("replaces");
    }
  }

  void MergeChild(Json& node, std::string_view path, const Json& changes) {
    Json& children = Member(node, "children");
    const size_t slash = path.find('/');
    if (slash != path.npos) {
      Json* child = children.Find(path.substr(0, slash));
      if (!child) Fail(_entry, fmt::format("no child \"{}\"", path.substr(0, slash)));
      MergeChild(Own(*child), path.substr(slash + 1), changes);
    } else if (changes.IsNull()) {
      children.Remove(path);
    } else {
      MergeNode(Member(children, path), changes);
    }
  }

  void MergeNode(Json& node, const Json& changes) {
    if (const Json* base = changes.Find("base")) node = CopyOfBase(*base, EntryKind::Template);
    for (const auto& [key, value] : changes.Members()) {
      if (key == "components") {
        MergeComponents(Member(node, key), value);
      } else if (key == "children") {
        for (const auto& [path, child] : value.Members()) MergeChild(node, path, child);
      } else if (key != "base") {
        // Moved to the end: of two ways to say the same thing, the heir's is read last.
        node.Remove(key);
        node.Set(key, value);
      }
    }
  }

  const CatalogueEntry& _entry;
  std::unordered_set<const void*> _owned;
  std::vector<Json> _kept;  ///< What it owns lives on until the end, so no address comes back.
};

}  // namespace

const Json& ResolvedDocument(const CatalogueEntry& entry) {
  auto& documents = Documents();
  const auto [place, isNew] = documents.try_emplace(&entry);
  Json& document = place->second;
  if (!isNew && document.IsNull()) Fail(entry, "it includes itself");
  if (!isNew) return document;
  try {
    return document = Merger(entry).Resolve();
  } catch (const JsonError& error) {
    documents.erase(&entry);
    if (std::string_view(error.what()).starts_with(entry.source)) throw;
    Fail(entry, error.what());
  }
}

bool IsInheritedFrom(const CatalogueEntry& entry) { return BaseEntries().contains(&entry); }

void ForgetResolvedDocument(const CatalogueEntry& entry) {
  if (!IsInheritedFrom(entry)) Documents().erase(&entry);
}

void ForgetResolvedDocuments() {
  // Those under way are left: their resolution goes on above this call.
  std::erase_if(Documents(), [](const auto& document) { return !document.second.IsNull(); });
}

}  // namespace engine
