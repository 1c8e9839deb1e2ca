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

void MergeValues(Json& target, const Json& changes) {
  for (const auto& [key, value] : changes.Members()) {
    Json* existing = target.Find(key);
    const bool sameClass =
        existing && (!value.Contains("type") || value["type"] == (*existing)["type"]);
    if (sameClass && existing->IsObject() && value.IsObject()) {
      MergeValues(*existing, value);
    } else {
      target.Set(key, value.DeepCopy());
    }
  }
}

Json& Member(Json& object, std::string_view key) {
  if (!object.Contains(key)) object.Set(key, Json::Object());
  return *object.Find(key);
}

Json CopyOfBase(const CatalogueEntry& entry, const Json& name, EntryKind kind) {
  const CatalogueEntry* base = nullptr;
  for (const CatalogueEntry* candidate : Catalogue::Find(name.AsString())) {
    if (candidate->kind == kind && (!base || candidate->type == entry.type)) base = candidate;
  }
  if (!base) Fail(entry, fmt::format("no base \"{}\"", name.AsString()));
  BaseEntries().insert(base);
  return ResolvedDocument(*base).DeepCopy();
}

void MergeComponents(const CatalogueEntry& entry, Json& components, const Json& changes) {
  for (const auto& [name, fields] : changes.Members()) {
    if (fields.IsNull()) {
      components.Remove(name);
      continue;
    }
    if (const Json* replaced = fields.Find("replaces")) {
      if (!components.Contains(replaced->AsString())) {
        Fail(entry, fmt::format("no component \"{}\" to replace", replaced->AsString()));
      }
      Json renamed = Json::Object();
      for (const auto& [key, value] : components.Members()) {
        renamed.Set(key == replaced->AsString() ? name : key, value);
      }
      components = renamed;
    }
    MergeValues(Member(components, name), fields);
    Member(components, name).Remove("replaces");
  }
}

void MergeNode(const CatalogueEntry& entry, Json& node, const Json& changes);

void MergeChild(const CatalogueEntry& entry, Json& node, std::string_view path,
                const Json& changes) {
  Json& children = Member(node, "children");
  const size_t slash = path.find('/');
  if (slash != path.npos) {
    Json* child = children.Find(path.substr(0, slash));
    if (!child) Fail(entry, fmt::format("no child \"{}\"", path.substr(0, slash)));
    MergeChild(entry, *child, path.substr(slash + 1), changes);
  } else if (changes.IsNull()) {
    children.Remove(path);
  } else {
    MergeNode(entry, Member(children, path), changes);
  }
}

void MergeNode(const CatalogueEntry& entry, Json& node, const Json& changes) {
  if (const Json* base = changes.Find("base")) node = CopyOfBase(entry, *base, EntryKind::Template);
  for (const auto& [key, value] : changes.Members()) {
    if (key == "components") {
      MergeComponents(entry, Member(node, key), value);
    } else if (key == "children") {
      for (const auto& [path, child] : value.Members()) MergeChild(entry, node, path, child);
    } else if (key != "base") {
      // Moved to the end: of two ways to say the same thing, the heir's is read last.
      node.Remove(key);
      node.Set(key, value.DeepCopy());
    }
  }
}

Json Resolve(const CatalogueEntry& entry) {
  Json document = Json::Parse(entry.body, entry.source);
  const Json base = document["base"];
  Json resolved = Json::Object();
  // A scene inherits a scene and an asset an asset; the objects inside inherit templates.
  if (entry.kind != EntryKind::Template && document.Remove("base")) {
    resolved = CopyOfBase(entry, base, entry.kind);
  }
  if (entry.kind == EntryKind::Asset) {
    // An asset with no base is its own document: merging it into nothing would only copy it.
    if (resolved.Members().empty()) return document;
    MergeValues(resolved, document);
  } else {
    MergeNode(entry, resolved, document);
  }
  return resolved;
}

}  // namespace

const Json& ResolvedDocument(const CatalogueEntry& entry) {
  auto& documents = Documents();
  const auto [place, isNew] = documents.try_emplace(&entry);
  Json& document = place->second;
  if (!isNew && document.IsNull()) Fail(entry, "it includes itself");
  if (!isNew) return document;
  try {
    return document = Resolve(entry);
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
