#include "engine/assets/Catalogue.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <fstream>

#include "engine/assets/Asset.h"
#include "engine/assets/Inheritance.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Lifecycle.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

using Entries = std::vector<const CatalogueEntry*>;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  std::string text(static_cast<size_t>(file.tellg()), '\0');
  file.seekg(0);
  file.read(text.data(), std::ssize(text));
  text.resize(static_cast<size_t>(file.gcount()));
  return text;
}

/// The file mapped into memory for the rest of the run, rather than read through a copy. Its pages
/// are all brought in at once, so that what the run holds of it does not grow as later scenes ask
/// for entries first read then. Empty when it cannot be mapped. The content's build replaces the
/// file rather than writing over it, so a run goes on with the one it mapped.
std::string_view MapFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  struct stat status = {};
  void* mapped = MAP_FAILED;
  if (fstat(file, &status) == 0 && status.st_size > 0) {
    mapped = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ,
                  MAP_PRIVATE | MAP_POPULATE, file, 0);
  }
  close(file);
  if (mapped == MAP_FAILED) return {};
  return {static_cast<const char*>(mapped), static_cast<size_t>(status.st_size)};
}

/// Cuts the next piece off the front of `text`.
std::string_view Take(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), piece.size() + 1));
  return piece;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  while (!text.empty()) items.emplace_back(Take(text, '|'));
  return items;
}

std::vector<std::string> OneOrMany(const Json& json) {
  return json.IsString() ? std::vector{json.AsString()} : FromJson<std::vector<std::string>>(json);
}

EntryKind KindNamed(std::string_view name) {
  const auto kind = ParseEnum<EntryKind>(name, true);
  if (!kind) throw JsonError(fmt::format("unknown kind of entry \"{}\"", name));
  return *kind;
}

/// What the catalogue holds of an entry that has been asked for.
struct Loaded {
  Shared<Object> object;        ///< Empty when the build failed or the object was let go of.
  std::weak_ptr<Object> letGo;  ///< The object let go of, while anything else holds it.
  bool wasLetGo = false;
  bool pinned = false;          ///< Asked for by code.
  uint32_t contentAskedAt = 0;  ///< The next object id when content last asked for it.
};

struct Index {
  /// What the entries' bodies point into: the content's pack, which a run reads a third of, and
  /// the texts of the entries that `Catalogue::Add` made.
  std::string_view pack = MapFile(Catalogue::Folder() + "/entries.pack");
  std::deque<std::string> texts;
  std::deque<CatalogueEntry> entries;
  std::unordered_map<std::string_view, const CatalogueEntry*> byAddress;
  std::unordered_map<std::string_view, Entries> byName;
  std::unordered_map<const CatalogueEntry*, Loaded> loaded;
  uint64_t renamings = 0;

  Index() {
    const std::string table = ReadFile(Catalogue::Folder() + "/catalogue.tsv");
    for (std::string_view rest = table; !rest.empty();) {
      std::string_view line = Take(rest, '\n');
      const auto next = [&] { return std::string(Take(line, '\t')); };
      CatalogueEntry entry{KindNamed(next()), next(), next(), "content/" + next()};
      const size_t offset = std::stoul(next());
      entry.body = pack.substr(offset, std::stoul(next()));
      entry.addresses = SplitList(next());
      entry.labels = SplitList(next());
      Add(std::move(entry));
    }
    contentCount = addedFrom = entries.size();
  }

  void Add(CatalogueEntry added) { Name(entries.emplace_back(std::move(added))); }

  /// Lets the entry be found, hiding an earlier one of its name, kind and type.
  void Name(const CatalogueEntry& entry) {
    ++renamings;
    for (const std::string& address : entry.addresses) byAddress[address] = &entry;
    Entries& named = byName[entry.name];
    std::erase_if(named, [&](const CatalogueEntry* other) {
      return other->kind == entry.kind && other->type == entry.type;
    });
    named.push_back(&entry);
  }

  /// Forgets the entries that `Catalogue::Add` made, and what was built of them, so that the
  /// content's own entries that they hid are found again. They stay in `entries`, where nothing
  /// names them, since whoever asked for one may still hold a pointer to it.
  void ForgetAdded() {
    if (entries.size() == addedFrom) return;
    for (size_t index = addedFrom; index < entries.size(); ++index) {
      const auto found = loaded.find(&entries[index]);
      if (found == loaded.end()) continue;
      if (entries[index].kind == EntryKind::Template && found->second.object) {
        Lifecycle::DestroyTemplate(static_cast<SceneObject&>(*found->second.object));
      }
      loaded.erase(found);
    }
    byAddress.clear();
    byName.clear();
    ++renamings;
    for (size_t index = 0; index < contentCount; ++index) Name(entries[index]);
    addedFrom = entries.size();
  }

  size_t contentCount = 0;  ///< The content's own entries come first.
  size_t addedFrom = 0;     ///< The entries that `Catalogue::Add` made and are not forgotten.
};

Index* builtIndex = nullptr;

Index& TheIndex() {
  if (!builtIndex) builtIndex = new Index;
  return *builtIndex;
}

const FrameSystem kForgetAdded(Phase::Shutdown, "catalogue", [] {
  if (!builtIndex) return;
  builtIndex->ForgetAdded();
  ForgetResolvedDocuments();
});

/// Stores the object in `place` before reading it, so that assets can refer to each other.
void BuildAsset(const CatalogueEntry& entry, Shared<Object>& place) {
  const Json& document = ResolvedDocument(entry);
  const auto asset = CreateByName<Asset>(entry.type);
  if (!asset) {
    return Log::Error("{}: {}: no asset class \"{}\"", entry.source, entry.name, entry.type);
  }
  asset->name = entry.name;
  place = asset;
  // A base keeps its document for its heirs, which the reading must leave as it is; any other
  // document is let go of once its asset is built, so its members can be read where they are.
  Json fields = IsInheritedFrom(entry) ? document.DeepCopy() : Json::ObjectOf(document.Members());
  fields.Remove("type");
  ReadContext(entry.source + ": " + entry.name).Read(fields, *asset);
}

void Build(const CatalogueEntry& entry, Shared<Object>& place) {
  if (entry.kind == EntryKind::Template) {
    TemplateBuilder::BuildTemplate(entry, [&](SceneObject& root) { place = SharedFrom(&root); });
  } else if (entry.kind == EntryKind::Asset) {
    BuildAsset(entry, place);
  } else if (entry.kind == EntryKind::Text) {
    const auto text = MakeShared<TextAsset>();
    text->name = entry.name;
    text->text = entry.body;
    place = text;
  }
}

Shared<Object> LoadEntry(const CatalogueEntry& entry, AskedBy asker) {
  // What the catalogue keeps outlives the scene that first asked for it.
  const LastingMemory lasting;
  const auto [place, isNew] = TheIndex().loaded.try_emplace(&entry);
  Loaded& loaded = place->second;
  loaded.pinned |= asker == AskedBy::Code;
  if (asker == AskedBy::Content) loaded.contentAskedAt = detail::NextInstanceId();
  if (!isNew && !std::exchange(loaded.wasLetGo, false)) return loaded.object;
  if (Shared<Object> alive = loaded.letGo.lock()) return loaded.object = std::move(alive);
  loaded.letGo.reset();
  try {
    Build(entry, loaded.object);
    ForgetResolvedDocument(entry);
  } catch (const std::exception& error) {
    const bool namesFile = std::string_view(error.what()).starts_with(entry.source);
    Log::Error(namesFile ? error.what() : entry.source + ": " + entry.name + ": " + error.what());
  }
  return loaded.object;
}

/// The templates that may go, and which of them must stay after all.
class TemplateSweep final : public ReferenceVisitor {
 public:
  struct Candidate {
    const CatalogueEntry* entry;
    SceneObject* root;
    std::vector<Object*> parts;  ///< Its objects and their components.
    bool kept = false;
  };

  void Add(const CatalogueEntry& entry, SceneObject& root) {
    AddTree(_candidates.emplace_back(Candidate{&entry, &root, {}}), root);
  }

  /// Walks every other object, then what the kept candidates refer to, until no more are kept.
  /// Gives the candidates that nothing refers into.
  std::vector<Candidate*> Sweep() {
    uint32_t lowest = UINT32_MAX, highest = 0;
    for (const Candidate& candidate : _candidates) {
      for (const Object* part : candidate.parts) {
        lowest = std::min(lowest, part->InstanceId());
        highest = std::max(highest, part->InstanceId());
      }
    }
    if (lowest <= highest) {
      _lowestId = lowest;
      _owners.assign(highest - lowest + 1, kNoOwner);
    }
    for (size_t index = 0; index < _candidates.size(); ++index) {
      for (const Object* part : _candidates[index].parts)
        _owners[part->InstanceId() - _lowestId] = static_cast<uint32_t>(index);
      if (_candidates[index].kept) _toWalk.push_back(index);
    }
    // The objects lie all over the heap: each is asked for some slots before it is walked.
    constexpr uint32_t kAhead = 8;
    const uint32_t count = detail::SlotCount();
    for (uint32_t slot = 1; slot < count; ++slot) {
      if (slot + kAhead < count) __builtin_prefetch(detail::slots[slot + kAhead].object);
      const detail::Slot& each = detail::slots[slot];
      if (each.object && OwnerOf(each.id) == kNoOwner) Walk(*each.object);
    }
    while (!_toWalk.empty()) {
      const size_t index = _toWalk.back();
      _toWalk.pop_back();
      for (Object* part : _candidates[index].parts) Walk(*part);
    }
    std::vector<Candidate*> unused;
    for (Candidate& candidate : _candidates) {
      if (!candidate.kept) unused.push_back(&candidate);
    }
    return unused;
  }

  void See(const ObjectRef& reference) override {
    const uint32_t owner = OwnerOf(reference.InstanceId());
    if (owner == kNoOwner || _candidates[owner].kept) return;
    _candidates[owner].kept = true;
    _toWalk.push_back(owner);
  }

 private:
  static constexpr uint32_t kNoOwner = UINT32_MAX;

  void Walk(Object& object) { VisitFields(&object, object.GetType()); }

  /// The object's parts and those of every object under it, in no order that matters.
  static void AddTree(Candidate& candidate, SceneObject& object) {
    candidate.parts.push_back(&object);
    // Held by its own tree, and the root by the catalogue too; any other owner keeps it.
    const long owners = &object == candidate.root ? 2 : 1;
    if (object.weak_from_this().use_count() > owners) candidate.kept = true;
    for (const auto& component : object.Components()) {
      candidate.parts.push_back(component.get());
      if (component.use_count() > 1) candidate.kept = true;
    }
    for (Transform* child : object.transform->ChildPointers()) {
      AddTree(candidate, *child->sceneObject);
    }
  }

  uint32_t OwnerOf(uint32_t id) const {
    const uint32_t offset = id - _lowestId;  // Below the lowest, it wraps past the end.
    return offset < _owners.size() ? _owners[offset] : kNoOwner;
  }

  std::deque<Candidate> _candidates;
  /// Each part's candidate, by its id less the lowest part's: the parts of templates built one
  /// after another have ids close together.
  std::vector<uint32_t> _owners;
  uint32_t _lowestId = 0;
  std::vector<size_t> _toWalk;
};

}  // namespace

const std::string& Catalogue::Folder() {
  static const std::string folder = Settings::GetString(
      "content.dir",
      (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content")
          .string());
  return folder;
}

Entries Catalogue::All() {
  Entries all;
  for (const CatalogueEntry& entry : TheIndex().entries) {
    if (std::ranges::count(TheIndex().byName[entry.name], &entry)) all.push_back(&entry);
  }
  return all;
}

uint64_t Catalogue::Renamings() { return TheIndex().renamings; }

Entries Catalogue::Find(std::string_view key) {
  const Index& index = TheIndex();
  const auto named = index.byName.find(key);
  const auto addressed = index.byAddress.find(key);
  const bool isNamed = named != index.byName.end(),
             isAddressed = addressed != index.byAddress.end();
  Entries found;
  found.reserve((isNamed ? named->second.size() : 0) + (isAddressed ? 1 : 0));
  if (isAddressed) found.push_back(addressed->second);
  if (isNamed) found.insert(found.end(), named->second.begin(), named->second.end());
  return found;
}

const CatalogueEntry* Catalogue::Find(std::string_view key, EntryKind kind) {
  const Entries found = Find(key);
  const auto entry = std::ranges::find(found, kind, &CatalogueEntry::kind);
  return entry == found.end() ? nullptr : *entry;
}

Entries Catalogue::WithLabel(std::string_view label) {
  Entries found;
  for (const CatalogueEntry& entry : TheIndex().entries) {
    if (entry.labels.empty() || !std::ranges::count(entry.labels, label)) continue;
    if (std::ranges::count(TheIndex().byName[entry.name], &entry)) found.push_back(&entry);
  }
  std::ranges::stable_sort(found, {}, [](const CatalogueEntry* entry) -> const std::string& {
    return entry->addresses.empty() ? entry->name : entry->addresses[0];
  });
  return found;
}

Shared<Object> Catalogue::Load(const CatalogueEntry& entry, AskedBy asker) {
  return LoadEntry(entry, asker);
}

Shared<Object> Catalogue::LoadForHandle(const CatalogueEntry& entry) {
  return LoadEntry(entry, AskedBy::Handle);
}

void Catalogue::LetGo(const CatalogueEntry& entry) {
  const auto loaded = TheIndex().loaded.find(&entry);
  if (loaded == TheIndex().loaded.end() || loaded->second.pinned) return;
  if (entry.kind == EntryKind::Template || !loaded->second.object) return;
  loaded->second.letGo = std::exchange(loaded->second.object, nullptr);
  loaded->second.wasLetGo = true;
}

int Catalogue::LetGoOfTemplates(uint32_t first, uint32_t end) {
  auto& loaded = TheIndex().loaded;
  TemplateSweep sweep;
  for (const auto& [entry, held] : loaded) {
    if (entry->kind != EntryKind::Template) continue;
    auto* root = dynamic_cast<SceneObject*>(held.object.get());
    if (!root || root->IsDestroyed()) continue;
    if (root->InstanceId() >= first && root->InstanceId() < end) sweep.Add(*entry, *root);
  }
  std::vector<TemplateSweep::Candidate*> unused;
  try {
    unused = sweep.Sweep();
  } catch (const std::exception& error) {
    // A field that cannot be read leaves it unknown what refers where, so everything stays.
    Log::Warning("Templates are kept: {}", error.what());
    return 0;
  }
  for (TemplateSweep::Candidate* candidate : unused) {
    loaded.erase(candidate->entry);
    Lifecycle::DestroyTemplate(*candidate->root);
  }
  return static_cast<int>(unused.size());
}

namespace {

std::vector<const Type*>& GoingWithScenes() {
  static auto* classes = new std::vector<const Type*>;
  return *classes;
}

}  // namespace

void Catalogue::LetGoWithScenes(const Type& assetClass) {
  GoingWithScenes().push_back(&assetClass);
}

int Catalogue::LetGoOfSceneAssets(uint32_t first, uint32_t end) {
  int count = 0;
  for (auto& [entry, held] : TheIndex().loaded) {
    if (held.pinned || entry->kind != EntryKind::Asset || !held.object) continue;
    // Before the class, which is a look into the asset itself.
    if (held.contentAskedAt < first || held.contentAskedAt >= end) continue;
    const Type& type = held.object->GetType();
    if (!std::ranges::any_of(GoingWithScenes(), [&](const Type* each) { return type.IsA(*each); }))
      continue;
    LetGo(*entry);
    ++count;
  }
  return count;
}

void Catalogue::Add(std::string_view json, std::string_view source) {
  const Json document = Json::Parse(json, source);
  for (Json item : document.IsArray() ? document.Items() : Json::ItemList{document}) {
    if (item.Members().empty()) throw JsonError(fmt::format("{}: an empty entry", source));
    const std::string kind = item.Members().front().first;
    CatalogueEntry entry{
        KindNamed(kind),     item[kind].AsString(),      item["type"].StringOr(),
        std::string(source), OneOrMany(item["address"]), OneOrMany(item["labels"])};
    for (const std::string_view key : {kind.c_str(), "address", "labels"}) item.Remove(key);
    const bool isText = entry.kind == EntryKind::Text;
    entry.body = TheIndex().texts.emplace_back(isText ? item["body"].ToString() : item.Dump());
    TheIndex().Add(std::move(entry));
  }
}

void Catalogue::CheckAll() {
  for (const CatalogueEntry* entry : All()) {
    if (entry->kind == EntryKind::Scene) {
      TemplateBuilder::BuildScene(*entry, nullptr);
    } else {
      Load(*entry);
    }
  }
}

}  // namespace engine
