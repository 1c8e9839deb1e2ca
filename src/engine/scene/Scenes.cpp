#include "engine/scene/Scenes.h"

#include <array>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/Inheritance.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/LastingMemory.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

struct SceneLoad::State {
  TaskSource<Ref<Scene>> done;
  bool allowed = true;
  bool ready = false;
};

namespace {

struct World {
  std::vector<Shared<Scene>> scenes;
  Shared<Scene> kept = MakeShared<Scene>("Kept");
  Ref<Scene> active;
  /// Loads and unloads in order; each says whether it is finished.
  std::vector<std::function<bool()>> pending;
  bool replacedThisFrame = false;
  /// The first object ids of the last three changes of scene, the latest last; 0 before the first.
  std::array<uint32_t, 3> changedAt{};
  /// Loads asked for that will replace the scenes, not yet opened.
  int replacesWaiting = 0;
  /// Where the templates and assets not yet let go of begin, when a change of scene came while
  /// another was waiting; 0 when none wait.
  uint32_t sweepFrom = 0;
};

World& TheWorld() {
  static auto* world = new World;
  return *world;
}

std::vector<SceneObject*> RootObjects(const Scene& scene) {
  std::vector<SceneObject*> objects;
  for (Transform* root : scene.RootPointers()) objects.push_back(&*root->sceneObject);
  return objects;
}

/// Objects that are made while it is emptied go too.
void Empty(const Scene& scene) {
  constexpr int kMostRounds = 100;
  for (int round = 0; round < kMostRounds && !scene.RootPointers().empty(); ++round) {
    Lifecycle::DestroyNow(RootObjects(scene));
  }
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
  const std::vector<SceneObject*> objects = RootObjects(*this);
  return {objects.begin(), objects.end()};
}

float SceneLoad::Progress() const { return IsDone() ? 1 : _state->ready ? 0.9f : 0; }

void SceneLoad::SetAllowActivation(bool allowed) const {
  if (_state) _state->allowed = allowed;
}

Task<Ref<Scene>> SceneLoad::AsTask() const {
  return _state ? _state->done.AsTask() : Task<Ref<Scene>>();
}

Event<Ref<Scene>, SceneMode> Scenes::OnLoaded;
Event<Ref<Scene>> Scenes::OnUnloaded;
Event<Ref<Scene>, Ref<Scene>> Scenes::OnActiveChanged;

SceneLoad Scenes::Load(std::string_view name, SceneMode mode) {
  SceneLoad load;
  load._state = std::make_shared<SceneLoad::State>();
  if (mode == SceneMode::Replace) ++TheWorld().replacesWaiting;
  TheWorld().pending.push_back([state = load._state, name = std::string(name), mode] {
    state->ready = true;
    if (!state->allowed) return false;
    if (mode == SceneMode::Replace) --TheWorld().replacesWaiting;
    state->done.SetResult(Open(name, mode));
    return true;
  });
  return load;
}

Task<> Scenes::Unload(Ref<Scene> scene) {
  const TaskSource<> done;
  TheWorld().pending.push_back([scene, done] {
    if (scene && scene != Kept()) Close(scene);
    done.SetResult();
    return true;
  });
  return done.AsTask();
}

void Scenes::FinishLoads() {
  for (auto& step : std::exchange(TheWorld().pending, {})) {
    if (!step()) TheWorld().pending.push_back(std::move(step));
  }
}

Ref<Scene> Scenes::Open(std::string_view name, SceneMode mode) {
  const CatalogueEntry* entry = Catalogue::Find(name, EntryKind::Scene);
  if (!entry) {
    Log::Error("No scene \"{}\" in the catalogue", name);
    return nullptr;
  }
  World& world = TheWorld();
  const Ref<Scene> former = world.active;
  if (mode == SceneMode::Replace) {
    Lifecycle::CollectSoon();
    while (!world.scenes.empty()) Close(world.scenes.back());
    Time::MarkSceneLoad();
    world.replacedThisFrame = true;
    world.changedAt = {world.changedAt[1], world.changedAt[2], detail::NextInstanceId()};
  }
  const Ref<Scene> scene = world.scenes.emplace_back(MakeShared<Scene>(entry->name));
  if (mode == SceneMode::Replace) world.active = scene;

  TemplateBuilder::BuildScene(*entry, scene);
  Lifecycle::Refresh(RootObjects(*scene));
  if (mode == SceneMode::Replace) {
    Guarded("Scenes::OnActiveChanged", [&] { OnActiveChanged(former, scene); });
  }
  Guarded("Scenes::OnLoaded", [&] { OnLoaded(scene, mode); });
  return scene;
}

void Scenes::Close(Ref<Scene> scene) {
  const Shared<Scene> closing = scene.Lock();
  Empty(*closing);
  std::erase(TheWorld().scenes, closing);
  closing->MarkDestroyed();
  Guarded("Scenes::OnUnloaded", [&] { OnUnloaded(scene); });
}

void Scenes::AfterCollection() {
  World& world = TheWorld();
  if (!std::exchange(world.replacedThisFrame, false)) return;
  // The scene that the former one replaced is gone now, so the templates first built while it was
  // the active one may be too. Those built before the first change stay. When the scene just
  // opened is to be replaced in turn, as a blank scene between two is, what follows waits for that
  // change, and one sweep of every object serves both.
  const uint32_t from = world.sweepFrom != 0 ? world.sweepFrom : world.changedAt[0];
  if (world.replacesWaiting > 0) {
    world.sweepFrom = from;
    return;
  }
  world.sweepFrom = 0;
  if (from != 0) {
    Catalogue::LetGoOfTemplates(from, world.changedAt[1]);
    Catalogue::LetGoOfSceneAssets(from, world.changedAt[1]);
  }
  ForgetResolvedDocuments();
  // The allocator keeps what the former scene freed, in pages among those still in use; a long
  // evening of play would hold the most that any scene ever needed.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  LastingMemory::HandBackEmptiedPages();
}

void Scenes::CloseAll() {
  World& world = TheWorld();
  world.pending.clear();
  // What the hooks of one scene make lands in another, so it takes a second round.
  for (int round = 0; round < 2; ++round) {
    while (!world.scenes.empty()) Close(world.scenes.back());
    Empty(*world.kept);
  }
  // Whatever runs next starts as before the first change of scene.
  world.replacedThisFrame = false;
  world.changedAt = {};
  world.replacesWaiting = 0;
  world.sweepFrom = 0;
}

Ref<Scene> Scenes::Active() {
  World& world = TheWorld();
  if (world.active) return world.active;
  if (world.scenes.empty()) world.scenes.push_back(MakeShared<Scene>(""));
  return world.active = world.scenes.front();
}

void Scenes::SetActive(Ref<Scene> scene) {
  if (!scene || scene == Active()) return;
  OnActiveChanged(std::exchange(TheWorld().active, scene), scene);
}

Ref<Scene> Scenes::Kept() { return TheWorld().kept; }

Ref<Scene> Scenes::Find(std::string_view name) {
  const CatalogueEntry* entry = Catalogue::Find(name, EntryKind::Scene);
  for (const Shared<Scene>& scene : TheWorld().scenes) {
    if (entry && scene->Name() == entry->name) return scene;
  }
  return nullptr;
}

std::vector<Ref<Scene>> Scenes::All() {
  std::vector<Ref<Scene>> all(TheWorld().scenes.begin(), TheWorld().scenes.end());
  all.push_back(Kept());
  return all;
}

}  // namespace engine
