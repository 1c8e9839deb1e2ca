#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/save/record/IDataSlot.h"

namespace quillmoor {

/// The container of one persistent record, whatever its type: loads it from the save folder or
/// from a text, and writes it back stamped and encrypted, with a backup copy.
class MemorySystemBase : public Object {
 public:
  /// A file many times larger than any save the game writes is damage, and is not read.
  static constexpr std::int64_t kLargestSave = 16 << 20;

  /// Loads the record from the text or, without one, from the main file or, when that is damaged,
  /// from its backup. A damaged file is set aside and logged; with no file that reads whole, the
  /// newer one that reads at all is loaded as far as it goes, and with none a new record starts and
  /// sets `isFirst`. A text that is not JSON throws.
  virtual void Initialize(const std::string& externalfileContent = {});
  /// Replaces the record with the one in the text; false, changing nothing, when it holds none.
  virtual bool Reset(const std::string& externalfileContent) = 0;
  /// Drops the record. Saves write nothing until the next `Initialize` or `Reset`.
  void ResetData() { _record.reset(); }
  virtual void LoadInitialData() = 0;
  /// Stamps and writes the record and then its backup; the cloud is asked even if that fails.
  /// While a `SaveHold` lives, it is written once the last one ends.
  void SaveGame(bool saveToCloud);

  /// Keeps the record on disk as it is while a change that takes several frames is made: the
  /// saves asked for meanwhile are written as one when the last hold ends, so the change reaches
  /// the disk whole or not at all. Hold only what ends of itself within a few frames.
  class SaveHold {
   public:
    explicit SaveHold(Shared<MemorySystemBase> container);
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;
    ~SaveHold();

   private:
    Shared<MemorySystemBase> _container;
  };

  // File names are given without folder and extension. What cannot be found reads as null.
  static bool SaveJson(const std::string& fileName, const Json& obj);
  static Json LoadResourcesJson(const std::string& fileName);
  /// The file's object or, when the file is missing or unreadable, the backup's.
  Json LoadPersistentJson(const std::string& fileName) const;
  static Json LoadExternalJson(const std::string& fileContent);
  static std::string GetLocalFileContent(const std::string& filename);

  // Each is empty while there is no record.
  std::string GetDeviceUIDSavedFrom() const;
  std::string GetTimeWhenLastSaved() const;
  std::string GetClientVersionSaved() const;
  /// The saved version cut to three numbers.
  std::string GetClientVersionSavedWithoutRevision() const;
  std::string GetSerializedMemoryCardSlot() const;

  /// The key of the cloud copy.
  virtual std::string remoteSlotId() const = 0;
  /// Whether the copy that the player picks in a conflict is sent to the cloud.
  virtual bool ShouldSendToRemote() const = 0;
  /// The stored record as it was parsed; null when nothing was read.
  const Json& rawDictionary() const { return dictSlot; }

  Event<> OnSendMemoryCardToCloud;
  std::string rawExternalFileContent;  ///< The text of the last `Initialize` or `Reset`.
  bool isFirst = false;                ///< No stored record was found.

 protected:
  explicit MemorySystemBase(Shared<TimeService> timeService)
      : _timeService(std::move(timeService)) {}

  virtual std::string GetSaveKey(bool getSecondaryKey) const = 0;
  virtual Shared<IDataSlot> CreateSlot() const = 0;
  /// Fills the new record from `dictSlot`, which a client of that version wrote.
  virtual void InitializeMemoryCard(const std::string& /*version*/) { LoadData(); }
  virtual void LoadData() = 0;
  /// Runs just before each write.
  virtual void SaveGameInternal() {}
  /// The members that every record the game has ever written holds.
  virtual std::vector<std::string_view> AlwaysWritten() const { return {"version"}; }

  /// The common part of `Reset`: loads the text's record, if it holds one.
  bool ReplaceRecord(const std::string& externalfileContent);

  Shared<IDataSlot> _record;
  Json dictSlot;
  Shared<TimeService> _timeService;

 private:
  struct StoredCopy;

  void LoadRecord(Json stored);
  StoredCopy ReadCopy(const std::string& key) const;
  /// What of the record's outline is missing or of the wrong type.
  std::vector<std::string> ShapeDamage(const Json& stored) const;
  /// Loads a copy that reads whole; false, noting its damage, when its areas do not read.
  bool TryLoad(StoredCopy& copy);
  void SetAside(const StoredCopy& copy, bool keepInPlace) const;

  int _holds = 0;
  /// A save asked for under a hold, and whether it goes to the cloud.
  std::optional<bool> _heldSave;
};

/// What the cloud synchronisation knows of a container.
using IMemorySystem = MemorySystemBase;

/// The container of a record of type `T`.
template <class T>
class MemorySystem : public MemorySystemBase {
 public:
  /// None before `Initialize` and after `ResetData`.
  Shared<T> slot() const { return _record.template As<T>(); }

 protected:
  using MemorySystemBase::MemorySystemBase;
};

}  // namespace quillmoor
