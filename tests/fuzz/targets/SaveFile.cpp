// The save as the game reads it: the main file on disk, with a sound backup beside it, and a copy
// that the cloud hands back.

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Fuzzing.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/file/ExternalDataController.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "platform/Sandbox.h"
#include "platform/storage/Files.h"

namespace quillmoor {
namespace {

constexpr int kSoundCoins = 120;
constexpr int kSoundLevelsWon = 2;

using Progress = std::tuple<int, int, int>;

Progress ProgressOf(const MemoryCard& record) {
  return {record.GetNumberOfCoinsInInventory(), record.GetNumberOfStarsInInventory(),
          record.GetCurrentLevelNumber()};
}

bool NoLess(const Progress& progress, const Progress& than) {
  return std::get<0>(progress) >= std::get<0>(than) && std::get<1>(progress) >= std::get<1>(than) &&
         std::get<2>(progress) >= std::get<2>(than);
}

Shared<MemoryCard> Load(const std::string& text = {}) {
  const auto card = MakeShared<MemoryCard>(Service::Get<TimeService>());
  card->Initialize(text);
  return card;
}

/// What was read is written back: the next start finds the same progress, and from then on the
/// record is the same at every start. (The first write may fill in defaults.)
void RequireKeptBySaving(const Shared<MemoryCard>& card) {
  const auto progress = ProgressOf;
  card->SaveGame(false);
  const auto reloaded = Load();
  fuzz::Require(!reloaded->isFirst, "A record that was just saved could not be read back");
  fuzz::Require(progress(*reloaded) == progress(*card), "The player's progress changed on saving");
  reloaded->SaveGame(false);
  const std::string written = reloaded->GetSerializedMemoryCardSlot();
  const auto again = Load();
  again->SaveGame(false);
  fuzz::Require(again->GetSerializedMemoryCardSlot() == written,
                "A record changed between a save and the next start");
}

void ReadMainFile(const std::string& bytes, bool encrypted) {
  fuzz::Require(
      ExternalDataController::SaveDataInPath(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH(),
                                             "SaveGame.json", bytes, encrypted),
      "The main file could not be written");
  Shared<MemoryCard> card;
  try {
    card = Load();
  } catch (const std::exception& error) {
    fuzz::Fail(std::string("A damaged main file stopped the start: ") + error.what());
  }
  fuzz::Require(!card->isFirst, "The sound backup was passed over for a new save");
  // A main file that the game set aside was damaged: the backup's progress must survive it.
  const std::string folder = QuillmoorConstants::JSON_PERSISTENT_FULL_PATH();
  const bool damaged = !platform::files::Exists(folder + "SaveGame.json") ||
                       platform::files::Exists(folder + "SaveGame.json.unreadable");
  const Progress sound = {kSoundCoins, 0, kSoundLevelsWon + 1};
  if (damaged) {
    fuzz::Require(NoLess(ProgressOf(*card), sound),
                  "A damaged main file lowered the progress that the backup holds");
  }
  RequireKeptBySaving(card);
  if (damaged) {
    const auto backup = Load(MemorySystemBase::GetLocalFileContent("SaveGameB"));
    fuzz::Require(NoLess(ProgressOf(*backup), sound),
                  "A damaged main file had the backup overwritten with less");
  }
}

/// As when the player picks the cloud's copy over the device's: the handler drops the device's
/// record and takes the copy's text, unless the copy holds no record.
void ReadCloudCopy(const std::string& text) {
  if (text.empty()) return;  // The handler takes that as no copy at all.
  const auto local = Load();
  const std::string before = local->GetSerializedMemoryCardSlot();
  Shared<MemoryCard> copy;
  try {
    copy = Load(text);
  } catch (const std::exception& error) {
    fuzz::RequireClear(error, "The cloud copy");
    return;
  }
  if (copy->rawDictionary().IsNull()) {
    fuzz::Require(!local->Reset(copy->rawExternalFileContent),
                  "A copy that holds no record replaced the save");
    fuzz::Require(local->GetSerializedMemoryCardSlot() == before,
                  "A copy that holds no record changed the save");
    return;
  }
  local->ResetData();
  try {
    fuzz::Require(local->Reset(copy->rawExternalFileContent),
                  "A cloud copy that holds a record could not replace the save");
  } catch (const std::exception& error) {
    fuzz::Fail(std::string("A cloud copy that was read could not replace the save: ") +
               error.what());
  }
  RequireKeptBySaving(local);
}

/// The save of a player with some coins, as main file and backup; made once, since encrypting it
/// takes a while.
void WriteSoundSave() {
  static const std::string kSound = [] {
    const auto sound = Load();
    sound->LoadInitialData();
    sound->wallet->SetCurrency("COINS", kSoundCoins);
    for (int level = 0; level < kSoundLevelsWon; ++level)
      sound->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 100);
    sound->SaveGame(false);
    return platform::files::Read(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json");
  }();
  for (const char* name : {"SaveGame.json", "SaveGameB.json"})
    platform::files::Write(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + name, kSound);
}

/// The first byte says how the rest arrives: as the main file, plain or encrypted, or from the
/// cloud.
void ReadSave(std::string_view input) {
  if (input.empty()) return;
  const int route = static_cast<unsigned char>(input.front()) % 3;
  const std::string text(input.substr(1));

  platform::Sandbox sandbox;
  WallClock::Set(DateTime(2027, 3, 4, 15, 6, 7, DateTimeKind::Utc));  // Saves are stamped with it.
  if (!Service::IsSet<TimeService>()) Service::Set<TimeService>(MakeShared<TimeService>());
  const fuzz::LogWatch watch({"Issues with deserialization of metagame!"});
  WriteSoundSave();
  if (route == 2) {
    ReadCloudCopy(text);
  } else {
    ReadMainFile(text, route == 1);
  }
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(SaveFile, quillmoor::ReadSave)
