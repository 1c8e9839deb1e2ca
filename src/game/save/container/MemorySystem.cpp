/*
 * Loads, checks and writes the save, which is kept as a main file and a backup. Initialize takes
 * the first copy that reads whole, main before backup, then one that reads in part, and at last an
 * empty record. ReadCopy and TryLoad gather the damage that decides this, and SetAside preserves
 * damaged files before a later save can replace them. LoadRecord swaps in the new record on each
 * of these paths. SaveGame stamps and writes the main file, then copies it over the backup; a
 * SaveHold postpones that and merges the requests made meanwhile.
 */
#include "game/save/container/MemorySystem.h"

#include <fmt/ranges.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/save/areas/SaveArea.h"
#include "game/save/file/ExternalDataController.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/time/TimeService.h"
#include "platform/device/Device.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Files.h"

namespace quillmoor {

using QuillmoorConstants::JSON_EXTENSION;
using QuillmoorConstants::JSON_PERSISTENT_FULL_PATH;
namespace files = platform::files;

namespace {

/// The United States form, which every client can read.
constexpr char kSaveDatePattern[] = "M/d/yyyy h:mm:ss tt";

/// The app's version without a suffix such as "-beta".
std::string StampedVersion() {
  const std::string& version = platform::Device::Profile().appVersion;
  // Cuts at the last dash: "2.4.1-beta" gives "2.4.1". Without a dash rfind returns npos, and
  // substr then keeps the whole text.
  return version.substr(0, version.rfind('-'));
}

// Straight to the crash reporter: the save is loaded before the log reporter is registered.
void ReportFailure(const std::exception& error) {
  Log::Warning("[MemorySystem] {}", error.what());
  platform::CrashReporter::RecordException(error.what());
}

}  // namespace

/// What one file of the save folder held, as far as it could be read.
struct MemorySystemBase::StoredCopy {
  std::string key;
  std::string path;
  bool present = false;  ///< A file, or something else, stands at its path.
  Json stored;           ///< Its object; null when there is none to read.
  // Empty both for a whole copy and for one that does not exist, so check stored or present as
  // well. Each note continues a sentence that starts with the key, as in "SaveGame is empty".
  std::vector<std::string> damage;
};

// Goes from the cheapest check to the dearest and stops at the first that leaves nothing to load.
// Damage found by ShapeDamage is different: the JSON is kept beside the notes, so Initialize can
// still fall back on it.
MemorySystemBase::StoredCopy MemorySystemBase::ReadCopy(const std::string& key) const {
  StoredCopy copy;
  copy.key = key;
  copy.path = JSON_PERSISTENT_FULL_PATH() + copy.key + JSON_EXTENSION;
  // symlink_status does not follow a link, so a link whose target is gone counts as present and
  // gets a damage note instead of passing for a missing save.
  copy.present = std::filesystem::exists(std::filesystem::symlink_status(copy.path));
  if (!copy.present) return copy;
  if (!files::Exists(copy.path)) {
    copy.damage.push_back("is not a file");
    return copy;
  }
  const auto info = files::Info(copy.path);
  if (!info || info->size == 0) {
    copy.damage.push_back("is empty");
    return copy;
  }
  // Checked before the content is read, so that an oversized file is not pulled into memory.
  if (info->size > kLargestSave) {
    copy.damage.push_back(fmt::format("holds {} bytes, far more than any save", info->size));
    return copy;
  }
  const std::string content = GetLocalFileContent(copy.key);
  // The size was above zero, so empty content here means that reading or decrypting failed.
  if (content.empty()) {
    copy.damage.push_back("cannot be read or decrypted");
    return copy;
  }
  try {
    copy.stored = Json::Parse(content, copy.key);
    // Valid JSON such as [1, 2] parses without error; throwing here sends it down the same path as
    // text that does not parse.
    if (!copy.stored.IsObject()) throw JsonError(copy.key + " does not hold a JSON object");
  } catch (const JsonError& error) {
    ReportFailure(error);
    copy.stored = {};
    copy.damage.push_back("is not a JSON object");
    return copy;
  }
  const Json written = CreateSlot()->ToJson();
  // Without this an empty object, or JSON from elsewhere, would load as a save with nothing in it.
  // One known key is enough to pass; ShapeDamage judges the rest.
  if (std::ranges::none_of(written.Members().Keys(),
                           [&](const std::string& key) { return copy.stored.Contains(key); })) {
    copy.stored = {};
    copy.damage.push_back("holds nothing of a save");
    return copy;
  }
  for (std::string& note : ShapeDamage(copy.stored)) copy.damage.push_back(std::move(note));
  return copy;
}

std::vector<std::string> MemorySystemBase::ShapeDamage(const Json& stored) const {
  std::vector<std::string> damage;
  for (const std::string_view key : AlwaysWritten()) {
    if (!stored.Contains(key)) damage.push_back(fmt::format("lacks \"{}\"", key));
  }
  // Every member that the game writes must be of the kind it writes; null is a record not made yet.
  const Json written = CreateSlot()->ToJson();
  for (const auto& [key, value] : written.Members()) {
    const Json& found = stored[key];
    // A member that reads as null passes here, since the loop above has already noted the required
    // keys that are missing.
    if (value.IsNull() || found.IsNull()) continue;
    // Numbers match each other whatever their exact kind, so a 3 where the game writes 3.5 is
    // fine, while the string "3" is damage.
    const bool sameKind = value.IsNumber() ? found.IsNumber() : found.GetKind() == value.GetKind();
    if (!sameKind) damage.push_back(fmt::format("holds \"{}\" of the wrong type", key));
  }
  return damage;
}

// Given content bypasses both files: neither is read or set aside, and malformed text throws
// JsonError to the caller. With no content the save folder decides.
void MemorySystemBase::Initialize(const std::string& externalfileContent) {
  rawExternalFileContent = externalfileContent;
  if (!externalfileContent.empty()) {
    Json stored = LoadExternalJson(externalfileContent);
    // The JSON text null parses but holds no record, so it counts as a first launch.
    isFirst = stored.IsNull();
    LoadRecord(std::move(stored));
    return;
  }
  files::RemoveStalePartials(JSON_PERSISTENT_FULL_PATH());
  isFirst = false;
  StoredCopy main = ReadCopy(GetSaveKey(false));
  // A failed TryLoad may already have put the damaged record in place. That does no harm to the
  // result, because each path below loads another one.
  if (!main.stored.IsNull() && TryLoad(main)) return;

  StoredCopy backup = ReadCopy(GetSaveKey(true));
  if (!backup.stored.IsNull() && TryLoad(backup)) {
    // A main file that is merely missing needs no warning and no setting aside; the backup simply
    // takes over.
    if (main.present) {
      Log::Warning("[MemorySystem] {} {}; {} is loaded instead", main.key,
                   fmt::join(main.damage, ", "), backup.key);
      SetAside(main, false);
    }
    return;
  }

  // Neither reads whole: the newer one that reads at all is the best there is. Keep both as found.
  StoredCopy* best = !main.stored.IsNull() ? &main : !backup.stored.IsNull() ? &backup : nullptr;
  for (StoredCopy* copy : {&main, &backup}) {
    if (!copy->present) continue;
    Log::Warning("[MemorySystem] {} {}", copy->key, fmt::join(copy->damage, ", "));
    // The copy about to be loaded keeps its file and gets a duplicate, while the other one is
    // moved away.
    SetAside(*copy, copy == best);
  }
  if (best) {
    Log::Warning("[MemorySystem] What reads of {} is loaded", best->key);
    LoadRecord(std::move(best->stored));
    return;
  }
  if (main.present || backup.present)
    Log::Warning("[MemorySystem] No save reads: a new one starts");
  // Of the paths that read the folder only this one sets it, which lets LoadInitialData write the
  // first-launch data.
  isFirst = true;
  LoadRecord({});
}

bool MemorySystemBase::TryLoad(StoredCopy& copy) {
  if (!copy.damage.empty()) return false;
  // Must exist before LoadRecord runs, because it collects the damage that the areas come across
  // while they load.
  save::DamageNotes notes;
  // Passes a copy of the JSON, not a move: if loading turns up damage, Initialize may need the
  // same JSON again as the best there is.
  LoadRecord(copy.stored);
  copy.damage = std::move(notes.notes);
  return copy.damage.empty();
}

// The next save overwrites it, and it may only need the right pass phrase or a hand to mend it.
// A file that was loaded all the same is copied, so that what it held stays as it was.
void MemorySystemBase::SetAside(const StoredCopy& copy, bool keepInPlace) const {
  if (!files::Exists(copy.path)) return;
  // An empty file holds nothing worth keeping.
  if (files::Info(copy.path).value_or(platform::FileInfo{}).size == 0) return;
  std::string aside = copy.path + ".unreadable";
  // Looks for a free name, so earlier finds are not overwritten: ".unreadable" first, then
  // ".unreadable2", ".unreadable3" and so on.
  for (int number = 2; files::Exists(aside); ++number)
    aside = fmt::format("{}.unreadable{}", copy.path, number);
  try {
    if (keepInPlace) {
      files::Copy(copy.path, aside);
    } else {
      files::Move(copy.path, aside);
    }
    Log::Warning("[MemorySystem] {} is set aside as {}", copy.key, files::NameOf(aside));
  } catch (const platform::IoError& error) {
    // Reported but not passed on, since a failed move or copy must not stop the save from loading.
    ReportFailure(error);
  }
}

// Parses before it changes any state. Empty or null content returns false and malformed content
// throws, and in both cases the current record stays in use.
bool MemorySystemBase::ReplaceRecord(const std::string& externalfileContent) {
  Json stored = externalfileContent.empty() ? Json() : LoadExternalJson(externalfileContent);
  if (stored.IsNull()) return false;
  rawExternalFileContent = externalfileContent;
  LoadRecord(std::move(stored));
  return true;
}

void MemorySystemBase::LoadRecord(Json stored) {
  // dictSlot and the record are replaced together, because the areas take stored values from the
  // one and work on the other. Null JSON leaves the record as CreateSlot made it.
  dictSlot = std::move(stored);
  _record = CreateSlot();
  if (!dictSlot.IsNull()) {
    _record->version = dictSlot["version"].StringOr();
    _record->deviceId = dictSlot["deviceId"].StringOr();
    _record->date = dictSlot["date"].StringOr();
  }
  // A record without a version is treated as written by the running app.
  InitializeMemoryCard(_record->version.value_or(StampedVersion()));
}

void MemorySystemBase::SaveGame(bool saveToCloud) {
  // Before the first load there is no record, and writing one would replace a good save.
  if (!_record) return;
  if (_holds > 0) {
    // One request for the cloud is enough: SaveGame(false), SaveGame(true) and SaveGame(false)
    // under a hold become a single save that is sent.
    _heldSave = _heldSave.value_or(false) || saveToCloud;
    return;
  }
  // The stamps are set before ToJson runs, so the file carries the version, device and time of
  // this save and not those it was loaded with.
  _record->version = StampedVersion();
  _record->deviceId = platform::Device::Profile().deviceId;
  _record->date = _timeService ? _timeService->Now().ToString(kSaveDatePattern) : "";
  SaveGameInternal();
  // The backup is replaced only after the main file was written, so a failed write leaves the last
  // good backup alone.
  if (SaveJson(GetSaveKey(false), _record->ToJson())) {
    ExternalDataController::CopyDataInPath(JSON_PERSISTENT_FULL_PATH(),
                                           GetSaveKey(false) + JSON_EXTENSION,
                                           GetSaveKey(true) + JSON_EXTENSION);
  }
  if (saveToCloud) OnSendMemoryCardToCloud();
}

MemorySystemBase::SaveHold::SaveHold(Shared<MemorySystemBase> container)
    : _container(std::move(container)) {
  // Counted, so holds can be nested; saving resumes when the last one ends.
  if (_container) ++_container->_holds;
}

MemorySystemBase::SaveHold::~SaveHold() {
  // The order of the tests matters: the count drops only if there is a container, and only the
  // last hold goes on to look for a postponed save.
  if (!_container || --_container->_holds > 0 || !_container->_heldSave) return;
  const bool saveToCloud = *_container->_heldSave;
  // Cleared before saving, or the end of a later hold would save again without a request.
  _container->_heldSave.reset();
  _container->SaveGame(saveToCloud);
}

bool MemorySystemBase::SaveJson(const std::string& fileName, const Json& obj) {
  return ExternalDataController::SaveObjectInPath(JSON_PERSISTENT_FULL_PATH(),
                                                  fileName + JSON_EXTENSION, obj, true);
}

Json MemorySystemBase::LoadResourcesJson(const std::string& fileName) {
  const auto resource = Assets::Find<TextAsset>(QuillmoorConstants::JSON_PATH + fileName);
  // A missing resource gives null JSON, whereas text that does not parse throws.
  return resource ? Json::Parse(resource->text, fileName) : Json();
}

// Accepts a copy with shape damage, since only its JSON is looked at, and turns to the backup when
// nothing reads. The current record and the files stay as they are.
Json MemorySystemBase::LoadPersistentJson(const std::string& fileName) const {
  Json stored = ReadCopy(fileName).stored;
  return stored.IsNull() ? ReadCopy(GetSaveKey(true)).stored : stored;
}

Json MemorySystemBase::LoadExternalJson(const std::string& fileContent) {
  Json stored = Json::Parse(fileContent, "saved record");
  // Null is let through on purpose: Initialize takes it for a first launch and ReplaceRecord for a
  // refusal.
  if (!stored.IsNull() && !stored.IsObject())
    throw JsonError("A saved record must be a JSON object");
  return stored;
}

std::string MemorySystemBase::GetLocalFileContent(const std::string& filename) {
  const std::string folder = JSON_PERSISTENT_FULL_PATH();
  const std::string name = filename + JSON_EXTENSION;
  // Asks the file itself whether it is encrypted, so plain and encrypted saves both load.
  return ExternalDataController::LoadDataInPath(
      folder, name, ExternalDataController::IsEncryptedFile(folder, name));
}

std::string MemorySystemBase::GetDeviceUIDSavedFrom() const {
  return _record ? _record->deviceId.value_or("") : "";
}

std::string MemorySystemBase::GetTimeWhenLastSaved() const {
  return _record ? _record->date.value_or("") : "";
}

std::string MemorySystemBase::GetClientVersionSaved() const {
  return _record ? _record->version.value_or("") : "";
}

std::string MemorySystemBase::GetClientVersionSavedWithoutRevision() const {
  const std::string version = GetClientVersionSaved();
  int points = 0;
  return {version.begin(),
          std::ranges::find_if(version, [&](char c) { return c == '.' && ++points == 3; })};
}

std::string MemorySystemBase::GetSerializedMemoryCardSlot() const {
  return _record ? _record->Serialize() : "";
}

}  // namespace quillmoor
