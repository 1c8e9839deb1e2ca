/*
 * Carries the player between the meta game and a match-3 level, on the way in and after a loss. On
 * the way in, SetupMatch3IfPossible checks lives and levels, ConfigureBlackboard fills the shared
 * BlackBoard and loads the level with its modifiers, and then the pre-level popup opens. After a
 * loss, ShowRetryPopupOrQuit chooses one follow-up screen or the front end. The last functions
 * translate between level numbers, which count from 1, and the save's indices, which count from 0.
 */
#include "game/meta/world/launch/MetaMatch3Bridge.h"

#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/config/global/GlobalConfig.h"
#include "game/config/modifiers/LevelModifiers.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/legacy/ZRSlot_None.h"
#include "game/services/Ads.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

namespace {

using QuillmoorConstants::LEVEL_NODES;

void CloseCurrentPopup() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (windows->currentPopup) windows->ClosePopup(windows->currentPopup->windowId);
}

void ReplacePopupWith(std::string_view windowId,
                      Shared<WindowViewConfiguration> configuration = nullptr) {
  CloseCurrentPopup();
  WindowManager::Instance()->NavigateTo(windowId, std::move(configuration));
}

// The mode adds its parameters after the screen context is set, so it works on a map that already
// holds that entry.
Shared<WindowViewConfiguration> PreLevelConfiguration(IMatch3GameMode& gameMode,
                                                      ScreenContext screenContext) {
  ValueMap parameters{{"ScreenContext", screenContext}};
  gameMode.UpdatePrelevelPopupParameters(parameters);
  return WindowViewConfiguration::With(parameters);
}

ValueMap EventExtenderParameters() {
  ValueMap parameters;
  // This reads the BlackBoard directly and not through Current(), so without a mode there the
  // parameters stay empty and the default mode is not asked.
  if (const auto mode = BlackBoard::Instance()->gameMode)
    mode->UpdateEventExtenderParameters(parameters);
  return parameters;
}

}  // namespace

// The mode and the map name are taken by value because the coroutine can suspend during a load,
// and references to the caller's variables might not outlive that.
Task<Shared<LevelInfo>> MetaMatch3Bridge::LoadModifiedLevel(Shared<IMatch3GameMode> gameMode,
                                                            std::string map, int number) {
  const Shared<GlobalConfig> config = GameManager::Instance()->globalConfig;
  const Shared<LevelModifiersData> modifiers =
      config && config->levelModifiers ? config->levelModifiers->GetModifiersForMap(map) : nullptr;
  // With no modifiers for the map, the empty name makes the mode load from its own map.
  if (!modifiers) co_return co_await gameMode->GetLevelInfo(number, "");

  const auto replacement = modifiers->GetModifier<LevelReplacementData>(number);
  const Shared<LevelInfo> level = co_await (replacement ? gameMode->GetLevelInfo(*replacement)
                                                        : gameMode->GetLevelInfo(number, map));
  // Modifiers go by the number asked for, even when a replacement supplied the level: if level 12
  // is replaced, the modifiers of 12 are applied to the replacement.
  if (level) modifiers->ApplyModifiersToLevel(number, level);
  co_return level;
}

// False means only that the player has no life. True is also returned when the levels have run out
// and the end-of-levels popup is shown instead.
bool MetaMatch3Bridge::SetupMatch3IfPossible(Shared<IMatch3GameMode> gameMode,
                                             ScreenContext screenContext) {
  if (!gameMode->HasLife()) {
    gameMode->ShowOutOfLivesPopup();
    return false;
  }
  if (gameMode->HasLevelsToPlay()) {
    SetupMatch3Config(gameMode, screenContext);
  } else {
    gameMode->ShowEndOfLevelsPopup();
  }
  return true;
}

Task<> MetaMatch3Bridge::SetupMatch3Config(Shared<IMatch3GameMode> gameMode,
                                           ScreenContext screenContext) {
  // Another run during a load would rewrite the BlackBoard under it, so the request is dropped and
  // no popup opens.
  if (BlackBoard::isLoadingLevel) co_return;
  co_await ConfigureBlackboard(gameMode);
  ShowPreLevelPopup(gameMode, screenContext);
}

Task<> MetaMatch3Bridge::ConfigureBlackboard(Shared<IMatch3GameMode> gameMode) {
  const std::string map = gameMode->mapName();
  const int number = gameMode->nextLevelNumber();
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->SetCurrentMap(map);
  context->levelNumber = number;
  context->levelNumberToStart = 0;
  context->difficulty = DifficultyEnum::Normal;
  context->wasAlreadyCompleted = false;
  context->isWin = false;
  context->isFarthestLevel = true;
  context->usingMetagame = true;
  // Must be set before the pre-level popup opens, because ShowPreLevelPopup picks its window
  // through Current(), which reads this field.
  context->gameMode = gameMode;
  CrashlyticsController::SendBreadCrum(fmt::format("Loading Level {} - {}", map, number));

  // A broken document must neither stop the meta game nor leave the previous level in its place.
  Shared<LevelInfo> level;
  try {
    level = co_await LoadModifiedLevel(gameMode, map, number);
  } catch (const std::exception& error) {
    Log::Error("Level {} of {} could not be read: {}", number, map, error.what());
  }
  // The level is also null, without an exception, when the map has no such number.
  // SetupMatch3Config opens the popup in either case.
  context->SetLevelInfo(level);
}

void MetaMatch3Bridge::ResetBlackboard() {
  BlackBoard::Instance()->isWin = false;
  BlackBoard::Instance()->cameFromGame = false;
}

void MetaMatch3Bridge::ShowPreLevelPopup(Shared<IMatch3GameMode> gameMode,
                                         ScreenContext screenContext) {
  WindowManager::Instance()->NavigateTo(IMatch3GameMode::Current()->preLevelPopup(),
                                        PreLevelConfiguration(*gameMode, screenContext));
}

// The first case that applies wins: an event's screen, the front end when no life is left, the
// boost reminder, the extra-moves ad, and last the retry popup. A player who quit skips the three
// offers and gets either the front end or the retry popup.
void MetaMatch3Bridge::ShowRetryPopupOrQuit(bool userQuit) {
  const auto events = Service::Get<LiveEvents>();
  if (const std::string screen = !userQuit && events ? events->EventExtenderScreen() : "";
      !screen.empty())
    return ReplacePopupWith(screen, WindowViewConfiguration::With(EventExtenderParameters()));
  if (!IMatch3GameMode::Current()->HasLife()) {
    WindowManager::Instance()->Back();
    return KelvaneUtils::ReturnToFrontEnd();
  }
  if (!userQuit) {
    if (ShouldShowBoostReminder()) return ReplacePopupWith("NivoraBoostReminderPopup");
    const Shared<Ads> ads = Service::Get<Ads>();
    if (ads && ads->shouldShowExtraMovesAd()) return ReplacePopupWith("NivoraExtraMovesAdsPopup");
  }
  const auto cover = Service::Get<TransitionManager>()->PushTransition(
      ScreenTransitionsList::DEFAULT_MATCH_3_TRANSITION);
  // The popups are swapped only once the transition's intro has completed, so the change happens
  // behind the cover.
  cover->IntroCompleted().OnDone(cover, ShowRetryPopup);
}

void MetaMatch3Bridge::ShowRetryPopup() {
  CloseCurrentPopup();
  const auto configuration =
      PreLevelConfiguration(*IMatch3GameMode::Current(), ScreenContext::retry);
  const Shared<Ads> ads = Service::Get<Ads>();
  // Sound is muted only when the call reports an ad, since it is the ad's callback that lifts the
  // mute. Muting regardless could leave the game silent.
  if (ads &&
      ads->ShowEndOfLevelInterstitial([] { AudioManager::Instance()->TemporarilyUnMuteAll(); })) {
    AudioManager::Instance()->TemporarilyMuteAll();
  }
  WindowManager::Instance()->NavigateTo(IMatch3GameMode::Current()->retryPopup(), configuration);
}

bool MetaMatch3Bridge::ShouldShowBoostReminder() {
  const int attempts = Service::Get<MemoryCard>()->dynamicDifficultySaveData->GetRetryAttempts();
  // The count must match a configured one exactly: with 3 and 5 in the list, 4 attempts show no
  // reminder.
  return std::ranges::count(Match3Manager::Instance()->boostReminderConfig->displayLevelFailCounts,
                            attempts) > 0;
}

int MetaMatch3Bridge::GetNextLevelNumberForMap(Shared<MemoryCard> memoryCard,
                                               const std::string& mapName) {
  // A negative index, as for a map with nothing finished, is raised to 0, so such a map starts at
  // level 1.
  const int last =
      std::max(memoryCard->planetProgression->LastLevelIndexFinished(mapName, LEVEL_NODES), 0);
  const auto entry = memoryCard->planetProgression->GetLevelInfo(mapName, LEVEL_NODES, last);
  const int lastNumber = last + 1;
  // Index 6 is level 7: with at least one star the next level is 8, while without an entry or
  // stars level 7 is played again.
  return entry && entry->stars > 0 ? lastNumber + 1 : lastNumber;
}

int MetaMatch3Bridge::GetNumberOfLevelsForMap(Shared<MemoryCard> memoryCard,
                                              const std::string& mapName) {
  // The map configuration is reached through GameManager, so without an instance the answer is 0,
  // as it is for a map with no saved progress.
  if (!memoryCard->planetProgression->ExistProgression(mapName, LEVEL_NODES) ||
      !GameManager::IsInstanceValid())
    return 0;
  return LevelDataController::GetNumberOfLevelNodesInMap(GameManager::Instance()->mapConfig,
                                                         mapName);
}

void MetaMatch3Bridge::UpdateLevelProgress(Shared<MemoryCard> memoryCard,
                                           const std::string& mapName, int newLevelNumber) {
  // Progress can be written while no match is running; the score is then 0.
  const int score =
      Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->scoreSystem->Score() : 0;
  memoryCard->planetProgression->AddOrUpdateProgression(mapName, LEVEL_NODES, newLevelNumber - 1,
                                                        STARS_AWARDED_FOR_WIN, score);
  // Saved at once, so that the new progress does not wait for a later save.
  GameManager::Instance()->SaveGame();
}

}  // namespace quillmoor
