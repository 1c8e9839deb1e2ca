/*
 * Defines the mission kinds that count things, each as a configuration that picks its text and
 * makes its handler. Most share one handler, driven by a LevelCountRule that says whether
 * destroyed tiles, finished destroy effects or carpeted pieces count. That handler gathers a count
 * during the level and adds it to the stored progress only when the level's progress is saved
 * after a win. The character kind keeps a round count too but adds it at the win itself, and the
 * coin kind adds each transaction at once.
 */
#include "game/events/missions/kinds/CountingMissions.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "game/economy/rewards/processors/CoinTransactionProcessor.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/snow/SnowTile.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/specials/pieces/ColorBombTile.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerPieceMissionConfig) {}
ENGINE_DESCRIBE(ClearNumberOfSnowTilesMissionConfig) {}
ENGINE_DESCRIBE(ClearNumberOfSpecificCrystalMissionConfig) {
  ENGINE_FIELDS(crystal, clearAllInSingleSession);
}
ENGINE_DESCRIBE(SpreadCarpetAcrossNumberOfPiecesMissionConfig) {}
ENGINE_DESCRIBE(ActivateCharacterPowerupNumberOfTimesMissionConfig) { ENGINE_FIELDS(character); }
ENGINE_DESCRIBE(CollectCoinMissionConfig) {}

// The per-level handler.

void CappedCountMission::SetCurrentProgress(int delta) {
  // The cap matters because IsComplete tests for equality: at 8 of 10, a delta of 5 stores min(13,
  // 10) = 10 and completes the mission, where 13 would never count as complete.
  Store(_countKey, std::min(GetCurrentProgress() + delta, GetTotalProgress()));
  // Called after the store, so listeners that read the progress see the new value. The base uses
  // only the sign of the delta, so the uncapped amount does no harm.
  Mission::SetCurrentProgress(delta);
}

void CappedCountMission::ResetMission() {
  // The base clears only the display data; the count has to be set back separately.
  Mission::ResetMission();
  Store(_countKey, 0);
}

ActivatePowerupMissionConfigHandler::ActivatePowerupMissionConfigHandler(
    Shared<MissionConfig> config, Json dataStore, LevelCountRule rule)
    : CappedCountMission(std::move(config), std::move(dataStore), rule.storeKey),
      _rule(std::move(rule)) {}

ActivatePowerupMissionConfigHandler::~ActivatePowerupMissionConfigHandler() {
  // The events are static and outlive the handler. The base destructor cannot do this through
  // Unsubscribe, because by then virtual calls no longer reach this class.
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, DestroyEffect::OnDestroyEffectFinished,
            CarpetController::OnMatch3BoardPieceCarpetedEvent);
}

void ActivatePowerupMissionConfigHandler::Subscribe() {
  // Each source is hooked only if the rule asks for it, and a rule may ask for more than one. All
  // of them feed the same count.
  if (_rule.countsTile)
    Match3TurnDirector::OnAnyTileDestroyed.Add(
        this, &ActivatePowerupMissionConfigHandler::OnAnyTileDestroyed);
  if (!_rule.effectName.empty())
    DestroyEffect::OnDestroyEffectFinished.Add(
        this, &ActivatePowerupMissionConfigHandler::OnDestroyEffectFinished);
  if (_rule.countsCarpet)
    CarpetController::OnMatch3BoardPieceCarpetedEvent.Add(
        this, &ActivatePowerupMissionConfigHandler::OnBoardPieceCarpeted);
}

void ActivatePowerupMissionConfigHandler::Unsubscribe() {
  // Removes all three without consulting the rule, so it relies on Remove accepting a handler that
  // was not added.
  Match3TurnDirector::OnAnyTileDestroyed.Remove(
      this, &ActivatePowerupMissionConfigHandler::OnAnyTileDestroyed);
  DestroyEffect::OnDestroyEffectFinished.Remove(
      this, &ActivatePowerupMissionConfigHandler::OnDestroyEffectFinished);
  CarpetController::OnMatch3BoardPieceCarpetedEvent.Remove(
      this, &ActivatePowerupMissionConfigHandler::OnBoardPieceCarpeted);
}

void ActivatePowerupMissionConfigHandler::OnMatch3LogicOnLevelLoaded() {
  Mission::OnMatch3LogicOnLevelLoaded();
  // A level left without a save may have counted something; starting from zero keeps that out of
  // the next one.
  _currentCountThisRound = 0;
}

void ActivatePowerupMissionConfigHandler::OnAnyTileDestroyed(Ref<AbstractTile> tile) {
  // The test also receives the configuration, because some rules depend on its fields, such as the
  // crystal colour.
  if (tile && _rule.countsTile && _config && _rule.countsTile(tile, *_config))
    ++_currentCountThisRound;
}

void ActivatePowerupMissionConfigHandler::OnDestroyEffectFinished(Ref<DestroyEffect> effect) {
  // The name may stand anywhere in the effect's name, so extra text around it does not matter. The
  // rules therefore need the full ZRDestroyEffect_ prefix: a bare BombBomb would also match
  // ZRDestroyEffect_ColorBombBomb. An empty name would match every effect, but Subscribe does not
  // hook the event for one.
  if (effect && effect->Name().find(_rule.effectName) != std::string::npos)
    ++_currentCountThisRound;
}

void ActivatePowerupMissionConfigHandler::OnBoardPieceCarpeted(Ref<Match3BoardPiece>) {
  ++_currentCountThisRound;
}

// Moves the level's count into the stored progress, provided the level was won and the mission is
// still open. With a total of 20, an ordinary rule adds a count of 19 as it is; a wholeInOneLevel
// rule adds nothing for 19 and the full 20 once the count reaches 20 or more, so such a mission
// has no partial progress.
void ActivatePowerupMissionConfigHandler::OnMatch3LogicGameProgressSaved() {
  if (!IsComplete() && _hasPlayerWonRound) {
    if (!_rule.wholeInOneLevel)
      SetCurrentProgress(_currentCountThisRound);
    else if (_currentCountThisRound >= GetTotalProgress())
      SetCurrentProgress(GetTotalProgress());
  }
  // Cleared whether or not it was used, so a lost level's count is dropped and a second save adds
  // nothing.
  _currentCountThisRound = 0;
  // Comes last because the base clears _hasPlayerWonRound, which the test above still needs.
  Mission::OnMatch3LogicGameProgressSaved();
}

// The power pieces and their combinations.

Shared<Mission> PowerPieceMissionConfig::CreateHandler(Json dataStore) {
  // The handler shares this very configuration instead of a copy, which is what lets
  // MissionService find the mission again by its configuration object.
  return MakeShared<ActivatePowerupMissionConfigHandler>(SharedFrom(this).As<MissionConfig>(),
                                                         std::move(dataStore), Rule());
}

std::string PowerPieceMissionConfig::GetTranslationString() const {
  const std::string key = TextKey();
  // An amount of 1 takes the key with _singular added and 2 takes the plain key. Zero also takes
  // the singular here, unlike the crystal and character kinds, which test for exactly 1.
  return DescribeWith(key, key + "_singular", _quantityRequired <= 1);
}

namespace {

template <class Tile>
bool IsA(const Ref<AbstractTile>& tile, const MissionConfig&) {
  return tile.Is<Tile>();
}

// With no effect given, the name stays empty and only destroyed tiles are counted.
LevelCountRule Tiles(bool (*test)(const Ref<AbstractTile>&, const MissionConfig&),
                     std::string effect = {}) {
  LevelCountRule rule;
  rule.countsTile = test;
  rule.effectName = std::move(effect);
  return rule;
}

// Leaves the tile test unset, so Subscribe does not hook tile destruction and only the finished
// effect counts.
LevelCountRule Effect(std::string effect) {
  LevelCountRule rule;
  rule.effectName = std::move(effect);
  return rule;
}

}  // namespace

// Writes the reflection entry, Rule and TextKey of one kind. The class itself must already declare
// both methods, since these are out-of-class definitions.
#define QUILLMOOR_POWER_PIECE_MISSION(Name, RuleExpression, Key) \
  ENGINE_DESCRIBE(Name) {}                                       \
  LevelCountRule Name::Rule() const { return RuleExpression; }   \
  std::string Name::TextKey() const { return Key; }

// In this list, Tiles counts single pieces destroyed and Effect counts combinations whose effect
// has finished. The butterflies entry uses both, so the effect of two butterflies adds one beside
// any CrystalBombTile reported as destroyed, while the butterfly-with-butterfly kind counts that
// effect alone.
QUILLMOOR_POWER_PIECE_MISSION(ActivateNumberOfBombMissionConfig, Tiles(&IsA<BombTile>),
                              "mission_activate_crystal_blast")
QUILLMOOR_POWER_PIECE_MISSION(ActivateNumberOfButterfliesMissionConfig,
                              Tiles(&IsA<CrystalBombTile>,
                                    "ZRDestroyEffect_CrystalBombCrystalBomb"),
                              "mission_activate_ice_butterflies")
QUILLMOOR_POWER_PIECE_MISSION(ActivateNumberOfColorBombMissionConfig, Tiles(&IsA<ColorBombTile>),
                              "mission_activate_rainbow_snowflake")
QUILLMOOR_POWER_PIECE_MISSION(ActivateRowDestroyMissionConfig, Tiles(&IsA<DirectionalDestroyTile>),
                              "mission_activate_line_clear")
QUILLMOOR_POWER_PIECE_MISSION(CombineBombAndBombNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_BombBomb"),
                              "mission_activate_two_crystal_blast")
QUILLMOOR_POWER_PIECE_MISSION(CombineBombAndRainbowSnowflakeNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_ColorBombBomb"),
                              "mission_combine_crystal_blast_rainbow_snowflake")
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyAndBombNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_CrystalBombBomb"),
                              "mission_combine_ice_butterfly_crystal_bomb")
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyAndLineClearNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_CrystalBombDirectional"),
                              "mission_combine_ice_butterfly_line_clear")
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyAndRainbowSnowflakeNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_ColorBombCrystalBomb"),
                              "mission_combine_ice_butterfly_rainbow_snowflake")
QUILLMOOR_POWER_PIECE_MISSION(CombineButterflyWithButterflyNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_CrystalBombCrystalBomb"),
                              "mission_activate_two_ice_butterflys")
QUILLMOOR_POWER_PIECE_MISSION(CombineLineClearAndBombNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_CrossTripleDirectional"),
                              "mission_combine_line_clear_crystal_bomb")
QUILLMOOR_POWER_PIECE_MISSION(CombineLineClearAndLineClearNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_CrossDirectional"),
                              "mission_activate_two_line_clear")
QUILLMOOR_POWER_PIECE_MISSION(CombineLineClearAndRainbowSnowflakeNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_ColorBombDirectional"),
                              "mission_combine_line_clear_rainbow_snowflake")
QUILLMOOR_POWER_PIECE_MISSION(CombineRainbowSnowflakeAndRainbowSnowflakeNumberOfTimesMissionConfig,
                              Effect("ZRDestroyEffect_ColorBombColorBomb"),
                              "mission_activate_two_rainbow_snowflakes")

#undef QUILLMOOR_POWER_PIECE_MISSION

// Snow, colours and carpet.

Shared<Mission> ClearNumberOfSnowTilesMissionConfig::CreateHandler(Json dataStore) {
  LevelCountRule rule = Tiles(&IsA<SnowTile>);
  // Progress is saved under this name, so renaming it would leave counts in existing saves behind.
  rule.storeKey = NUMBER_OF_SNOWTILES_TO_CLEAR;
  return MakeShared<ActivatePowerupMissionConfigHandler>(SharedFrom(this).As<MissionConfig>(),
                                                         std::move(dataStore), std::move(rule));
}

std::string ClearNumberOfSnowTilesMissionConfig::GetTranslationString() const {
  // The same key is passed twice because this text has no singular form.
  return DescribeWith("mission_clear_snow", "mission_clear_snow", false);
}

namespace {

bool IsOfCrystal(const Ref<AbstractTile>& tile, const MissionConfig& config) {
  // The cast is unchecked, so this test may only serve rules made by
  // ClearNumberOfSpecificCrystalMissionConfig, which passes itself as the configuration. The tile
  // needs no null check, because OnAnyTileDestroyed makes one before calling.
  const auto& crystal = static_cast<const ClearNumberOfSpecificCrystalMissionConfig&>(config);
  // Checks canHaveColor first, so a tile that takes no colour is not counted for whatever its
  // tileColor happens to hold.
  return tile->canHaveColor && tile->tileColor == int(crystal.crystal);
}

}  // namespace

Shared<Mission> ClearNumberOfSpecificCrystalMissionConfig::CreateHandler(Json dataStore) {
  LevelCountRule rule = Tiles(&IsOfCrystal);
  rule.storeKey = NUMBER_OF_CRYSTALS_TO_CLEAR;
  // Chooses between adding up over several levels and needing the whole amount in a single one.
  rule.wholeInOneLevel = clearAllInSingleSession;
  return MakeShared<ActivatePowerupMissionConfigHandler>(SharedFrom(this).As<MissionConfig>(),
                                                         std::move(dataStore), std::move(rule));
}

std::string ClearNumberOfSpecificCrystalMissionConfig::GetTranslationString() const {
  static constexpr const char* kColours[] = {"red",    "green",  "light_blue", "yellow",
                                             "orange", "purple", "blue"};
  // The colours start at 1 in the enum, so the table must keep the enum's order. A value of 3
  // gives index 2 and the key mission_clear_light_blue_crystals; 0 gives -1 and an empty
  // description.
  const int index = int(crystal) - 1;
  if (index < 0 || index >= 7) return {};
  const std::string key = std::string("mission_clear_") + kColours[index] + "_crystals";
  // The single-level text is one key for every amount, so an amount of 1 has no form of its own
  // here.
  if (clearAllInSingleSession) {
    const std::string single = key + "_in_single_level";
    return DescribeWith(single, single, false);
  }
  return DescribeWith(key, key + "_singular", _quantityRequired == 1);
}

Shared<Mission> SpreadCarpetAcrossNumberOfPiecesMissionConfig::CreateHandler(Json dataStore) {
  // With neither a tile test nor an effect name, the carpet event is the only source hooked, and
  // each piece it reports adds one. The rule's default store key is kept.
  LevelCountRule rule;
  rule.countsCarpet = true;
  return MakeShared<ActivatePowerupMissionConfigHandler>(SharedFrom(this).As<MissionConfig>(),
                                                         std::move(dataStore), std::move(rule));
}

std::string SpreadCarpetAcrossNumberOfPiecesMissionConfig::GetTranslationString() const {
  return DescribeWith("mission_spread_magic_frost", "mission_spread_magic_frost", false);
}

// The character's power-up.

Shared<Mission> ActivateCharacterPowerupNumberOfTimesMissionConfig::CreateHandler(Json dataStore) {
  return MakeShared<ActivateCharacterPowerupNumberOfTimesMissionConfigHandler>(
      SharedFrom(this).As<MissionConfig>(), std::move(dataStore));
}

std::string ActivateCharacterPowerupNumberOfTimesMissionConfig::GetTranslationString() const {
  std::string key;
  switch (character) {
    case Character::Any:
      key = "mission_activate_character_special_power";
      break;
    case Character::Ulvetta:
      key = "mission_activate_character_ulvetta_special_power";
      break;
    case Character::Orlith:
      key = "mission_activate_character_orlith_special_power";
      break;
    case Character::Tumbo:
      key = "mission_activate_character_tumbo_special_power";
      break;
    // A character without a text of its own gets an empty description, though its handler can
    // still count. A new one needs a case here.
    default:
      return {};
  }
  return DescribeWith(key, key + "_singular", _quantityRequired == 1);
}

/// Whether the selected character is the one named: by its display name or, as the shipped cast
/// carry their own names, by the kind of character it is.
bool IsSelectedCharacterNamed(const std::string& memberName) {
  const Ref<CharacterSystem> system = CharacterSystem::Current();
  const auto selected = system ? system->selectedCharacter : nullptr;
  // An empty name is refused, as it would otherwise match a character whose displayName is empty.
  if (!selected || memberName.empty()) return false;
  return selected->displayName == memberName || EnumName(selected->characterType) == memberName;
}

ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::
    ~ActivateCharacterPowerupNumberOfTimesMissionConfigHandler() {
  CharacterPowerUp::OnCharacterPowerUpToggled.RemoveAll(this);
}

void ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::Subscribe() {
  CharacterPowerUp::OnCharacterPowerUpToggled.Add(
      this, &ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::OnPowerUpToggled);
}

void ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::Unsubscribe() {
  CharacterPowerUp::OnCharacterPowerUpToggled.Remove(
      this, &ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::OnPowerUpToggled);
}

void ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::OnMatch3LogicOnLevelLoaded() {
  Mission::OnMatch3LogicOnLevelLoaded();
  _numberOfTimesPowerupActivatedDuringRound = 0;
}

bool ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::IsSelectedCharacter() const {
  const auto config = _config.As<ActivateCharacterPowerupNumberOfTimesMissionConfig>();
  // A configuration of another type counts nothing.
  if (!config) return false;
  using Character = ActivateCharacterPowerupNumberOfTimesMissionConfig::Character;
  // Any is tested first, so it matches without a selected character or even a CharacterSystem.
  return config->character == Character::Any ||
         IsSelectedCharacterNamed(EnumName(config->character));
}

void ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::OnPowerUpToggled(
    Ref<AbstractPowerUp>) {
  // The selection is checked at the moment of the toggle, so activations under another character
  // stay out of the count.
  if (IsSelectedCharacter()) ++_numberOfTimesPowerupActivatedDuringRound;
}

void ActivateCharacterPowerupNumberOfTimesMissionConfigHandler::OnMatch3LogicOnWinGame() {
  Mission::OnMatch3LogicOnWinGame();
  // This kind adds its count at the win and does not wait for the save. The character is checked
  // again here, so the count is dropped if the selection no longer matches.
  if (!IsComplete() && IsSelectedCharacter())
    SetCurrentProgress(_numberOfTimesPowerupActivatedDuringRound);
  // Set back at once, so a repeated win event in the same level has nothing left to add.
  _numberOfTimesPowerupActivatedDuringRound = 0;
}

// Coins.

Shared<Mission> CollectCoinMissionConfig::CreateHandler(Json dataStore) {
  return MakeShared<CollectCoinMissionConfigHandler>(SharedFrom(this).As<MissionConfig>(),
                                                     std::move(dataStore));
}

std::string CollectCoinMissionConfig::GetTranslationString() const {
  return DescribeWith("mission_collect_coins", "mission_collect_coins", false);
}

CollectCoinMissionConfigHandler::~CollectCoinMissionConfigHandler() {
  CoinTransactionProcessor::OnCoinTransactionExecuted.RemoveAll(this);
}

void CollectCoinMissionConfigHandler::Subscribe() {
  CoinTransactionProcessor::OnCoinTransactionExecuted.Add(
      this, &CollectCoinMissionConfigHandler::OnCoinTransactionExecuted);
}

void CollectCoinMissionConfigHandler::Unsubscribe() {
  CoinTransactionProcessor::OnCoinTransactionExecuted.Remove(
      this, &CollectCoinMissionConfigHandler::OnCoinTransactionExecuted);
}

void CollectCoinMissionConfigHandler::OnCoinTransactionExecuted(int coins) {
  // The amount goes straight into the progress with no count per level, so it depends on neither a
  // win nor a save. Once the mission is complete, further transactions leave it alone.
  if (!IsComplete()) SetCurrentProgress(coins);
}

}  // namespace quillmoor
