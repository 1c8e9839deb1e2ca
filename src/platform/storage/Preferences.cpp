/*
 * Holds the preferences in memory from their first use and writes the whole file back in Save. The
 * setters and deletions change the loaded values and go through MarkChanged, which posts one Save
 * for later.
 */
#include "platform/storage/Preferences.h"

#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/JsonFile.h"

namespace platform {
namespace {

using engine::Json;

// isDirty means that memory is ahead of the file, isSaveQueued that a posted Save has yet to run.
struct Store {
  std::string path;
  Json values;
  bool isDirty = false;
  bool isSaveQueued = false;
};

std::optional<Store> store;
// Kept outside the store, so that Unload does not lift it.
bool savingStopped = false;

Store& Loaded() {
  if (!store) {
    const std::string path = files::Join(Folders::Data(), "preferences.json");
    files::RemoveStalePartials(Folders::Data());  // Of writes that a kill cut short.
    store = Store{path, ReadJsonObject(path)};
  }
  return *store;
}

void MarkChanged() {
  Loaded().isDirty = true;
  // Ten changes before the posted Save runs still post it once.
  if (!std::exchange(Loaded().isSaveQueued, true)) Platform::Post(Preferences::Save);
}

/// A value set as it stands, of the same kind, leaves the file unwritten: the game sets some at
/// every level's start.
void Set(std::string_view key, Json value) {
  const Json* held = Loaded().values.Find(key);
  // The kind is compared too: a float 1.0 over an int 1 is stored, or GetFloat would go on giving
  // its fallback.
  if (held && held->GetKind() == value.GetKind() && *held == value) return;
  Loaded().values.Set(key, std::move(value));
  MarkChanged();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Loaded().values.Contains(key); }

std::vector<std::string> Preferences::Keys() { return Loaded().values.Members().Keys(); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = Loaded().values[key];
  return value.IsInt() ? value.IntOr(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = Loaded().values[key];
  return value.IsFloat() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Loaded().values[key].StringOr(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
  if (Loaded().values.Remove(key)) MarkChanged();
}

void Preferences::DeleteAll() {
  Loaded().values = Json::Object();
  MarkChanged();
}

bool Preferences::Save() {
  // Looks at the store itself and not through Loaded, so a posted Save that runs after Unload does
  // not read the file again.
  if (!store || !store->isDirty) return true;
  // Cleared even if the write then fails, so that the next change queues another try.
  store->isSaveQueued = false;
  if (savingStopped) {
    store->isDirty = false;
    return true;
  }
  store->isDirty = !files::TryWrite(store->path, store->values.Dump(2), files::Access::OwnerOnly);
  return !store->isDirty;
}

void Preferences::StopSaving() { savingStopped = true; }

void Preferences::Unload() {
  Save();
  store.reset();
}

}  // namespace platform
