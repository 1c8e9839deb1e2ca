#pragma once

#include "engine/assets/Assets.h"
#include "game/config/global/IConfigHandler.h"
#include "game/startup/boot/Singleton.h"

#include "game/Game.h"

namespace quillmoor {

class Ads;
class BoardPieceTypes;
class BundlesController;
class CharacterSystem;
class ColorsAsset;
class CrashlyticsController;
class DUROVIHelpshiftDelegates;
class DynamicDifficultyController;
class IMatch3GameMode;
class ITransaction;
class InitManager;
class ItemController;
class LegacyConfiguration;
class LevelsJson;
class Localization;
class Match3LevelList;
class PerformanceController;
class PushNotificationsService;
class SceneManager;
class ScrimSystem;
class TileTypeAsset;
class TipsController;
class Tutorials;

/// Starts the game and stays for the whole run: runs the start-up steps, passes frames and the
/// application's signals on to the services, and hands out the components and tables wired to it.
class GameManager : public PersistentSingleton<GameManager>, public IConfigHandler {
  ENGINE_TYPE(GameManager, PersistentSingleton<GameManager>)

 public:
  static constexpr bool ShowDebugInfo = false;
  static constexpr bool ShowMetaCharacters = true;
  static constexpr bool ShowMatch3Characters = true;

  static inline bool isReady = false;
  /// Raised once; whoever comes later reads `isReady`.
  static inline Event<> OnGameManagerReady;

  /// Calls `handler` at once if the game is ready, else starts it up and calls it then, so that any
  /// scene can be the first: `GameManager::WhenReady({this, &Lantern::Init})`.
  static void WhenReady(const Delegate<>& handler);

  /// Builds and starts the start-up steps, once.
  void InitGameManager();
  /// Loads the level list and the match-3 tables, then raises `OnMiscInitComplete`.
  void InitMiscSystems();

  /// Saves, with a cloud request. Unless forced, does nothing in the splash and main scenes.
  void SaveGame(bool force = false);

  /// Hosts a routine for a service that is no component.
  RoutineHandle StartExternalCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
  void StopExternalCoroutine(const RoutineHandle& handle) { StopRoutine(handle); }

  void SetMapConfig(Shared<LevelsJson> levels);
  std::vector<std::string> GetMaps() const { return gameChapters.Keys(); }
  /// Picks the current map's loading picture, or the generic one.
  void UpdateLoadingImageBackground(bool forceGeneric);
  void OnConfigChanged(Shared<GlobalConfig> config) override { globalConfig = std::move(config); }
  void CheckLogo();

  Event<> OnMiscInitComplete;
  /// Each frame, with its duration.
  Event<float> OnGameManagerUpdated;
  Event<bool> OnGameFocus;
  Event<> ShowDebugInfoChanged;
  Event<> ShowMetaCharactersChanged;

  Ref<ItemController> itemController;
  Ref<BundlesController> bundlesController;
  Ref<TipsController> tipsController;
  Ref<Localization> localization;
  Ref<CrashlyticsController> crashlyticsController;
  Ref<Tutorials> tutorialLoader;
  Ref<ScrimSystem> scrimSystem;
  Ref<PushNotificationsService> pushNotificationsService;
  Ref<SceneManager> sceneManager;
  Ref<DynamicDifficultyController> dynamicDifficultyController;
  Ref<CharacterSystem> characterSystem;
  Ref<PerformanceController> performanceController;
  Ref<DUROVIHelpshiftDelegates> helpshiftDelegates;

  AssetReference levelsJsonRef;
  AssetReference colorsAssetRef;
  AssetReference tileTypeAssetRef;
  AssetReference match3PuzzleBackgroundRef;

  Shared<GlobalConfig> globalConfig;  ///< The built-in one until the remote one arrives.
  Shared<LegacyConfiguration> legacyConfiguration;
  Shared<ColorsAsset> colorTypes;
  Shared<TileTypeAsset> tileTypeAsset;
  Shared<BoardPieceTypes>
      boardPieceTypes;  ///< Empty until it has loaded, but never missing once ready.
  Shared<Sprite> loadingSprite;
  Shared<LevelsJson> mapConfig;
  OrderedMap<std::string, Shared<Match3LevelList>> gameChapters;  ///< By map name.
  Shared<IMatch3GameMode> defaultGameMode;

  /// Why the game cannot be played; empty while all is well.
  std::string startUpError;

  // Development switches of the legacy localization, which waking up turns off.
  bool enableLocalizedTextHighlight = false;
  bool forceLanguage = false;
  std::string languangesAvailables;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override { OnGameFocus(focused); }
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void OnInitActionsComplete();
#ifdef PROFILE_HELPER_ENABLED
  /// Takes a profiling sample over each start-up step; only in profiling builds.
  void TrackInitActionPerformance();
#endif
  void ConnectServices();
  void PreloadMatch3Content();
  Routine LoadMiscSystems();
  Routine LoadLevelList();
  void FailStartUp(std::string reason);
  void TransactionServiceConsumedTransactionSuccessfully(Shared<ITransaction> transaction,
                                                         bool rootOfConsumeSequence);

  Shared<InitManager> _initManager;
  bool _isInitializing = false;
  Shared<InventoryService> _inventoryService;
  Shared<SocialService> _socialService;
  Shared<Ads> _adsService;
  std::string _currentLoadingSpriteName;
};

}  // namespace quillmoor
