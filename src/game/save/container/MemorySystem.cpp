#include "game/save/container/MemorySystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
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
  return version.substr(0, version.rfind('-'));
}

// Straight to the crash reporter: the save is loaded before the log reporter is registered.
void ReportFailure(const std::exception& error) {
  Log::Warning("[MemorySystem] {}", error.what());
  platform::CrashReporter::RecordException(error.what());
}

/// The object in a file of the save folder, or null.
Json ReadRecordFile(const std::string& name) {
  const std::string content = MemorySystemBase::GetLocalFileContent(name);
  if (content.empty()) return {};
  try {
    Json stored = Json::Parse(content, name);
    if (!stored.IsObject()) throw JsonError(name + " does not hold a JSON object");
    return stored;
  } catch (const JsonError& error) {
    ReportFailure(error);
    return {};
  }
}

}  // namespace

void MemorySystemBase::Initialize(const std::string& externalfileContent) {
  const bool fromFile = externalfileContent.empty();
  Json stored =
      fromFile ? LoadPersistentJson(GetSaveKey(false)) : LoadExternalJson(externalfileContent);
  rawExternalFileContent = externalfileContent;
  isFirst = stored.IsNull();
  if (isFirst && fromFile) SetUnreadableFilesAside();
  LoadRecord(std::move(stored));
}

bool MemorySystemBase::ReplaceRecord(const std::string& externalfileContent) {
  Json stored = externalfileContent.empty() ? Json() : LoadExternalJson(externalfileContent);
  if (stored.IsNull()) return false;
  rawExternalFileContent = externalfileContent;
  LoadRecord(std::move(stored));
  return true;
}

void MemorySystemBase::LoadRecord(Json stored) {
  dictSlot = std::move(stored);
  _record = CreateSlot();
  if (!dictSlot.IsNull()) {
    _record->version = dictSlot["version"].StringOr();
    _record->deviceId = dictSlot["deviceId"].StringOr();
    _record->date = dictSlot["date"].StringOr();
  }
  InitializeMemoryCard(_record->version.value_or(StampedVersion()));
}

// The next save would overwrite them, and they may only need the right pass phrase.
void MemorySystemBase::SetUnreadableFilesAside() const {
  for (const bool backup : {false, true}) {
    const std::string path = JSON_PERSISTENT_FULL_PATH() + GetSaveKey(backup) + JSON_EXTENSION;
    if (!files::Exists(path)) continue;
    std::string aside = path + ".unreadable";
    for (int number = 2; files::Exists(aside); ++number)
      aside = fmt::format("{}.unreadable{}", path, number);
    try {
      files::Move(path, aside);
    } catch (const platform::IoError& error) {
      ReportFailure(error);
    }
  }
}

void MemorySystemBase::SaveGame(bool saveToCloud) {
  if (!_record) return;
  _record->version = StampedVersion();
  _record->deviceId = platform::Device::Profile().deviceId;
  _record->date = _timeService ? _timeService->Now().ToString(kSaveDatePattern) : "";
  SaveGameInternal();
  if (SaveJson(GetSaveKey(false), _record->ToJson())) {
    ExternalDataController::CopyDataInPath(JSON_PERSISTENT_FULL_PATH(),
                                           GetSaveKey(false) + JSON_EXTENSION,
                                           GetSaveKey(true) + JSON_EXTENSION);
  }
  if (saveToCloud) OnSendMemoryCardToCloud();
}

bool MemorySystemBase::SaveJson(const std::string& fileName, const Json& obj) {
  return ExternalDataController::SaveObjectInPath(JSON_PERSISTENT_FULL_PATH(),
                                                  fileName + JSON_EXTENSION, obj, true);
}

Json MemorySystemBase::LoadResourcesJson(const std::string& fileName) {
  const auto resource = Assets::Find<TextAsset>(QuillmoorConstants::JSON_PATH + fileName);
  return resource ? Json::Parse(resource->text, fileName) : Json();
}

Json MemorySystemBase::LoadPersistentJson(const std::string& fileName) const {
  Json stored = ReadRecordFile(fileName);
  return stored.IsNull() ? ReadRecordFile(GetSaveKey(true)) : stored;
}

Json MemorySystemBase::LoadExternalJson(const std::string& fileContent) {
  Json stored = Json::Parse(fileContent, "saved record");
  if (!stored.IsNull() && !stored.IsObject())
    throw JsonError("A saved record must be a JSON object");
  return stored;
}

std::string MemorySystemBase::GetLocalFileContent(const std::string& filename) {
  const std::string folder = JSON_PERSISTENT_FULL_PATH();
  const std::string name = filename + JSON_EXTENSION;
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
