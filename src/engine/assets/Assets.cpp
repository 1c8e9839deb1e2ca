#include "engine/assets/Assets.h"

#include <map>
#include <unordered_map>

#include "engine/assets/Catalogue.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::map<std::string, int, std::less<>>& HandleCounts() {
  static auto* counts = new std::map<std::string, int, std::less<>>;
  return *counts;
}

/// Loads that may still be under way, each with what lets its continuations go. A continuation
/// holds its load, so one that never finishes would keep itself alive past the end of the run.
struct PendingLoad {
  std::weak_ptr<void> state;
  std::function<void()> abandon;
};

std::vector<PendingLoad>& PendingLoads() {
  static auto* loads = new std::vector<PendingLoad>;
  return *loads;
}

void AbandonPendingLoads() {
  for (const PendingLoad& load : std::exchange(PendingLoads(), {})) {
    if (!load.state.expired()) load.abandon();
  }
}

const FrameSystem kAbandonLoads(Phase::Shutdown, "loads", &AbandonPendingLoads);

/// The entry's object, or for a template its root's component, if `cast` accepts it.
Shared<Object> LoadAs(const CatalogueEntry& entry, detail::Caster cast, bool wantsTemplate,
                      AskedBy asker = AskedBy::Code) {
  if (wantsTemplate && entry.kind != EntryKind::Template) return nullptr;
  const Shared<Object> object = Catalogue::Load(entry, asker);
  if (!object || cast(object.get())) return object;
  if (const auto root = object.As<SceneObject>()) {
    for (const auto& component : root->Components()) {
      if (cast(component.get())) return component;
    }
  }
  return nullptr;
}

}  // namespace

ENGINE_DESCRIBE(Asset) {}
ENGINE_DESCRIBE(TextAsset) { ENGINE_FIELDS(text); }

namespace detail {

namespace {

/// The first of the key's entries that gives a fitting object, and the entry.
std::pair<Shared<Object>, const CatalogueEntry*> FindEntry(std::string_view key, Caster cast,
                                                           bool wantsTemplate, bool required,
                                                           AskedBy asker) {
  const auto entries = Catalogue::Find(key);
  const auto isTemplate = [](const CatalogueEntry* entry) {
    return entry->kind == EntryKind::Template;
  };
  // A sprite and a template often share a name; looking for the one must not build the other.
  for (const bool templates : {false, true}) {
    for (const CatalogueEntry* entry : entries) {
      if (isTemplate(entry) != templates) continue;
      if (Shared<Object> object = LoadAs(*entry, cast, wantsTemplate, asker)) {
        return {object, entry};
      }
    }
  }
  if (required && entries.empty()) {
    Log::Error("Nothing has the address \"{}\" in {}/catalogue.tsv", key, Catalogue::Folder());
  } else if (required) {
    const auto shown = std::ranges::find_if_not(entries, isTemplate);
    Log::Error("{}: \"{}\" is not of the class asked for",
               (shown == entries.end() ? entries.front() : *shown)->source, key);
  }
  return {};
}

/// What code found by a key, when that is an asset: the catalogue keeps such an asset for good once
/// code has asked for it, so the same search comes to the same object until an entry is added or
/// forgotten. Code asks for some assets by key many times a frame.
struct FoundAsset {
  Caster cast;
  bool wantsTemplate;
  std::weak_ptr<Object> object;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct FoundAssets {
  uint64_t renamings = 0;
  std::unordered_map<std::string, std::vector<FoundAsset>, KeyHash, std::equal_to<>> byKey;
};

FoundAssets& TheFoundAssets() {
  const LastingMemory lasting;
  static auto* found = new FoundAssets;
  return *found;
}

}  // namespace

Shared<Object> FindAsset(std::string_view key, Caster cast, bool wantsTemplate, bool required) {
  FoundAssets& memo = TheFoundAssets();
  if (memo.renamings != Catalogue::Renamings()) {
    memo.byKey.clear();
    memo.renamings = Catalogue::Renamings();
  }
  if (const auto known = memo.byKey.find(key); known != memo.byKey.end()) {
    for (const FoundAsset& found : known->second) {
      if (found.cast != cast || found.wantsTemplate != wantsTemplate) continue;
      if (Shared<Object> object{found.object.lock()}) return object;
    }
  }
  auto [object, entry] = FindEntry(key, cast, wantsTemplate, required, AskedBy::Code);
  if (object && entry->kind == EntryKind::Asset) {
    const LastingMemory lasting;
    auto& found = memo.byKey.try_emplace(std::string(key)).first->second;
    std::erase_if(found, [&](const FoundAsset& each) {
      return each.cast == cast && each.wantsTemplate == wantsTemplate;
    });
    found.push_back({cast, wantsTemplate, object});
  }
  return object;
}

Shared<Object> FindAssetForContent(std::string_view key, Caster cast) {
  return FindEntry(key, cast, false, false, AskedBy::Content).first;
}

std::vector<Shared<Object>> FindLabel(std::string_view label, Caster cast, bool wantsTemplate) {
  std::vector<Shared<Object>> objects;
  for (const CatalogueEntry* entry : Catalogue::WithLabel(label)) {
    if (Shared<Object> object = LoadAs(*entry, cast, wantsTemplate)) objects.push_back(object);
  }
  return objects;
}

struct LoadHandle::State {
  std::string key;
  bool isLabel;
  Caster cast;
  bool wantsTemplate;
  std::vector<Shared<Object>> objects;
  const CatalogueEntry* entry = nullptr;  ///< Where the one object came from.
  TaskSource<> done;
  bool released = false;

  ~State() { Count(); }

  /// Whether it was the key's last handle.
  bool Count() {
    if (std::exchange(released, true) || --HandleCounts()[key] > 0) return false;
    HandleCounts().erase(key);
    return true;
  }

  /// Released on purpose: the last handle of an asset lets the catalogue forget it.
  void Release() {
    if (Count() && entry) Catalogue::LetGo(*entry);
  }

  void Finish() {
    if (done.IsDone()) return;
    {
      const LastingMemory lasting;  // The list lasts as long as the handle, as the handle does.
      if (isLabel) {
        objects = FindLabel(key, cast, wantsTemplate);
      } else if (auto [object, from] = FindEntry(key, cast, wantsTemplate, true, AskedBy::Handle);
                 object) {
        objects = {object};
        entry = from;
      }
    }
    done.SetResult();
  }
};

LoadHandle::LoadHandle() = default;
LoadHandle::LoadHandle(const LoadHandle&) = default;
LoadHandle& LoadHandle::operator=(const LoadHandle&) = default;
LoadHandle::~LoadHandle() = default;

LoadHandle::LoadHandle(std::string_view key, bool isLabel, Caster cast, bool wantsTemplate) {
  // A handle is made at any level and is often kept far longer, by a service or an asset: made
  // apart from the level's blocks, it holds none of their pages. Handles are all of a few sizes,
  // so those let go of are taken again by the next.
  const LastingMemory lasting;
  _state.reset(new State{std::string(key), isLabel, cast, wantsTemplate});
  ++HandleCounts()[_state->key];
  auto& pending = PendingLoads();
  if (pending.size() >= 64 && pending.size() == pending.capacity()) {
    std::erase_if(pending, [](const PendingLoad& load) { return load.state.expired(); });
  }
  pending.push_back({_state, [weak = std::weak_ptr<State>(_state)] {
                       // Dropping the last copy of its source lets the waiting continuations go.
                       if (const auto state = weak.lock(); state && !state->done.IsDone()) {
                         state->done = TaskSource<>();
                       }
                     }});
  FrameLoop::Post([state = _state] { state->Finish(); });
}

bool LoadHandle::IsValid() const { return _state && !_state->released; }
bool LoadHandle::IsDone() const { return !_state || _state->done.IsDone(); }

bool LoadHandle::Succeeded() const {
  return _state && IsDone() && (_state->isLabel || !_state->objects.empty());
}

void LoadHandle::Release() const {
  if (_state) _state->Release();
}

const std::vector<Shared<Object>>& LoadHandle::Objects() const {
  static const std::vector<Shared<Object>> none;
  return _state ? _state->objects : none;
}

Task<> LoadHandle::Done() const { return _state ? _state->done.AsTask() : Task<>(); }

void LoadHandle::FinishNow() const {
  if (const auto state = _state) state->Finish();
}

}  // namespace detail

Task<Ref<SceneObject>> Assets::InstantiateAsync(std::string key, Ref<Transform> parent) {
  const Ref<SceneObject> original = co_await Load<SceneObject>(key);
  if (!original || (parent.IsAssigned() && !parent)) co_return nullptr;
  co_return Instantiate(original, parent);
}

bool Assets::Exists(std::string_view key) { return !Catalogue::Find(key).empty(); }

int Assets::HandleCount(std::string_view key) {
  const auto count = HandleCounts().find(key);
  return count == HandleCounts().end() ? 0 : count->second;
}

std::string Assets::FilePath(std::string_view name) {
  return fmt::format("{}/{}", Catalogue::Folder(), name);
}

void AssetReference::ReadFrom(const Json& json, ReadContext& context) {
  address = json.IsNull() ? "" : json.AsString();
  if (address.starts_with('@')) address.erase(0, 1);
  if (context.IsContent() && !address.empty() && !IsKeyValid()) {
    context.Report(fmt::format("nothing has the address \"{}\"", address));
  }
}

}  // namespace engine
