#pragma once

#include "game/Game.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/save/container/MemorySystem.h"

namespace quillmoor {

class ABTestVariantCache;
struct FacebookServiceSaveData;
struct RateMeServiceSaveData;
struct SurveyServiceSaveData;
struct ZRSlot;

namespace save {
class AbstractProgression;
class Analytics;
class ConfigurablePopupsSaveData;
class DynamicDifficultySaveData;
class EventsSaveData;
class GiftsSaveData;
class Inbox;
class Items;
class Lives;
class MetaGameSave;
class MissionSaveData;
class PlanetProgression;
class PlayerEngagementStratificationSaveData;
class PrizeCalendar;
class Store;
class Tutorials;
class User;
class Wallet;
}  // namespace save

/// The game's save. Player state is read and changed through its areas (include the header of the
/// one you use). Every load replaces the areas, so ask for one each time instead of keeping it.
class MemoryCard : public MemorySystem<ZRSlot> {
 public:
  static constexpr char SAVEGAME_KEY[] = "SaveGame";
  static constexpr char SAVEGAME_B_KEY[] = "SaveGameB";

  explicit MemoryCard(Shared<TimeService> timeService) : MemorySystem(std::move(timeService)) {}

  /// Also adds whatever first-launch data the new record lacks, and saves.
  bool Reset(const std::string& externalfileContent) override;
  /// Writes the first-launch data when no save was found.
  void LoadInitialData() override;
  std::string remoteSlotId() const override;
  bool ShouldSendToRemote() const override;

  /// The number, from 1, of the next level to play on the main map.
  int GetCurrentLevelNumber() const;
  int GetNumberOfCoinsInInventory() const;
  int GetNumberOfStarsInInventory() const;
  std::string GetCurrentLevelNumberString() const;
  std::string GetNumberOfCoinsInInventoryString() const;
  std::string GetNumberOfStarsInInventoryString() const;

  auto GetMissionSaveData() const { return missionSaveData; }
  auto GetPlayerEngagementStratificationSaveData() const {
    return playerEngagementStratificationSaveData;
  }
  Shared<save::AbstractProgression> currentProgression() const;

  Shared<save::PlanetProgression> planetProgression;
  Shared<save::MetaGameSave> metaGame;
  Shared<save::Items> items;
  Shared<save::User> user;
  Shared<save::Lives> lives;
  Shared<save::Wallet> wallet;
  Shared<save::Inbox> inbox;
  Shared<save::Analytics> analytics;
  Shared<save::Tutorials> tutorials;
  Shared<save::Store> store;
  Shared<BoostTable> boosts;
  Shared<ABTestVariantCache> abTestVariantCache;
  Shared<RateMeServiceSaveData> rateMeServiceSaveData;
  Shared<save::PrizeCalendar> prizeCalendar;
  Shared<FacebookServiceSaveData> facebookServiceSaveData;
  Shared<save::EventsSaveData> eventsSaveData;
  Shared<save::GiftsSaveData> giftsSaveData;
  Shared<save::DynamicDifficultySaveData> dynamicDifficultySaveData;
  Shared<SurveyServiceSaveData> surveyServiceSaveData;
  Shared<save::MissionSaveData> missionSaveData;
  Shared<save::PlayerEngagementStratificationSaveData> playerEngagementStratificationSaveData;
  Shared<save::ConfigurablePopupsSaveData> configurablePopupsSaveData;

 protected:
  std::string GetSaveKey(bool getSecondaryKey) const override;
  Shared<IDataSlot> CreateSlot() const override;
  void LoadData() override;
  void SaveGameInternal() override;
  std::vector<std::string_view> AlwaysWritten() const override;

 private:
  /// Builds an area over the current record.
  template <class Area>
  void Build(Shared<Area>& area);
  /// Lets a member of the record read itself, and hands it out.
  template <class Data>
  Shared<Data> Read(Data& member);
  void LoadBoosts();
};

}  // namespace quillmoor
