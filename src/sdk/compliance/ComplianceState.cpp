/*
 * Holds the player's compliance state, answers permission questions from it and keeps it in a JSON
 * file between runs. A permission is looked up by age class and may then be lowered by declined
 * consent options. Building the file persister first imports the states of two older SDKs through
 * the same `Store` that later saves use, so a first `Retrieve` already sees them. An old source is
 * removed after its state was stored; damaged dictionary data is removed too, while a damaged file
 * stays.
 */
#include "sdk/compliance/ComplianceState.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::compliance {
namespace {

namespace files = platform::files;

const Logger& Log = LoggerManager::GetLogger("Orvane.ComplianceSdk.CompliancePersist");

// The file keeps enumerations by name; reading takes names or numbers.
const JsonSerializerSettings kFileJson{.allConverters = true};

// These values are matched against data that is already on devices, so names and numbers must stay
// as they are.
enum class OldCoppaType { UnknownAge = 0, UnderAge = 1, OfAge = 2 };

struct OldCoppaState {
  std::optional<OldCoppaType> Type;
  std::optional<std::string> CoppaId;
  void DescribeJson(JsonTable& table) { table.Member("Type", Type).Member("CoppaId", CoppaId); }
};

/// The state could not be written: the legacy source stays, so the age class is not lost.
struct StoreFailed : Exception {
  StoreFailed() : Exception("The converted age state could not be stored") {}
};

// The older state knew only two sides of one age limit, so the result is Child or Adult and not
// Teen. An absent type leaves `UnknownAge`. A failed save is thrown, so that the caller skips
// deleting the source.
void StoreConverted(ICompliancePersist& persist, const OldCoppaState& old) {
  ComplianceState state;
  state.CoppaId = old.CoppaId;
  switch (old.Type.value_or(OldCoppaType::UnknownAge)) {
    case OldCoppaType::UnderAge:
      state.AgeClass = AgeClass::Child;
      break;
    case OldCoppaType::OfAge:
      state.AgeClass = AgeClass::Adult;
      break;
    default:
      break;
  }
  if (!persist.Store(state)) throw StoreFailed();
}

}  // namespace

// The member names are the keys in the file, and the age-gate SDK's file is read through this list
// too; renaming one loses saved values. A new field must be added here to survive a restart or a
// `Clone`.
void ComplianceState::DescribeJson(JsonTable& table) {
  SDK_JSON_MEMBERS(table, ComplianceStatus, PendingClassAge, CountryCode, Timestamp, Action,
                   AgeClass, PreviousAgeClass, DeviceId, CoppaId);
}

// Consent can only lower the answer of the age class. If the class gives `Permitted` and
// DataSharing was declined, the result is `Restricted` when the table restricts the permission for
// DataSharing, and otherwise still `Permitted`. Options without a recorded choice have no effect,
// and without a table the answer is `Conditional`.
PermissionValue ComplianceState::PlayerPermission(const IPermissions* table,
                                                  PermissionName permission,
                                                  compliance::AgeClass ageClass,
                                                  const ConsentMap& consent) {
  if (!table) return PermissionValue::Conditional;
  const PermissionValue value = table->Check(permission, ageClass, PermissionValue::Conditional);
  if (value == PermissionValue::Restricted) return value;
  for (const auto& [option, choice] : consent) {
    if (choice == PermissionValue::Permitted) continue;
    if (table->Check(permission, option, PermissionValue::Conditional) ==
        PermissionValue::Restricted) {
      return PermissionValue::Restricted;
    }
  }
  return value;
}

PermissionValue ComplianceState::Permission(PermissionName permission) const {
  return PlayerPermission(PermissionTable.get(), permission, AgeClass, ComplianceStatus);
}

bool ComplianceState::UnderAgePermission(PermissionName permission) const {
  const auto permitted = [&](compliance::AgeClass ageClass) {
    return PlayerPermission(PermissionTable.get(), permission, ageClass, ComplianceStatus) ==
           PermissionValue::Permitted;
  };
  switch (AgeClass) {
    case compliance::AgeClass::Child:
      return permitted(compliance::AgeClass::Child);
    case compliance::AgeClass::Teen:
      // For a teen a `Permitted` for either class is enough: `Conditional` for Teen and
      // `Permitted` for Child gives true.
      return permitted(compliance::AgeClass::Teen) || permitted(compliance::AgeClass::Child);
    // An unknown age is asked about as Adult here.
    default:
      return permitted(compliance::AgeClass::Adult);
  }
}

std::shared_ptr<ComplianceState> ComplianceState::Clone() const {
  // Copies by writing to JSON and reading back, which leaves out the permission table; it is
  // therefore handed over separately, and both states share it.
  auto copy = std::make_shared<ComplianceState>(FromJson<ComplianceState>(ToJson(*this)));
  copy->PermissionTable = PermissionTable;
  return copy;
}

CompliancePersist::CompliancePersist(const std::string& storageDir,
                                     const std::string& ageGateStorageDir,
                                     IStorageDictionaryFactory& storageDictionaryFactory,
                                     std::optional<std::string> persistentDataPath) {
  try {
    // A failure is only logged. The service can still run, and later saves report their own
    // failures.
    files::CreateFolder(storageDir);
  } catch (const std::exception& error) {
    Log.Error("Could not create age state storage directory " + storageDir + ": " + error.what());
  }
  // The path must be set before the migrations, since they call `Store` on this object. The
  // age-gate import runs last, so if both older SDKs left a state, its state replaces the
  // converted one.
  _path = files::Join(storageDir, FileName);
  CoppaTransition::Migrate(*this, storageDictionaryFactory, std::move(persistentDataPath));
  AgeGateTransition::Migrate(*this, ageGateStorageDir);
}

bool CompliancePersist::Store(const ComplianceState& state) {
  try {
    files::Write(_path, ToJson(state, AdvancedFormatting::None, kFileJson));
    return true;
  } catch (const std::exception& error) {
    Log.Warn(std::string("Could not persist compliance state: ") + error.what());
    // The migrations depend on this result to decide whether the old source may be deleted.
    return false;
  }
}

StatePtr CompliancePersist::Retrieve() {
  // An absent file is the normal first start and is not logged. An unreadable one is logged, but
  // the caller gets null for both and begins with a new state.
  if (!files::Exists(_path)) return nullptr;
  try {
    const Json json = ParseJsonText(files::Read(_path));
    if (!json.IsObject()) throw FormatException("The state is not a JSON object");
    return std::make_shared<ComplianceState>(FromJsonTree<ComplianceState>(json, kFileJson));
  } catch (const std::exception& error) {
    Log.Warn(std::string("Could not retreive compliance state: ") + error.what());
    return nullptr;
  }
}

void CompliancePersist::Clear() {
  try {
    files::Delete(_path);
  } catch (const std::exception& error) {
    Log.Warn(std::string("Could not delete compliance state: ") + error.what());
  }
}

bool MemoryCompliancePersister::Store(const ComplianceState& state) {
  // Stores a copy, because the service goes on changing its own object; those changes count as
  // saved only at the next `Store`.
  _state = std::make_shared<ComplianceState>(state);
  return true;
}

void CoppaTransition::Migrate(ICompliancePersist& persist, IStorageDictionaryFactory& factory,
                              std::optional<std::string> persistentDataPath) {
  const std::string dataPath = persistentDataPath.value_or(platform::Folders::Data());
  // The dictionary is imported before the file, so when both hold a state the one from the file is
  // what remains.
  if (factory.Exists(DictionaryName)) {
    // A damaged entry is skipped like a damaged file, but the dictionary goes all the same: it
    // would fail the same way at every start.
    try {
      const auto dictionary = factory.Create(DictionaryName);
      if (const auto text = dictionary->TryGetValue("state")) {
        const Json json = ParseJsonText(*text);
        if (json.IsObject()) StoreConverted(persist, FromJsonTree<OldCoppaState>(json));
      }
    } catch (const StoreFailed&) {
      // Returning here keeps the dictionary for another try at the next start and also leaves the
      // older file alone.
      return;
    } catch (const std::exception& error) {
      Log.Warn(std::string("Could not migrate the legacy age state: ") + error.what());
    }
    factory.Delete(DictionaryName);
  }
  const std::string file = files::Join(files::Join(dataPath, "coppa"), "coppa.json");
  if (!files::Exists(file)) return;
  try {
    const Json json = ParseJsonText(files::Read(file));
    if (!json.IsObject()) throw FormatException("The legacy age state is not a JSON object");
    StoreConverted(persist, FromJsonTree<OldCoppaState>(json));
    files::Delete(file);
  } catch (const std::exception&) {
    // Left in place for the next start.
  }
}

void AgeGateTransition::Migrate(ICompliancePersist& persist, const std::string& ageGateStorageDir) {
  const std::string file = files::Join(ageGateStorageDir, "age-state.json");
  if (!files::Exists(file)) return;
  try {
    const Json json = ParseJsonText(files::Read(file));
    if (!json.IsObject()) throw FormatException("The legacy age-gate state is not a JSON object");
    // The old file has the same layout as the current state, so it is read without conversion. It
    // is deleted only after the new file was written.
    if (!persist.Store(FromJsonTree<ComplianceState>(json, kFileJson))) return;
    files::Delete(file);
  } catch (const std::exception&) {
    // Left in place for the next start.
  }
}

}  // namespace sdk::compliance
