/*
 * Decides, when a level is won, whether it counts towards a mission, and stores one more level if
 * it does. The win event reaches OnMatch3LogicOnWinGame, which asks the virtual LevelCounts and
 * then calls SetCurrentProgress(1). The kinds differ mainly in LevelCounts: it accepts every win,
 * or tests difficulty, character, attempts or moves left. The last two also listen to static
 * events during play to gather what the test needs, so they have to unregister before they are
 * destroyed. The configurations create the handlers and choose the localized description.
 */
#include "game/events/missions/kinds/LevelMissions.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "game/common/json/TypedReads.h"
#include "game/events/missions/kinds/CountingMissions.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

// An empty body belongs to a configuration that adds no fields of its own; the others list theirs,
// and a new field has to be added to that list as well.
ENGINE_DESCRIBE(CompleteNumberOfLevelsMissionConfig) {}
ENGINE_DESCRIBE(CompleteNumberOfLevelsDifficultyMissionConfig) {}
ENGINE_DESCRIBE(CompleteLevelWithCharacterMissionConfig) { ENGINE_FIELDS(characterDisplayName); }
ENGINE_DESCRIBE(CompleteNumberOfLevelsOnFirstTryMissonConfig) {}
ENGINE_DESCRIBE(CompleteNumberOfLevelsWithMovesRemainingMissionConfig) {
  ENGINE_FIELDS(_movesRemaining, _operationType);
}

namespace {

// Null when there is no valid blackboard, and Instance() is then not touched. Callers have to
// handle null: IsHardLevel answers false, and the first-try kind falls back to a blank address.
Shared<LevelInfo> CurrentLevel() {
  return BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelInfo() : nullptr;
}

/// The handler over a test of the level being played.
class ConditionalLevelsHandler : public CompleteNumberOfLevelsMissionConfigHandler {
 public:
  // The test must not be null, because LevelCounts calls it unchecked.
  ConditionalLevelsHandler(Shared<MissionConfig> config, Json dataStore, bool (*counts)(),
                           std::string storeKey)
      : CompleteNumberOfLevelsMissionConfigHandler(std::move(config), std::move(dataStore),
                                                   std::move(storeKey)),
        _counts(counts) {}

 protected:
  // Runs at the win and also whenever GetUnsavedProgress is asked, so the test must have no side
  // effects.
  bool LevelCounts() const override { return _counts(); }

 private:
  bool (*_counts)();
};

bool IsHardLevel() {
  const auto level = CurrentLevel();
  return level && (level->messagedDifficultyCategory == MessagedDifficultyCategory::Hard ||
                   level->messagedDifficultyCategory == MessagedDifficultyCategory::SuperHard);
}

}  // namespace

CompleteNumberOfLevelsMissionConfigHandler::CompleteNumberOfLevelsMissionConfigHandler(
    Shared<MissionConfig> config, Json dataStore, std::string storeKey)
    : Mission(std::move(config), std::move(dataStore)), _storeKey(std::move(storeKey)) {}

bool CompleteNumberOfLevelsMissionConfigHandler::LevelCounts() const { return true; }

// The base handles the win before the count changes. A mission that is already complete ignores
// further wins, and LevelCounts is then not even asked.
void CompleteNumberOfLevelsMissionConfigHandler::OnMatch3LogicOnWinGame() {
  Mission::OnMatch3LogicOnWinGame();
  if (!IsComplete() && LevelCounts()) SetCurrentProgress(1);
}

// The new count is stored before the base is told, so anything that reads GetCurrentProgress from
// there on sees it: stored 2 and delta 1 give 3. There is no cap here; the IsComplete check in the
// win handler is what stops the counting.
void CompleteNumberOfLevelsMissionConfigHandler::SetCurrentProgress(int delta) {
  Store(_storeKey, GetCurrentProgress() + delta);
  Mission::SetCurrentProgress(delta);
}

// The base resets first and can still read the old count. The key is then set to 0 rather than
// removed.
void CompleteNumberOfLevelsMissionConfigHandler::ResetMission() {
  Mission::ResetMission();
  Store(_storeKey, 0);
}

// Every won level, hard ones, with a character.

Shared<Mission> CompleteNumberOfLevelsMissionConfig::CreateHandler(Json dataStore) {
  // The handler gets a shared reference to this configuration, which handlers read back through
  // _config. No key is passed, so the default one applies.
  return MakeShared<CompleteNumberOfLevelsMissionConfigHandler>(
      SharedFrom(this).As<MissionConfig>(), std::move(dataStore));
}

std::string CompleteNumberOfLevelsMissionConfig::GetTranslationString() const {
  // Only exactly 1 selects the singular text; 0 takes the plural.
  return DescribeWith("mission_complete_levels", "mission_complete_levels_singular",
                      _quantityRequired == 1);
}

Shared<Mission> CompleteNumberOfLevelsDifficultyMissionConfig::CreateHandler(Json dataStore) {
  // Uses the same key as the kind that counts every win, which works as long as each mission has a
  // data store of its own.
  return MakeShared<ConditionalLevelsHandler>(
      SharedFrom(this).As<MissionConfig>(), std::move(dataStore), &IsHardLevel,
      CompleteNumberOfLevelsMissionConfigHandler::NUMBER_OF_LEVELS_COMPLETED);
}

std::string CompleteNumberOfLevelsDifficultyMissionConfig::GetTranslationString() const {
  return DescribeWith("mission_complete_hard_levels", "mission_complete_hard_levels_singular",
                      _quantityRequired == 1);
}

// The enumerator's spelling is what gets compared with the selected character, so renaming an
// enumerator changes which character matches.
std::string CompleteLevelWithCharacterMissionConfig::GetCharacterDisplayName() const {
  return EnumName(characterDisplayName);
}

namespace {

/// The handler of a character kind, which asks its own configuration.
class WithCharacterHandler : public CompleteNumberOfLevelsMissionConfigHandler {
 public:
  using CompleteNumberOfLevelsMissionConfigHandler::CompleteNumberOfLevelsMissionConfigHandler;

 protected:
  // A configuration of another type makes the cast fail, and then no level counts.
  bool LevelCounts() const override {
    const auto config = _config.As<CompleteLevelWithCharacterMissionConfig>();
    return config && IsSelectedCharacterNamed(config->GetCharacterDisplayName());
  }
};

}  // namespace

Shared<Mission> CompleteLevelWithCharacterMissionConfig::CreateHandler(Json dataStore) {
  return MakeShared<WithCharacterHandler>(SharedFrom(this).As<MissionConfig>(),
                                          std::move(dataStore),
                                          NUMBER_OF_TIMES_LEVEL_COMPLETED_WITH_CHARACTER);
}

std::string CompleteLevelWithCharacterMissionConfig::GetTranslationString() const {
  const bool one = _quantityRequired == 1;
  // There is no default case, which lets the compiler warn when a new character lacks a text. A
  // value outside the enumeration falls through to the empty string.
  switch (characterDisplayName) {
    case CharacterDisplayName::Ulvetta:
      return DescribeWith("mission_complete_levels_with_ulvetta",
                          "mission_complete_level_with_ulvetta_singular", one);
    case CharacterDisplayName::Orlith:
      return DescribeWith("mission_complete_levels_with_orlith",
                          "mission_complete_levels_with_orlith_singular", one);
    case CharacterDisplayName::Tumbo:
      return DescribeWith("mission_complete_levels_with_tumbo",
                          "mission_complete_levels_with_tumbo_singular", one);
  }
  return {};
}

// The first try.

Shared<Mission> CompleteNumberOfLevelsOnFirstTryMissonConfig::CreateHandler(Json dataStore) {
  return MakeShared<CompleteNumberOfLevelsOnFirstTryMissionConfigHandler>(
      SharedFrom(this).As<MissionConfig>(), std::move(dataStore));
}

std::string CompleteNumberOfLevelsOnFirstTryMissonConfig::GetTranslationString() const {
  // Unlike the other kinds, 0 also takes the singular text here.
  return DescribeWith("mission_complete_levels_first_try",
                      "mission_complete_levels_first_try_singular", _quantityRequired <= 1);
}

// The event is static and outlives the handler, so a registration left behind would call a
// destroyed object. Unsubscribing here matters because a virtual call from the base destructor
// would no longer reach this class.
CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::
    ~CompleteNumberOfLevelsOnFirstTryMissionConfigHandler() {
  Match3TurnDirector::OnNewMove.RemoveAll(this);
}

// Registers for each level instead of once in Subscribe, because OnNewMove removes itself after
// the first move. Removing before adding keeps it to one registration.
void CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::OnMatch3LogicOnLevelLoaded() {
  CompleteNumberOfLevelsMissionConfigHandler::OnMatch3LogicOnLevelLoaded();
  // A level left before its first move keeps no handler for the next one.
  Match3TurnDirector::OnNewMove.Remove(
      this, &CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::OnNewMove);
  Match3TurnDirector::OnNewMove.Add(
      this, &CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::OnNewMove);
}

// Often finds nothing to remove, since the first move of a level has already done it.
void CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::Unsubscribe() {
  Match3TurnDirector::OnNewMove.Remove(
      this, &CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::OnNewMove);
}

// Records one attempt at the first move, so a level that is opened and left untouched costs none.
// Level A's first move stores A with 1; after a loss, the retry's first move makes it 2, and a win
// then no longer counts.
void CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::OnNewMove(Ref<AbstractTile>,
                                                                     Ref<AbstractTile>) {
  // Has to go before the next move, or that move would count as another attempt.
  Match3TurnDirector::OnNewMove.Remove(
      this, &CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::OnNewMove);
  const auto level = CurrentLevel();
  const std::string address = level ? level->fileAddress : "";
  if (TypedReads::TryGetValue(_dataStore, LAST_LEVEL_PLAYED, std::string()) == address) {
    Store(LEVEL_ATTEMPT_COUNT, Stored(LEVEL_ATTEMPT_COUNT) + 1);
  } else {
    // Only the latest level is remembered, so moving on to another one starts the count at 1, and
    // so does coming back to the earlier one.
    _dataStore.Set(LAST_LEVEL_PLAYED, address);
    Store(LEVEL_ATTEMPT_COUNT, 1);
  }
}

// Counts when the stored attempts belong to another level or number fewer than 2. The address is
// compared first because the attempt number means nothing for a different level.
bool CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::LevelCounts() const {
  const auto level = CurrentLevel();
  const std::string address = level ? level->fileAddress : "";
  return TypedReads::TryGetValue(_dataStore, LAST_LEVEL_PLAYED, std::string()) != address ||
         Stored(LEVEL_ATTEMPT_COUNT) < 2;
}

void CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::SetCurrentProgress(int delta) {
  Store(_storeKey, GetCurrentProgress() + 1);
  // Forgets the level once it has counted, so its next first move finds no match and starts again
  // at attempt 1.
  _dataStore.Set(LAST_LEVEL_PLAYED, "");
  Mission::SetCurrentProgress(delta);
}

// The attempt count can stay as it is: with the address cleared, the next first move overwrites it
// with 1.
void CompleteNumberOfLevelsOnFirstTryMissionConfigHandler::ResetMission() {
  CompleteNumberOfLevelsMissionConfigHandler::ResetMission();
  _dataStore.Set(LAST_LEVEL_PLAYED, "");
}

// Moves left.

Shared<Mission> CompleteNumberOfLevelsWithMovesRemainingMissionConfig::CreateHandler(
    Json dataStore) {
  return MakeShared<CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler>(
      SharedFrom(this).As<MissionConfig>(), std::move(dataStore));
}

// Two numbers go into the text, so the key is chosen here. With Equal, 1 level and 3 moves takes
// the singular level key, 3 levels and 1 move the singular move key, and 1 level with 0 moves the
// general key. With GreaterThanEqual only the number of levels matters.
std::string CompleteNumberOfLevelsWithMovesRemainingMissionConfig::GetTranslationString() const {
  const int q = _quantityRequired, m = _movesRemaining;
  std::string key;
  if (_operationType == OperationType::GreaterThanEqual) {
    key = q == 1 ? "mission_complete_levels_greaterthanorequal_moves_remaining_singular"
                 : "mission_complete_levels_greaterthanorequal_moves_remaining";
  } else if (_operationType == OperationType::Equal) {
    if (q == 1 && m > 1)
      key = "mission_complete_levels_equal_moves_remaining_singular_level";
    else if (q == 1 && m == 1)
      key = "mission_complete_levels_equal_moves_remaining_singular_level_singular_move";
    else if (q > 1 && m == 1)
      key = "mission_complete_levels_equal_moves_remaining_singular_move";
    else
      key = "mission_complete_levels_equal_moves_remaining";
  } else {
    return {};
  }
  const auto texts = Service::Get<LocalizationService>();
  // The quantity goes before the moves, and the texts rely on that order. Without a localization
  // service the description is blank.
  return texts ? texts->Localize(key, q, m) : "";
}

CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::
    ~CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler() {
  LoseMovesSerializer::OnLoseMovesComponentAdded.RemoveAll(this);
}

// Stays registered across levels, since the handler has to be listening already when a level adds
// its move counter.
void CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::Subscribe() {
  LoseMovesSerializer::OnLoseMovesComponentAdded.Add(
      this,
      &CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::OnLoseMovesComponentAdded);
}

void CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::Unsubscribe() {
  LoseMovesSerializer::OnLoseMovesComponentAdded.Remove(
      this,
      &CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::OnLoseMovesComponentAdded);
}

// A later counter replaces the earlier one, so the test reads the newest.
void CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::OnLoseMovesComponentAdded(
    Ref<LoseMoves> loseMoves) {
  _loseMoves = loseMoves;
}

void CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::OnMatch3LogicDestroyed() {
  CompleteNumberOfLevelsMissionConfigHandler::OnMatch3LogicDestroyed();
  // A timed level after this one finds no counter, so it never counts.
  _loseMoves = nullptr;
}

// No counter means no count. With 5 configured, Equal accepts exactly 5 moves left, while
// GreaterThanEqual accepts 5 or 6 but not 4. The counter is read live, so GetUnsavedProgress can
// change from move to move.
bool CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::LevelCounts() const {
  const auto config = _config.As<CompleteNumberOfLevelsWithMovesRemainingMissionConfig>();
  if (!config || !_loseMoves) return false;
  using Operation = CompleteNumberOfLevelsWithMovesRemainingMissionConfig::OperationType;
  const int left = _loseMoves->remainingMoves();
  switch (config->GetOperationType()) {
    case Operation::Equal:
      return left == config->GetMovesRemaining();
    case Operation::GreaterThanEqual:
      return left >= config->GetMovesRemaining();
  }
  return false;
}

// The base has to run first, because its LevelCounts call still needs the counter; clearing it
// earlier would make every win fail the test. Once it is cleared, GetUnsavedProgress returns 0 and
// the level just stored is not reported again.
void CompleteNumberOfLevelsWithMovesRemainingMissionConfigHandler::OnMatch3LogicOnWinGame() {
  CompleteNumberOfLevelsMissionConfigHandler::OnMatch3LogicOnWinGame();
  _loseMoves = nullptr;
}

}  // namespace quillmoor
