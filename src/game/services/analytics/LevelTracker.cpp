/*
 * Gathers statistics about one round of a match-3 level and sends them as a single round-end
 * event. Start subscribes to the game's static events, whose handlers raise counters while the
 * round runs; HandleOnStartGame fixes the starting moves, level and start time. A win, a final
 * loss, a quit or the closing of the app leads to CallRoundEndZuraEvent, which works out moves and
 * duration, has RoundCustomData turn the counters into named entries, and passes it all to
 * ZuraService. OnDestroy undoes the subscriptions.
 */
#include "game/services/analytics/LevelTracker.h"

#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/TriggerTilesSpawner.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/level/NivoraMatch3QuitPopup.h"

namespace quillmoor {

namespace event = qv::analytics::event;

ENGINE_DESCRIBE(LevelTracker) {}
ENGINE_DESCRIBE(SceneLoadingTracker) {}

// Removes its own scene object on waking, so the component does no tracking of its own.
void SceneLoadingTracker::Awake() { Destroy(sceneObject); }

namespace {

// Both line directions share one name, so a horizontal tile combined with a vertical one is
// counted as lineclear_lineclear. A kind without a name is written as its number.
std::string CombinationName(int kind) {
  switch (kind) {
    case TileTypeAsset::BOMB:
      return "bomb";
    case TileTypeAsset::COLORBOMB:
      return "rainbow";
    case TileTypeAsset::DIRECTIONAL_HOR:
    case TileTypeAsset::DIRECTIONAL_VER:
      return "lineclear";
    case TileTypeAsset::CRYSTALBOMB:
      return "butterfly";
    default:
      return std::to_string(kind);
  }
}

/// A compact JSON object of names to numbers already written out.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& entries) {
  // Names are quoted and escaped by Json, but values go in as they are, so they must already be
  // valid JSON. A length above 1 means an entry follows the brace, which places the commas: a with
  // 1 and b with 2 give {"a":1,"b":2}, and an empty list gives {}.
  std::string text = "{";
  for (const auto& [name, value] : entries) {
    if (text.size() > 1) text += ',';
    text += Json(name).Dump() + ':' + value;
  }
  return text + '}';
}

std::string Fixed2(double value) {
  return engine::FormatValue(value, "0.00", engine::Culture::Current());
}

}  // namespace

void LevelTracker::Start() {
  if (GameManager::IsInstanceValid()) {
    const auto colors = GameManager::Instance()->colorTypes;
    // One counter per colour, so that a tile's colour serves directly as the index. With no colour
    // asset the list is empty and the range check in HandleTileDestroyed passes over each tile.
    _tileColorCleared.assign(colors ? colors->colors.size() : 0, 0);
    _tileTypeAsset = GameManager::Instance()->tileTypeAsset;
  }
  // Every subscription from here on needs its counterpart in OnDestroy.
  _triggerTileCombinations.clear();
  Application::OnQuitting.Add(this, &LevelTracker::HandleAppQuitting);
  Match3Logic::OnWinGame.Add(this, &LevelTracker::HandleOnWinGame);
  Match3Logic::OnStartGame.Add(this, &LevelTracker::HandleOnStartGame);
  NivoraExtenderScreen::ExtenderCloseButtonPressed.Add(this, &LevelTracker::HandleExtenderClosed);
  NivoraMatch3QuitPopup::QuitButtonClicked.Add(this, &LevelTracker::HandleQuit);
  MatchesFinder::OnBoardMatchesFound.Add(this, &LevelTracker::HandleMatchesFound);
  BoardShuffleController::OnBoardShuffleFinished.Add(this, &LevelTracker::HandleShuffleFinished);
  TriggerTile::OnTriggerTilesCombined.Add(this, &LevelTracker::HandleTriggerTilesCombined);
  TriggerTilesSpawner::OnTriggerTileCreation.Add(this, &LevelTracker::HandleTriggerTileCreated);
  CharacterPowerUp::OnCharacterPowerUpToggled.Add(this, &LevelTracker::HandlePowerUpToggled);
  AbstractTile::OnTileGameObjectDestroyed.Add(this, &LevelTracker::HandleTileDestroyed);
  AbstractTile::OnTileGameObjectInit.Add(this, &LevelTracker::HandleTileInitialised);
}

void LevelTracker::OnDestroy() {
  // These events are static and outlive the component, so a handler left behind would be called on
  // a destroyed tracker. The list has to match the one in Start.
  RemoveAll(this, Application::OnQuitting, Match3Logic::OnWinGame, Match3Logic::OnStartGame,
            NivoraExtenderScreen::ExtenderCloseButtonPressed,
            NivoraMatch3QuitPopup::QuitButtonClicked, MatchesFinder::OnBoardMatchesFound,
            BoardShuffleController::OnBoardShuffleFinished, TriggerTile::OnTriggerTilesCombined,
            TriggerTilesSpawner::OnTriggerTileCreation, CharacterPowerUp::OnCharacterPowerUpToggled,
            AbstractTile::OnTileGameObjectDestroyed, AbstractTile::OnTileGameObjectInit);
}

void LevelTracker::Update() {
  // Counts frames only from the start of the round, the same moment the duration is measured from,
  // so that dividing the two gives an average frame rate.
  if (_roundStarted) ++_totalRoundFrames;
}

void LevelTracker::OnApplicationPause(bool paused) {
  // Counts only the move into the background; the return arrives with paused false and is ignored.
  if (paused) ++_appBackgroundedCount;
}

Ref<DynamicDifficultyController> LevelTracker::RoundsDifficulty() const {
  // Before its round begins the level has not set up its difficulty, which then has nothing to say.
  if (!_roundStarted || !GameManager::IsInstanceValid()) return nullptr;
  return GameManager::Instance()->dynamicDifficultyController;
}

void LevelTracker::HandleAppQuitting() {
  // Before the components' own quit hooks, after which the level's singletons answer no more.
  if (Match3Manager::IsInstanceValid()) CallRoundEndZuraEvent(event::ResultType::Close);
}

void LevelTracker::HandleOnWinGame() {
  if (Match3Manager::IsInstanceValid()) {
    if (const auto lose = Match3Manager::Instance()->LoseCondition())
      _numberOfUnitsUntilLoseCondition = lose->NumberOfUnitsUntilLoseCondition();
  }
  // Set before the report, because RoundCustomData reads it to decide whether a change of skill
  // tier can be reported.
  _levelWin = true;
  CallRoundEndZuraEvent(event::ResultType::Win);
}

void LevelTracker::HandleOnStartGame(int) {
  // A missing inventory or boost entry counts as zero extra moves.
  const auto inventory = Service::Get<InventoryService>();
  const auto extra = inventory ? inventory->GetBoostQuantity("ExtraMoves") : nullptr;
  _extraMoves = extra ? extra->boostCount : 0;
  const auto lose =
      Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->LoseCondition() : nullptr;
  // The level's own allowance plus the boost: 25 moves with 3 extra give 28. Without a lose
  // condition only the extra moves remain.
  _startingMoves = (lose ? lose->OriginalNumberOfUnitsUntilLoseCondition() : 0) + _extraMoves;
  if (BlackBoard::IsInstanceValid()) {
    const auto board = BlackBoard::Instance();
    if (board->selectedLevelCharacterInfo)
      _characterID = board->selectedLevelCharacterInfo->displayName;
    if (board->levelNodeInfo) _levelNumber = board->levelNumber;
    // Raised at the start, so the total sent when the round ends already includes this round.
    ++board->TotalLevelAttempts;
  }
  _roundStartTime = DateTime::UtcNow();
  // Drops matches recorded before the round began; _matchesFound is worked out again from the size
  // of this set at the next find.
  _matchUIDs.clear();
  _roundStarted = true;
}

void LevelTracker::HandleExtenderClosed(bool wasFinal) {
  // Closing an extender offer that is not the final one does not end the round, so nothing is
  // reported yet.
  if (!wasFinal) return;
  _levelWin = false;
  CallRoundEndZuraEvent(event::ResultType::Lose);
}

void LevelTracker::HandleQuit() { CallRoundEndZuraEvent(event::ResultType::Quit); }

void LevelTracker::HandleMatchesFound(Ref<MatchesFinder> finder) {
  for (const Shared<Match>& match : finder->lastFoundAllMatchesCollection) {
    // Collecting identifiers instead of adding up finds keeps a match seen in several passes from
    // counting twice: 4 and 5 followed by 5 and 6 make three matches.
    if (match && match->ValidMatch()) _matchUIDs.insert(match->GetUID());
  }
  _matchesFound = std::ssize(_matchUIDs);
}

void LevelTracker::HandleShuffleFinished() { ++_boardShufflesCount; }

bool LevelTracker::IsTrigger(int kind) const {
  // The kind is used as an index below, so it is checked against both ends first. Without the
  // asset no kind counts as a trigger, and no combinations are recorded.
  if (!_tileTypeAsset || kind < 0 || kind >= std::ssize(_tileTypeAsset->tileNames)) return false;
  return _tileTypeAsset->tileNames[kind].family == TileTypeAsset::FAMILY_TRIGGER;
}

void LevelTracker::HandleTriggerTilesCombined(int kindA, int kindB) {
  if (!IsTrigger(kindA) || !IsTrigger(kindB)) return;
  // Ordering the two kinds gives one key for a pair, whichever tile was moved onto the other. The
  // references minmax returns stay valid because both parameters live until the function ends.
  const auto [low, high] = std::minmax(kindA, kindB);
  ++_triggerTileCombinations[CombinationName(low) + "_" + CombinationName(high)];
}

void LevelTracker::HandleTriggerTileCreated(Ref<AbstractTile>, bool madeByPlayer) {
  // Specials the player made directly are left out, so this count holds only those that arose
  // otherwise.
  if (!madeByPlayer) ++_cascadingSpecialsCount;
}

void LevelTracker::HandlePowerUpToggled(Ref<AbstractPowerUp>) { ++_characterPowerFired; }

// Gives the created and destroyed handlers one shared mapping from kind to counter. The pointer
// refers to a member of this tracker, and null means the kind is not counted, so callers must test
// it before use.
int* LevelTracker::SpecialCounter(int kind, bool fired) {
  switch (kind) {
    case TileTypeAsset::BOMB:
      return fired ? &_diamondBombFired : &_diamondBombSpawned;
    case TileTypeAsset::COLORBOMB:
      return fired ? &_rainbowStarFired : &_rainbowStarSpawned;
    case TileTypeAsset::DIRECTIONAL_HOR:
    case TileTypeAsset::DIRECTIONAL_VER:
      return fired ? &_lineClearFired : &_lineClearSpawned;
    case TileTypeAsset::CRYSTALBOMB:
      return fired ? &_butterflyFired : &_butterflySpawned;
    default:
      return nullptr;
  }
}

void LevelTracker::HandleTileDestroyed(Ref<AbstractTile> tile) {
  // Normal tiles are counted by colour and the others by kind as fired. A colour outside the list
  // is ignored, which also keeps the index in range.
  if (tile->tileType == TileTypeAsset::NORMAL) {
    if (tile->tileColor >= 0 && tile->tileColor < std::ssize(_tileColorCleared))
      ++_tileColorCleared[tile->tileColor];
  } else if (int* counter = SpecialCounter(tile->tileType, true)) {
    ++*counter;
  }
}

void LevelTracker::HandleTileInitialised(Ref<AbstractTile> tile) {
  if (int* counter = SpecialCounter(tile->tileType, false)) ++*counter;
}

// Builds the named entries of the round-end event from the counters and the level's singletons. A
// missing singleton gives a zero, an empty value or "off", or leaves its entry out. The call is
// not a pure read: it clears the board's preLevelAdBoostUsed, so a second call for the same round
// can give a different result.
std::vector<std::pair<std::string, std::string>> LevelTracker::RoundCustomData(
    int attemptAtLevel, double durationSeconds) {
  std::vector<std::pair<std::string, std::string>> custom;
  const auto add = [&](std::string key, const auto& value) {
    AddCustom(custom, std::move(key), value);
  };
  const Ref<BlackBoard> board = BlackBoard::IsInstanceValid() ? BlackBoard::Instance() : nullptr;
  const Shared<LevelInfo> level = board ? board->levelInfo() : nullptr;
  const Ref<Match3Manager> manager = Match3Manager::Current();
  const Ref<DynamicDifficultyController> difficulty = RoundsDifficulty();

  if (level && !level->recommendedLevelCharacterName.empty())
    add("recommended_character", engine::strings::ToLower(level->recommendedLevelCharacterName));
  add("character_selected", _characterID);
  add("character_pu_fired", _characterPowerFired);
  std::vector<std::pair<std::string, std::string>> combinations;
  for (const auto& [name, count] : _triggerTileCombinations)
    combinations.emplace_back(name, std::to_string(count));
  add("combinations", JsonObject(combinations));
  add("shuffles", _boardShufflesCount);
  add("match_3", _matchesFound);
  // The match shapes are reported through the specials they produce: this entry and the three
  // after it read the spawn counters, not the matches themselves.
  add("match_4", _lineClearSpawned);
  add("match_square", _butterflySpawned);
  add("match_lt", _diamondBombSpawned);
  add("match_5", _rainbowStarSpawned);
  add("cascade_specials_made", _cascadingSpecialsCount);
  std::vector<std::pair<std::string, std::string>> goals;
  if (const auto wins = manager ? manager->WinConditions() : nullptr) {
    // A condition can hold several goals, and all of them go into one flat object under their own
    // names.
    for (const Ref<AbstractWinCondition>& condition : wins->GetWinConditions()) {
      if (!condition) continue;
      for (const auto& [goal, value] : condition->winConditionStatus())
        goals.emplace_back(goal, Fixed2(value));
    }
  }
  add("goals_complete", JsonObject(goals));
  add("rainbow_snowflakes", _rainbowStarFired);
  add("line_clears", _lineClearFired);
  add("bombs", _diamondBombFired);
  add("butterflies", _butterflyFired);
  // Average frames per second: 1800 frames in 60 seconds give 30. A round that lasted no time
  // reports zero, which avoids a division by zero.
  add("framerate", Fixed2(durationSeconds > 0 ? _totalRoundFrames / durationSeconds : 0.0));
  add("color_weights_active", difficulty && difficulty->IsDynamicDifficultyActive() ? "on" : "off");
  add("color_weights_attempt_at_level", attemptAtLevel);
  add("starting_color_weights", difficulty ? difficulty->GetZuraColorWeights() : "");
  const MessagedDifficultyCategory tag =
      level ? level->messagedDifficultyCategory : MessagedDifficultyCategory::None;
  // SuperHard is spelled out by hand because lowering its name would lose the underscore; the
  // other categories only need lower case.
  add("difficulty_tag", tag == MessagedDifficultyCategory::SuperHard
                            ? std::string("super_hard")
                            : engine::strings::ToLower(EnumName(tag)));
  // The entry is left out when no unlimited boost is active, and each listed boost carries the
  // value 1.
  if (board && !board->unlimitedBoosts.empty()) {
    std::vector<std::pair<std::string, std::string>> boosts;
    for (const auto& boost : board->unlimitedBoosts)
      if (boost) boosts.emplace_back(boost->boostType, "1");
    add("extra_boosts_active", JsonObject(boosts));
  }
  const bool adUsed = board && board->preLevelAdBoostUsed;
  // The entry appears only if at least one bonus applied. Three extra moves and a used ad boost
  // give "all", while either one alone gives its own name.
  if (_extraMoves > 0 || adUsed) {
    add("rewarded_ad_bonus_active", _extraMoves > 0 && adUsed ? "all"
                                    : _extraMoves > 0         ? "starting_moves"
                                                              : "pre_level_ad_reward");
    // Cleared once it has been read above, so the next round does not report the same ad boost
    // again.
    if (board) board->preLevelAdBoostUsed = false;
  }
  std::vector<std::pair<std::string, std::string>> crystals;
  static constexpr std::array kColours = {"red",    "green", "cyan", "yellow",
                                          "orange", "pink",  "blue"};
  // Colours are reported from 1 to 7 while the names are indexed from 0, so colour 1 is "red" and
  // colour 7 is "blue"; colour 0 is not reported. A colour beyond the counted list is written as
  // 0, which keeps the set of names the same in each event.
  for (int colour = 1; colour <= std::ssize(kColours); ++colour) {
    const int cleared = colour < std::ssize(_tileColorCleared) ? _tileColorCleared[colour] : 0;
    crystals.emplace_back(kColours[colour - 1], std::to_string(cleared));
  }
  add("crystals_cleared", JsonObject(crystals));
  // An optional hook that lets other code append entries of its own to the list; when it is empty
  // nothing is added.
  if (addEventCounts) addEventCounts(custom);
  add("player_skill_strat_active",
      difficulty && difficulty->GetSkillTierAdjustment() != 0 ? "on" : "off");
  // Needs a win as well as a pending change, so a lost or abandoned round reports "no".
  add("player_skill_tier_changed",
      _levelWin && difficulty && difficulty->WillSkillTierChange() ? "yes" : "no");
  const Ref<CharacterSystem> characters = CharacterSystem::Current();
  add("character_pu_scale_active",
      characters && characters->IsScalingCharacterPUChargeActive() ? "on" : "off");
  return custom;
}

void LevelTracker::CallRoundEndZuraEvent(event::ResultType resultType) {
  const Ref<Match3Manager> manager = Match3Manager::Current();
  const auto lose = manager ? manager->LoseCondition() : nullptr;
  const int unitsLeft = lose ? lose->NumberOfUnitsUntilLoseCondition() : 0;
  const int gained = lose ? lose->ExtenderUnitsGranted() : 0;
  // The second figure is the moves used, found from the others: 28 at the start, 5 gained and 3
  // left give 5 + 28 - 3 = 30.
  const auto moves = std::make_shared<event::StockPile>(
      _startingMoves, gained + _startingMoves - unitsLeft, gained, unitsLeft);

  // A round that never started lasted nothing.
  const double seconds =
      _roundStartTime ? std::max(0.0, (DateTime::UtcNow() - *_roundStartTime).TotalSeconds()) : 0;
  const Ref<DynamicDifficultyController> difficulty = RoundsDifficulty();
  // Without a difficulty controller, as before the round has begun, the attempt is reported as 0.
  const int attempt = difficulty ? difficulty->GetLevelRetries() : 0;
  const auto custom = RoundCustomData(attempt, seconds);

  if (!BlackBoard::IsInstanceValid()) return;
  const Ref<BlackBoard> board = BlackBoard::Instance();
  // The round's identifier goes into the event, so a round that has none is not reported.
  if (board->RoundUUID.IsEmpty()) return;
  // Kept on the board as well as sent, and false when there is no game mode to ask.
  board->wasAlreadyCompleted =
      board->gameMode && board->gameMode->HasWonPreviously(board->levelNumber);
  const auto analytics = Service::Get<ZuraService>();
  if (!analytics) return;
  // The duration is sent in milliseconds, so 90.5 seconds become 90500. The cap of 2e9 is applied
  // before the cast because converting a double beyond the range of int is undefined behaviour.
  analytics->SendRoundEndEvent(_levelNumber, static_cast<int>(std::min(seconds * 1000, 2e9)),
                               attempt, board->TotalLevelAttempts, resultType, moves,
                               event::UUID::Create(board->RoundUUID), board->wasAlreadyCompleted,
                               _appBackgroundedCount, custom, board->gameMode);
}

}  // namespace quillmoor
