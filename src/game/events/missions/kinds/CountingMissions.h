/*
 * Turns game events into mission counts kept in a JSON data store. A configuration says what is
 * wanted and builds its handler through CreateHandler; the handler listens for events and stores
 * its progress under one key, which CappedCountMission reads and writes for the handlers here.
 * Those that follow levels first gather a count in memory for the round, which GetUnsavedProgress
 * reports, and move it to the store later. The coin handler has no such interim count.
 */
#pragma once

#include "game/events/missions/Mission.h"

namespace quillmoor {

class AbstractPowerUp;

/// Whether the level's selected character is the one of that name.
bool IsSelectedCharacterNamed(const std::string& memberName);

/// What a per-level kind counts, and where it stores the count.
struct LevelCountRule {
  // A plain function pointer cannot capture state, so a test that depends on the mission's
  // settings has to read them from the config argument. It stays null in a rule that does not set
  // it.
  bool (*countsTile)(const Ref<AbstractTile>& tile, const MissionConfig& config) = nullptr;
  // Containment makes short names broad: a rule with "Bomb" would also match an effect called
  // "BombAndBomb".
  std::string effectName;  ///< A finished effect whose name contains it counts; empty: none.
  bool countsCarpet = false;
  // The same text as ActivatePowerupMissionConfigHandler::CURRENT_COUNT, written out a second
  // time, so the two have to change together.
  std::string storeKey = "current_count";
  /// The whole amount must be reached within one level.
  bool wholeInOneLevel = false;
};

/// A mission whose progress is one count in its data store, which stops at the total.
class CappedCountMission : public Mission {
 public:
  // Read from the store on each call, with no cached copy that could drift from it. Progress
  // gathered during a level is absent until it has been stored.
  int GetCurrentProgress() const override { return Stored(_countKey); }
  // The argument is an amount to add, not the new value.
  void SetCurrentProgress(int delta) override;
  void ResetMission() override;

 protected:
  // The key is fixed at construction and private, so a derived handler picks it once and
  // afterwards reaches the count through GetCurrentProgress and SetCurrentProgress.
  CappedCountMission(Shared<MissionConfig> config, Json dataStore, std::string countKey)
      : Mission(std::move(config), std::move(dataStore)), _countKey(std::move(countKey)) {}

 private:
  std::string _countKey;
};

/// The per-level kinds: during a level they count tiles, effects or carpet, and a won level's count
/// is stored once the level has saved its progress. A lost level's count is dropped.
class ActivatePowerupMissionConfigHandler : public CappedCountMission {
 public:
  static constexpr char CURRENT_COUNT[] = "current_count";

  // The rule is taken by value, so the handler does not depend on the lifetime of the object it
  // was built from.
  ActivatePowerupMissionConfigHandler(Shared<MissionConfig> config, Json dataStore,
                                      LevelCountRule rule);
  ~ActivatePowerupMissionConfigHandler() override;

  // Held in memory only. Once the count has been stored it must leave this field, or a caller
  // adding stored and unsaved progress would see it twice.
  int GetUnsavedProgress() const override { return _currentCountThisRound; }

  virtual void OnAnyTileDestroyed(Ref<AbstractTile> tile);

 protected:
  // Whatever this registers, Unsubscribe has to remove with the same object and method.
  void Subscribe() override;
  void Unsubscribe() override;
  void OnMatch3LogicOnLevelLoaded() override;
  void OnMatch3LogicGameProgressSaved() override;
  void OnDestroyEffectFinished(Ref<DestroyEffect> effect);
  void OnBoardPieceCarpeted(Ref<Match3BoardPiece> piece);

  LevelCountRule _rule;
  // Belongs to one level; it has to be back at zero when the next level starts counting.
  int _currentCountThisRound = 0;
};

/// The base of the fourteen power-piece and combination kinds: each is a rule.
class PowerPieceMissionConfig : public ActivatePowerUpMissionConfig {
  ENGINE_TYPE(PowerPieceMissionConfig, ActivatePowerUpMissionConfig)

 public:
  // Implemented once for the whole family: a derived kind supplies only its rule and its text key.
  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  int GetNumberOfTimesToActivatePowerUp() const { return _quantityRequired; }

 protected:
  // Pure, like TextKey, so this base cannot be created by itself and a kind that lacks either one
  // fails to compile.
  virtual LevelCountRule Rule() const = 0;
  virtual std::string TextKey() const = 0;
};

// Declares a complete class whose Rule and TextKey still need definitions in a source file;
// without them the program does not link. The expansion already ends in a semicolon, so the uses
// below have none.
#define QUILLMOOR_POWER_PIECE_MISSION(Name)     \
  class Name : public PowerPieceMissionConfig { \
    ENGINE_TYPE(Name, PowerPieceMissionConfig)  \
                                                \
   protected:                                   \
    LevelCountRule Rule() const override;       \
    std::string TextKey() const override;       \
  };

// A new kind takes one line in this list plus its two definitions.
QUILLMOOR_POWER_PIECE_MISSION(ActivateNumberOfBombMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(ActivateNumberOfButterfliesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(ActivateNumberOfColorBombMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(ActivateRowDestroyMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineBombAndBombNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineBombAndRainbowSnowflakeNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyAndBombNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyAndLineClearNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyAndRainbowSnowflakeNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyWithButterflyNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineLineClearAndBombNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineLineClearAndLineClearNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineLineClearAndRainbowSnowflakeNumberOfTimesMissionConfig)
QUILLMOOR_POWER_PIECE_MISSION(CombineRainbowSnowflakeAndRainbowSnowflakeNumberOfTimesMissionConfig)

#undef QUILLMOOR_POWER_PIECE_MISSION

/// Snow tiles cleared.
class ClearNumberOfSnowTilesMissionConfig : public MissionConfig {
  ENGINE_TYPE(ClearNumberOfSnowTilesMissionConfig, MissionConfig)

 public:
  static constexpr char NUMBER_OF_SNOWTILES_TO_CLEAR[] = "number_of_snowtiles_to_clear";

  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  // The inherited required amount under a name that suits this kind; there is no second field to
  // keep in step.
  int GetNumberOfSnowTilesToClear() const { return _quantityRequired; }
};

/// Pieces of one colour cleared, or all of them in one level.
class ClearNumberOfSpecificCrystalMissionConfig : public MissionConfig {
  ENGINE_TYPE(ClearNumberOfSpecificCrystalMissionConfig, MissionConfig)

 public:
  // Numbering starts at 1 and runs to Blue = 7, so 0 names no colour. Inserting a colour in the
  // middle would shift the numbers after it.
  enum class Crystal { Red = 1, Green, Cyan, Yellow, Orange, Pink, Blue };
  static constexpr char NUMBER_OF_CRYSTALS_TO_CLEAR[] = "number_of_crystals_to_clear";

  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  int GetNumberOfCrystalsToClear() const { return _quantityRequired; }
  Crystal GetCrystalType() const { return crystal; }
  bool GetClearAllInSingleSession() const { return clearAllInSingleSession; }

  // Both fields have working defaults: a configuration that sets neither asks for red pieces,
  // gathered over several levels if need be.
  Crystal crystal = Crystal::Red;
  bool clearAllInSingleSession = false;
};

/// Board pieces that receive carpet.
class SpreadCarpetAcrossNumberOfPiecesMissionConfig : public MissionConfig {
  ENGINE_TYPE(SpreadCarpetAcrossNumberOfPiecesMissionConfig, MissionConfig)

 public:
  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
};

/// Launches of the level's character power-up, by any character or by one.
class ActivateCharacterPowerupNumberOfTimesMissionConfig : public MissionConfig {
  ENGINE_TYPE(ActivateCharacterPowerupNumberOfTimesMissionConfig, MissionConfig)

 public:
  // Any takes the value 0, so Ulvetta is 1 here but 0 in
  // CompleteLevelWithCharacterMissionConfig::CharacterDisplayName. Convert between the two by
  // name, never by number.
  enum class Character { Any, Ulvetta, Orlith, Tumbo };

  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  Character GetCharacter() const { return character; }

  Character character = Character::Any;
};

// Gathers launches in memory during the round. It hooks the win itself, where
// ActivatePowerupMissionConfigHandler hooks the later saving of progress.
class ActivateCharacterPowerupNumberOfTimesMissionConfigHandler : public CappedCountMission {
 public:
  static constexpr char NUMBER_OF_TIMES_POWERUP_ACTIVATED[] = "numberOfTimesPowerupActivated";

  ActivateCharacterPowerupNumberOfTimesMissionConfigHandler(Shared<MissionConfig> config,
                                                            Json dataStore)
      : CappedCountMission(std::move(config), std::move(dataStore),
                           NUMBER_OF_TIMES_POWERUP_ACTIVATED) {}
  ~ActivateCharacterPowerupNumberOfTimesMissionConfigHandler() override;

  int GetUnsavedProgress() const override { return _numberOfTimesPowerupActivatedDuringRound; }

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void OnMatch3LogicOnLevelLoaded() override;
  void OnMatch3LogicOnWinGame() override;
  void OnPowerUpToggled(Ref<AbstractPowerUp> powerUp);
  bool IsSelectedCharacter() const;

  int _numberOfTimesPowerupActivatedDuringRound = 0;
};

/// Coins received from anywhere, stored at once.
class CollectCoinMissionConfig : public MissionConfig {
  ENGINE_TYPE(CollectCoinMissionConfig, MissionConfig)

 public:
  Shared<Mission> CreateHandler(Json dataStore) override;
  std::string GetTranslationString() const override;
  int GetNumberOfCoinsToCollect() const { return _quantityRequired; }
};

// The one handler here without a per-round field: a transaction goes straight to the stored count.
class CollectCoinMissionConfigHandler : public CappedCountMission {
 public:
  static constexpr char NUMBER_OF_COINS_COLLECTED[] = "numberOfCoinsCollected";

  CollectCoinMissionConfigHandler(Shared<MissionConfig> config, Json dataStore)
      : CappedCountMission(std::move(config), std::move(dataStore), NUMBER_OF_COINS_COLLECTED) {}
  ~CollectCoinMissionConfigHandler() override;

  // Nothing waits between the event and the store, so there is never an unsaved part to report.
  int GetUnsavedProgress() const override { return 0; }

 protected:
  // Coins can arrive outside a level, so this kind must not depend on level events to be active.
  bool FollowsLevels() const override { return false; }
  void Subscribe() override;
  void Unsubscribe() override;
  void OnCoinTransactionExecuted(int coins);
};

}  // namespace quillmoor
