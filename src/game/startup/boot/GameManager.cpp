/*
 * Drives the start of the game and then relays frames, pauses and quitting to the services.
 * Waking, or the first WhenReady call, builds the start-up steps and runs them. When all have
 * completed, the services are fetched, the waiting handlers are called and the match-3 content is
 * preloaded. One of the steps calls back into InitMiscSystems, which loads the level list and the
 * tables and reports through OnMiscInitComplete. A failure on the way ends up in startUpError.
 */
#include "game/startup/boot/GameManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Screen.h"
#include "game/common/logging/Debugger.h"
#include "game/config/global/GlobalConfig.h"
#include "game/config/global/GlobalConfigService.h"
#include "game/config/performance/PerformanceController.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/items/ItemController.h"
#include "game/economy/rewards/RewardService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/BoardAssets.h"
#include "game/match3/config/BundlesController.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/meta/world/launch/Match3GameModeDefault.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/InitialDataLoader.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/Ads.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/services/support/DUROVIHelpshiftDelegates.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/StartUpSteps.h"
#include "game/startup/init/InitManager.h"
#ifdef PROFILE_HELPER_ENABLED
#include "game/debug/qa/SceneTools.h"
#endif
#include "game/startup/boot/Tutorials.h"
#include "game/startup/scenes/SceneManager.h"
#include "game/ui/screens/loading/TipsController.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "platform/device/Device.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

namespace constants = QuillmoorConstants;

namespace {

// Taller screens are scaled down to this height with their proportions kept: 1440 by 2880 has an
// aspect of 0.5 and becomes 960 by 1920.
constexpr int kMaxScreenHeight = 1920;
// Measured on the unscaled clock, so slowing or stopping game time does not stretch the wait. A
// wait begun at 12 is given up after 42.
constexpr float kLevelListTimeout = 30;

void CapResolution() {
  if (Screen::Height() <= kMaxScreenHeight) return;
  Screen::SetSize(RoundToInt(Screen::Aspect() * kMaxScreenHeight), kMaxScreenHeight);
}

/// A scene made for a test may leave components out.
template <class Controller>
void InitIfPresent(Ref<Controller> controller) {
  if (controller) controller->InitComponent();
}

}  // namespace

ENGINE_DESCRIBE(Tutorials) {}

// The listed fields are the described ones. Members such as colorTypes, tileTypeAsset and
// loadingSprite are left out because they are filled while the game runs.
ENGINE_DESCRIBE(GameManager) {
  type.FullName("Pelvar.Quillmoor.GameManager");
  ENGINE_FIELDS(itemController, bundlesController, tipsController, localization,
                crashlyticsController, tutorialLoader, scrimSystem, pushNotificationsService,
                sceneManager, dynamicDifficultyController, characterSystem, performanceController,
                helpshiftDelegates);
  ENGINE_FIELDS(levelsJsonRef, colorsAssetRef, tileTypeAssetRef, match3PuzzleBackgroundRef,
                globalConfig, enableLocalizedTextHighlight, forceLanguage, languangesAvailables);
}

void GameManager::WhenReady(const Delegate<>& handler) {
  if (isReady) return handler();
  // Added before the start, so that the handler is not missed even if the steps finish within the
  // call below.
  OnGameManagerReady.Add(handler);
  Instance()->InitGameManager();
}

void GameManager::Awake() {
  Instance();  // From here on, `IsInstanceValid` holds.
  Debugger::Enabled = platform::Device::DebugToolsEnabled();
  // Both switches are cleared before InitGameManager copies the highlight flag into the
  // localization, so a value stored with the scene has no effect.
  forceLanguage = false;
  enableLocalizedTextHighlight = false;
  CapResolution();
  if (!isReady) InitGameManager();
}

void GameManager::InitGameManager() {
  // Stands before the guard, so a repeated call still passes the current flag on while the steps
  // are not built again.
  if (localization) localization->isDebug = enableLocalizedTextHighlight;
  // The flag is not set back, so a start that failed is not tried a second time by this object.
  if (std::exchange(_isInitializing, true)) return;
  try {
    _initManager = MakeShared<InitManager>();
    for (const Shared<InitAction>& step : CreateStartUpSteps()) _initManager->AddInitAction(step);
    // Listeners must be in place before Process, or steps that complete during that call would go
    // unnoticed.
    _initManager->OnAllInitComplete.Add(this, &GameManager::OnInitActionsComplete);
#ifdef PROFILE_HELPER_ENABLED
    TrackInitActionPerformance();
#endif
    _initManager->Process(true, this);
  } catch (const std::logic_error& error) {
    FailStartUp(error.what());
  }
}

// Records the reason but stops nothing by itself, so a caller that must not go on has to return. A
// later failure replaces the reason of an earlier one. The text is moved away last because the log
// and the crash report need it first.
void GameManager::FailStartUp(std::string reason) {
  Log::Error("The game cannot start: {}", reason);
  platform::CrashReporter::RecordException(reason);
  startUpError = std::move(reason);
}

#ifdef PROFILE_HELPER_ENABLED
void GameManager::TrackInitActionPerformance() {
  _initManager->OnSingleInitActionStarted.Add(
      this, [](Shared<InitAction> step) { ProfileHelper::BeginSample(step->actionName()); });
  _initManager->OnSingleInitActionComplete.Add(
      this, [](Shared<InitAction>) { ProfileHelper::EndSample(); });
}
#endif

void GameManager::OnInitActionsComplete() {
  _initManager->OnAllInitComplete.Remove(this, &GameManager::OnInitActionsComplete);
  // Without a save the game does not become ready: isReady stays false and the handlers that wait
  // for it are not called.
  if (!Service::IsSet<MemoryCard>()) return FailStartUp("the save could not be loaded");
  InitIfPresent(characterSystem);
  InitIfPresent(performanceController);
  // These three stay empty until this point, which is why the frame, pause and quit methods test
  // them.
  _inventoryService = Service::Get<InventoryService>();
  _socialService = Service::Get<SocialService>();
  _adsService = Service::Get<Ads>();
  // Set before the handlers run, so a WhenReady call made inside one of them is answered at once.
  isReady = true;
  legacyConfiguration = Service::Get<LegacyConfiguration>();
  ConnectServices();
  // One failing listener must not keep the others waiting for ever.
  for (const auto& handler : OnGameManagerReady.Handlers()) Guarded("OnGameManagerReady", handler);
  if (pushNotificationsService) {
    pushNotificationsService->Init();
    Service::Set<PushNotificationsService>(pushNotificationsService.Lock());
  }
  PreloadMatch3Content();
}

// Needs _inventoryService, which the default game mode is built with, so it runs after the
// services have been fetched. The black board shares that game mode rather than getting its own.
void GameManager::ConnectServices() {
  if (const auto analytics = Service::Get<ZuraService>()) {
    analytics->SendMainMenuLoadingCompleteEvent();
    analytics->SendAppInitEndEvent();
    analytics->AppInitialized();
  }
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.Add(
      this, &GameManager::TransactionServiceConsumedTransactionSuccessfully);
  defaultGameMode =
      MakeShared<Match3GameModeDefault>(Service::Get<MemoryCard>(), _inventoryService);
  BlackBoard::Instance()->gameMode = defaultGameMode;
  if (const auto configService = Service::Get<GlobalConfigService>())
    configService->SubscribeHandler(this, true);
}

// Nothing releases these, so that they are there for every level.
void GameManager::PreloadMatch3Content() {
  for (const char* label : {"Match3BaseTextures", "Match3BaseSpriteAtlas", "Match3BaseMaterials",
                            "Match3BaseAnimations"})
    Assets::LoadLabel<Asset>(label);
  Assets::LoadLabel<SceneObject>("Match3BasePrefabs");
  // An empty table stands in until the real one arrives, and remains if the load fails, so readers
  // find a table in the meantime.
  boardPieceTypes = MakeShared<BoardPieceTypes>();
  Assets::Load<BoardPieceTypes>("BoardPieceTypes")
      .Then(this, [this](Shared<BoardPieceTypes> loaded) {
        if (loaded) boardPieceTypes = loaded;
      });
}

void GameManager::InitMiscSystems() { StartRoutine(LoadMiscSystems()); }

// Runs in strict sequence: the level list, the controllers, the tables, then the loading picture
// and the scene manager. Its last act is to raise OnMiscInitComplete, on which a start-up step
// waits.
Routine GameManager::LoadMiscSystems() {
  co_await LoadLevelList();
  InitIfPresent(itemController);
  InitIfPresent(tipsController);
  InitIfPresent(dynamicDifficultyController);
  if (colorsAssetRef) {
    colorTypes = co_await colorsAssetRef.Load<ColorsAsset>();
    // Leaves without raising OnMiscInitComplete, so the waiting step does not complete. A missing
    // tile table, by contrast, just leaves tileTypeAsset empty.
    if (!colorTypes) co_return FailStartUp("the colour table could not be loaded");
  }
  if (tileTypeAssetRef) tileTypeAsset = co_await tileTypeAssetRef.Load<TileTypeAsset>();
  UpdateLoadingImageBackground(true);
  InitIfPresent(sceneManager);
  InitIfPresent(crashlyticsController);
  platform::Preferences::SetString(constants::APP_VERSION_KEY,
                                   platform::Device::Profile().appVersion);
  platform::Preferences::Save();
  OnMiscInitComplete();
}

Routine GameManager::LoadLevelList() {
  if (!bundlesController) co_return;
  bundlesController->InitComponent();
  const double deadline = Time::PreciseUnscaledNow() + kLevelListTimeout;
  // Looks once per frame. A loaded configuration wins over an error or a passed deadline, as it is
  // tested first. A scene without the bundles controller skips the wait altogether.
  while (!bundlesController->configurationLoaded) {
    if (!bundlesController->loadError.empty()) co_return FailStartUp(bundlesController->loadError);
    if (Time::PreciseUnscaledNow() > deadline)
      co_return FailStartUp("the level list did not arrive");
    co_await NextFrame();
  }
}

// Expects a document, not null. Chapters are keyed by map name: of two maps with the same name the
// later one stays, and chapters from an earlier call remain unless replaced. On a first run the
// new save also gets its map progressions here.
void GameManager::SetMapConfig(Shared<LevelsJson> levels) {
  mapConfig = std::move(levels);
  for (const Shared<Match3LevelList>& map : mapConfig->maps) gameChapters[map->mapName] = map;
  const auto memoryCard = Service::Get<MemoryCard>();
  if (memoryCard && memoryCard->isFirst) InitialDataLoader::AddMapProgressions(*memoryCard);
}

// An unforced call made in "2_Metagame" saves, while one made in "1_Main" just logs. With no
// memory card registered, nothing is written.
void GameManager::SaveGame(bool force) {
  const std::string& scene = Scenes::Active()->Name();
  if (!force && (scene == "0_Splash" || scene == constants::MAIN_SCENE)) {
    Debugger::LogInfo(
        "Saved disabled in splash and main scenes for Android platform at least force is true");
    return;
  }
  if (const auto memoryCard = Service::Get<MemoryCard>()) memoryCard->SaveGame(true);
}

void GameManager::TransactionServiceConsumedTransactionSuccessfully(Shared<ITransaction>,
                                                                    bool rootOfConsumeSequence) {
  // Consumptions nested in another one are skipped, so that a sequence is saved at its root. The
  // save is unforced and keeps to the scene rule.
  if (rootOfConsumeSequence) SaveGame();
}

// For the map "Primary" this looks for "Primary_Loading" and keeps the present picture if that
// name is already current. If the sprite is not found, the generic one is loaded and its name
// remembered, so the next call tries the map's picture again.
void GameManager::UpdateLoadingImageBackground(bool forceGeneric) {
  const auto load = [this](const std::string& name) {
    _currentLoadingSpriteName = name;
    loadingSprite = Assets::Find<Sprite>(name);
  };
  if (!forceGeneric) {
    const std::string wanted =
        BlackBoard::Instance()->currentMap() + constants::LOADING_IMAGE_MAP_POSTFIX;
    if (wanted == _currentLoadingSpriteName) return;
    load(wanted);
    if (loadingSprite) return;
  }
  load(constants::LOADING_DEFAULT_IMAGE);
}

// Touches no logo: it has the language worked out if none is set yet, and leaves one that is set
// alone.
void GameManager::CheckLogo() {
  if (localization->systemLanguage.empty()) localization->UpdateLanguage();
}

void GameManager::Update() {
  // Listeners hear of the frame before the inventory service is updated, and also during start-up,
  // when that service is still empty.
  OnGameManagerUpdated(Time::DeltaTime());
  if (_inventoryService) _inventoryService->Update();
}

void GameManager::OnApplicationPause(bool paused) {
  if (_inventoryService) _inventoryService->OnApplicationPause(paused);
  if (_socialService) _socialService->OnApplicationPause(paused);
  if (_adsService) _adsService->OnApplicationPause(paused);
}

void GameManager::OnApplicationQuit() {
  Base::OnApplicationQuit();
  if (_inventoryService) _inventoryService->OnApplicationQuit();
}

void GameManager::OnDestroy() {
  // The configuration service was given this object as a handler, so it has to let go of it first.
  if (const auto configService = Service::Get<GlobalConfigService>())
    configService->UnsubscribeHandler(this);
  Base::OnDestroy();
}

}  // namespace quillmoor
