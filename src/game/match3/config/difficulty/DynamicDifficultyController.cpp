/*
 * Adapts play to the player in two separate ways. Within a level, the saved retry attempts shift
 * the board's spawn weights from the default rule towards the easy one. Across levels, a window of
 * wins adds up how the failures compare with the intended number, and the sum then sets a skill
 * tier that adjusts the moves. The current level comes from BlackBoard, the tuning assets from
 * Match3Manager and the counters from the MemoryCard, which InitComponent must fetch first. The
 * text methods choose the spawn rule afresh each time, which also updates spawnRuleName.
 */
#include "game/match3/config/difficulty/DynamicDifficultyController.h"

#include "engine/json/Json.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

constexpr const char* kLevelTrack = "levelNodes";

const Shared<LevelInfo>& CurrentLevel() { return BlackBoard::Instance()->levelInfo(); }
// This and the next helper dereference the manager's pointers directly, so Match3Manager must
// exist and hold both assets before they are called.
const ColorWeightConfig& Weights() { return *Match3Manager::Instance()->colorWeightConfig; }
const PlayerSkillTierConfig& Tiers() { return *Match3Manager::Instance()->playerSkillTierConfig; }

bool IsInRunningGame() { return GameManager::isReady && BlackBoard::IsInstanceValid(); }

Shared<TileSpawnRule> FindBoardRule(BoardSpawnRuleType ruleType) {
  const auto& rules = Match3Manager::Instance()->BoardRenderer()->spawnRules;
  return rules.contains(ruleType) ? rules.at(ruleType) : nullptr;
}

/// The default entries with their weights moved `fraction` of the way to the easy ones.
RuleEntryList BlendWeights(const RuleEntryList& defaults, const RuleEntryList& easy,
                           float fraction) {
  RuleEntryList entries;
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    const int weight = defaults[i]->spawnWeight;
    // Entries are paired by position, not by tile, so both rules must list their tiles in the same
    // order. A default entry beyond the end of the easy list keeps its weight.
    const int easyWeight = i < easy.size() ? easy[i]->spawnWeight : weight;
    defaults[i]->RuleTileType();
    // The entry is copied because the board's rule shares the original, whose weight must stay as
    // it is for the next blend.
    entries.push_back(MakeShared<RuleEntry>(*defaults[i]));
    // The fraction is cut off, not rounded: weight 40, easy weight 15 and fraction 0.5 make 27.5,
    // which becomes 27.
    entries.back()->spawnWeight = TruncateToInt(weight - fraction * (weight - easyWeight));
  }
  return entries;
}

}  // namespace

ENGINE_DESCRIBE(DynamicDifficultyController) {}

void DynamicDifficultyController::InitComponent() { _memoryCard = Service::Get<MemoryCard>(); }

int DynamicDifficultyController::RetryAttempts() const {
  return _memoryCard ? _memoryCard->dynamicDifficultySaveData->GetRetryAttempts() : 0;
}

bool DynamicDifficultyController::IsDynamicDifficultyActive() const {
  const DifficultyConfig* config = Weights().GetDifficultyConfig(CurrentLevel());
  // Exactly MinRetries attempts still leave the level as it is; easing starts with the next one.
  return config && Weights().EasyColorWeightsEnabled && RetryAttempts() > config->MinRetries;
}

Shared<TileSpawnRule> DynamicDifficultyController::GetDynamicDifficultySpawnRule() {
  const auto defaultRule = FindBoardRule(BoardSpawnRuleType::Default);
  if (!defaultRule) {
    Log::Error("Could not find default spawn rule");
    return nullptr;
  }
  // Set before the early returns below, so that each of them leaves the name matching the default
  // rule.
  spawnRuleName = "Default";
  const auto easyRule = FindBoardRule(BoardSpawnRuleType::Easy);
  if (!easyRule || !IsDynamicDifficultyActive()) return defaultRule;
  // The pointer cannot be null here, as IsDynamicDifficultyActive has just found the same entry.
  const DifficultyConfig& config = *Weights().GetDifficultyConfig(CurrentLevel());
  if (config.DifficultyCategory == InternalDifficultyCategory::None) return defaultRule;

  RuleEntryList entries = easyRule->ruleEntries;
  spawnRuleName = "Easy";
  // With MinRetries 3 and MaxRetries 7, attempt 4 gives a fraction of 0.25 and attempt 5 gives
  // 0.5; from attempt 7 on, the easy weights apply in full. The divisor cannot be 0: the attempts
  // already exceed MinRetries, so when both limits are equal this branch is skipped.
  if (RetryAttempts() < config.MaxRetries) {
    const float fraction = static_cast<float>(RetryAttempts() - config.MinRetries) /
                           static_cast<float>(config.MaxRetries - config.MinRetries);
    entries = BlendWeights(defaultRule->ruleEntries, entries, fraction);
    spawnRuleName = "Adjusted";
  }
  // Drops tiles that can no longer spawn, including those whose blended weight was cut down to 0.
  // Only the local list shrinks; the board's rules keep their entries.
  std::erase_if(entries, [](const auto& entry) { return entry->spawnWeight <= 0; });
  return MakeShared<TileSpawnRule>(std::move(entries));
}

bool DynamicDifficultyController::SkillTierEnabledForLevel() const {
  if (!_memoryCard || !CurrentLevel() || CurrentLevel()->excludeFromPlayerSkillTier) return false;
  const int index = BlackBoard::Instance()->levelNumber - 1;
  const int levels = MetaMatch3Bridge::GetNumberOfLevelsForMap(_memoryCard, "Primary");
  // The index counts from 0. With 200 levels and 40 excluded at the end, level 160 (index 159) is
  // the last one that counts.
  return index > Tiers().excludedStartLevels && index < levels - Tiers().excludedEndOfContentLevels;
}

int DynamicDifficultyController::GetSkillTierAdjustment() const {
  if (!Tiers().systemEnabled || !SkillTierEnabledForLevel()) return 0;
  return Tiers().GetMoveAdjustment(CurrentLevel()->internalDifficultyCategory,
                                   _memoryCard->dynamicDifficultySaveData->GetSkillTier());
}

// Must run while the retry attempts still belong to the level just won, with the winning attempt
// already counted.
void DynamicDifficultyController::SaveSkillTierData() {
  if (!SkillTierEnabledForLevel()) return;
  auto& saved = *_memoryCard->dynamicDifficultySaveData;
  const int failures = RetryAttempts() - 1;  // The winning attempt is counted among the attempts.
  saved.IncrementSkillTierLevelsPlayed();
  // A positive sum means fewer failures than intended, so a higher tier stands for a stronger
  // player. With 3 intended fails and a win on attempt 2, there was 1 failure and the sum grows by
  // 2.
  saved.AddSkillTierNetFails(Tiers().GetIntendedFails(CurrentLevel()->internalDifficultyCategory) -
                             failures);
  if (saved.GetSkillTierLevelsPlayed() < Tiers().levelsNeededForSkillTierPlacement) return;

  // The tier is worked out from the sum before the two calls below clear it and open a new window.
  saved.SetSkillTier(Tiers().GetNextSkillTier(saved.GetSkillTier(), saved.GetSkillTierNetFails()));
  saved.ClearSkillTierNetFails();
  saved.ClearSkillTierLevelsPlayed();
}

bool DynamicDifficultyController::WillSkillTierChange() const {
  const auto& saved = *_memoryCard->dynamicDifficultySaveData;
  // Asks for one level less than SaveSkillTierData does, since the current level would complete
  // the window: when 20 are needed, 19 already played are enough.
  if (saved.GetSkillTierLevelsPlayed() < Tiers().levelsNeededForSkillTierPlacement - 1)
    return false;
  const int netFails = Tiers().GetIntendedFails(CurrentLevel()->internalDifficultyCategory) +
                       saved.GetSkillTierNetFails() - RetryAttempts();
  return netFails > Tiers().sameTierMax || netFails < Tiers().sameTierMin;
}

void DynamicDifficultyController::AddLevelRetryAndCheckTimeSpanCounter() {
  if (!IsInRunningGame()) return;
  // Without a current map there is no slot to count the retry in, but the countdown of easy games
  // and the save below still take place.
  if (const std::string map = _memoryCard->user->GetCurrentMap(); !map.empty()) {
    _memoryCard->planetProgression->UpdateLevelRetryCounter(
        map, kLevelTrack, BlackBoard::Instance()->levelNumber - 1);
  }
  _memoryCard->user->UpdateEasyRemainingGamesByTimeSpanCounter();
  GameManager::Instance()->SaveGame();
}

// Has to run before UpdateLastTimePlayed, because it judges the player's absence by the time that
// call replaces.
void DynamicDifficultyController::SetDifficultyConfiguration() {
  const auto configuration = Service::Get<LegacyConfiguration>();
  if (!configuration || !configuration->settings.dynamicDifficultyEnabled) return;
  // Held by reference, so that the severity is calculated on the service's own settings and not on
  // a copy.
  auto& absence = configuration->settings.globalTimeSpanConfiguration;
  DynamicDifficultyConfigurationByGamesRemaining easyGames(
      0, absence.maxSeverity, absence.affectedGames, absence.maxSeverity);
  const DateTime lastPlayed = _memoryCard->user->GetLastTimePlayed();
  if (absence.IsInRange(lastPlayed)) {
    _memoryCard->user->SetEasyRemainingGamesByTimeSpan(absence.affectedGames);
  }
  absence.CalculateSeverity(lastPlayed);
  // Read after the possible reset above, so that games granted just now already count.
  easyGames.CalculateSeverity(_memoryCard->user->GetEasyRemainingGamesByTimeSpan());
}

void DynamicDifficultyController::UpdateLastTimePlayed() {
  _memoryCard->user->UpdateLastTimePlayed();
  GameManager::Instance()->SaveGame();
}

void DynamicDifficultyController::IncrementDynamicDifficultyAttempts() {
  _memoryCard->dynamicDifficultySaveData->IncrementRetryAttempts();
  GameManager::Instance()->SaveGame();
}

// Reads the counter kept for each level in the planet progression, which is separate from the
// RetryAttempts that drive the easing. A level without a slot gives 0.
int DynamicDifficultyController::GetLevelRetries() const {
  if (!IsInRunningGame()) return 0;
  const auto slot = _memoryCard->planetProgression->GetLevelInfo(
      _memoryCard->user->GetCurrentMap(), kLevelTrack, BlackBoard::Instance()->levelNumber - 1);
  return slot ? slot->retries : 0;
}

std::string DynamicDifficultyController::ColorNumberToString(int color) {
  constexpr std::array kNames{"Red", "Green", "Cyan", "Yellow", "Orange", "Pink", "Blue"};
  // Colours count from 1: 1 is "Red", 7 is "Blue", while 0 or 8 gives "ColorNotFound" with the
  // number.
  if (color >= 1 && color <= std::ssize(kNames)) return kNames[color - 1];
  return fmt::format("ColorNotFound {0}", color);
}

std::string DynamicDifficultyController::RuleEntryToTileName(const Shared<RuleEntry>& entry) {
  const int tileType = entry->RuleTileType();
  if (tileType == TileTypeAsset::PINECONE_TILE_TYPE) return "Pinecone";
  if (tileType == TileTypeAsset::SUPER_CHARGER) return "SuperCharger";
  if (tileType == TileTypeAsset::NORMAL) return ColorNumberToString(entry->color);

  // The class of the tile to spawn names the entry if there is one; otherwise the type asset does.
  const std::string name = entry->tileToSpawn ? entry->tileToSpawn->GetType().Name()
                                              : TileTypeAsset::Current()->GetNameByIndex(tileType);
  const bool isBroken = tileType == TileTypeAsset::BROKEN_TILE_TILE_TYPE;
  return isBroken ? name + "_" + ColorNumberToString(entry->color) : name;
}

std::string DynamicDifficultyController::GetZuraColorWeights() {
  const auto rule = GetDynamicDifficultySpawnRule();
  const float total = static_cast<float>(rule->CalculateTotalWeights());
  Json weights = Json::Object();
  for (const auto& entry : rule->ruleEntries) {
    const std::string key = strings::ToLower(entry->RuleTileType() != 0
                                                 ? RuleEntryToTileName(entry)
                                                 : ColorsAsset::Current()->GetName(entry->color));
    // When two entries share a key, the first keeps its place. Shares are printed without
    // decimals: a weight of 30 in a total of 120 gives "25".
    if (!weights.Contains(key))
      weights.Set(key, Format("{0:F0}", 100 / total * entry->spawnWeight));
  }
  return weights.Dump();
}

std::string DynamicDifficultyController::GetSpawnWeightsAsString() {
  // Must come before the text is built, because choosing the rule sets the spawnRuleName used in
  // the next line.
  const auto rule = GetDynamicDifficultySpawnRule();
  std::string text = "Color Weights " + spawnRuleName + ": ";
  for (const auto& entry : rule->ruleEntries) {
    text += fmt::format("{0} {1}  ", RuleEntryToTileName(entry), entry->spawnWeight);
  }
  return text;
}

std::string DynamicDifficultyController::GetSkillTierAsString() const {
  const int tier = _memoryCard->dynamicDifficultySaveData->GetSkillTier();
  // Saved tiers count from 0 but are shown from 1, so a saved 0 reads "1".
  return tier < 0 ? "Uninitialized" : std::to_string(tier + 1);
}

}  // namespace quillmoor
