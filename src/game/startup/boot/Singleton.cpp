/*
 * Finds or makes the component that a singleton template hands out, and keeps what it learns in a
 * record for each class. Both finders refuse once the application is quitting, then return the
 * stored instance, then search the scenes, and create a component when the search finds none.
 * `FindOrCreate` throws on duplicates and can build from a template; `FindOrCreateKept` logs them
 * and keeps its new object across scene loads. The records list themselves when constructed, so
 * that shutdown can reset them together.
 */
#include "game/startup/boot/Singleton.h"

#include "engine/assets/Assets.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Type.h"
#include "game/common/logging/TBLogger.h"
#include "game/config/performance/PerformanceController.h"
#include "game/debug/logging/StudioLogger.h"

namespace quillmoor::singleton {

namespace {

constexpr char kTooMany[] =
    "Something went really wrong - there should never be more than 1 singleton! Reopenning the "
    "scene might fix it.";

std::string QuitWarning(const Type& type) {
  return fmt::format(
      "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - "
      "returning null.",
      type.FullName());
}

std::vector<Ref<Component>> FindAllOf(const Type& type) {
  // The class is known here only as a run-time `Type`, so this walks the components of every class
  // and filters them; callers store the result to avoid repeating it.
  std::vector<Ref<Component>> found = FindComponents<Component>();
  std::erase_if(found, [&](Ref<Component> each) { return !each->GetType().IsA(type); });
  return found;
}

/// Stores the first component of the class in the scenes, and returns how many there are.
std::size_t Search(Record& record, const Type& type) {
  const std::vector<Ref<Component>> found = FindAllOf(type);
  if (!found.empty()) record.instance = found.front();
  return found.size();
}

// The new component wakes in here and may ask for the instance; the search then finds it.
Ref<Component> Create(const Type& type) {
  const auto stored = Assets::Find<SceneObject>(fmt::format("Singleton/{0}", type.Name()));
  if (!stored) return SceneObject::Create(type.Name())->AddComponent(type);
  const Ref<SceneObject> object = Instantiate(stored);
  object->SetName(type.Name());
  return object->GetComponent(type);
}

// Built on first use, because records are static members whose constructors may run before this
// file's own statics.
std::vector<Record*>& Records() {
  static auto* records = new std::vector<Record*>;
  return *records;
}

// Records are static and outlive a run. If `disallowToCreate` stayed true, a next run in the same
// process would get no singletons.
const FrameSystem kForgetSingletons(Phase::Shutdown, "singletons", [] {
  for (Record* record : Records()) {
    record->instance = nullptr;
    record->disallowToCreate = false;
    record->lastTimeExistenceCheck = -99999;
    record->exist = false;
  }
});

}  // namespace

Record::Record() { Records().push_back(this); }

Ref<Component> FindOrCreate(Record& record, const Type& type) {
  if (record.disallowToCreate) {
    studio::Logger::LogWarning(QuitWarning(type));
    return nullptr;
  }
  if (record.instance) return record.instance;
  const std::size_t count = Search(record, type);
  if (count > 1) throw std::logic_error(fmt::format("[Singleton] {}  {}", type.Name(), kTooMany));
  if (count == 0) record.instance = Create(type);
  return record.instance;
}

Ref<Component> FindOrCreateKept(Record& record, const Type& type) {
  if (record.disallowToCreate) {
    TBLogger::LogWarning(record.instance.Get(), QuitWarning(type));
    return nullptr;
  }
  if (record.instance) return record.instance;
  const std::size_t count = Search(record, type);
  if (count > 1) TBLogger::LogFatal(type, fmt::format("[Singleton] {}", kTooMany));
  if (count > 0) return record.instance;

  const Ref<SceneObject> object = SceneObject::Create("(singleton) " + type.FullName());
  record.instance = object->AddComponent(type);
  object->KeepAcrossScenes();
  TBLogger::LogWarning(type, fmt::format("[Singleton] An instance of {} is needed, so '{}' was "
                                         "created to stay across scene loads.",
                                         type.FullName(), object->Name()));
  return record.instance;
}

bool ExistsInScene(Record& record, const Type& type) {
  // With this flag on, `IsValid` rests on the stored instance alone.
  if (PerformanceController::singletonFindObjectsOptimized) return false;
  // The start value of -99999 lets the first call search. Later calls at the same time reuse
  // `exist`, so a component added after that search shows up once time has moved on.
  if (Time::Now() > record.lastTimeExistenceCheck) {
    record.lastTimeExistenceCheck = Time::Now();
    record.exist = !FindAllOf(type).empty();
  }
  return record.exist;
}

bool IsValid(Record& record, const Type& type) {
  return !record.disallowToCreate && (record.instance || ExistsInScene(record, type));
}

}  // namespace quillmoor::singleton
