#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class AISearchController;
class AbstractMatch3Loader;
class AbstractTileSwitchInput;
class AspectRatioCamera;
class BoardAnimations;
class BoardAnimationsData;
class BoardShuffleController;
class BoostReminderConfig;
class ColorWeightConfig;
class EndGameConfig;
class HintsController;
class Match3Configuration;
class Match3Logic;
class Match3TurnDirector;
class PlayerSkillTierConfig;
class PossibleMatchesController;
class ProbabilisticSpawnController;
class RoundConfiguration;
class ScoreSystem;
class StableBoardPrioritySystem;
class TileSpawnerController;
class TriggerTilesSpawner;
class TriggersCombinedController;

/// Where every part of a level finds the engine: its controllers, its tuning and the board in play.
/// Code that also runs outside a level asks `IsInstanceValid` first, or takes `Current`.
class Match3Manager : public Singleton<Match3Manager> {
  ENGINE_TYPE(Match3Manager, Component)

 public:
  /// The level's manager, or null outside a level.
  static Ref<Match3Manager> Current() { return IsInstanceValid() ? Instance() : nullptr; }
  /// The board in play, or null outside a level.
  static Ref<GameBoard> CurrentBoard();
  /// The level's logic and its board's renderer, or null outside a level.
  static Ref<Match3Logic> CurrentLogic();
  static Ref<Match3BoardRenderer> CurrentBoardRenderer();

  static inline Event<> OnLevelUIInitialized;

  bool isAutoInit = false;  ///< Start on waking, instead of when the scene's root says so.
  Shared<RoundConfiguration> roundConfigurationDatabase;
  Shared<StableBoardPrioritySystem> stableBoardPriorityAsset;

  // The controllers. One that the scene does not name is looked for below the manager.
  Ref<BoardAnimations> boardAnimations;
  Ref<AbstractMatch3Loader> gameLoader;
  Ref<Match3Logic> logic;
  Ref<ScoreSystem> scoreSystem;
  Ref<AISearchController> aiSearchController;
  Ref<Match3TurnDirector> match3TurnDirector;
  Ref<TriggerTilesSpawner> triggerTilesSpawner;
  Ref<TriggersCombinedController> triggersCombinedController;
  Ref<AbstractTileSwitchInput> tileSwitchInput;
  Ref<ProbabilisticSpawnController> probabilisticSpawnController;
  Ref<PossibleMatchesController> matchesController;
  Ref<BoardShuffleController> boardShuffleController;
  Ref<HintsController> hintsController;
  Ref<TileSpawnerController> tileSpawnerController;

  Ref<AspectRatioCamera> aspectRatioCamera;
  Ref<Transform> boardVisualContainer;
  Ref<Transform> fxPool;  ///< The parent of effects, which thus die with the level.
  Ref<Camera> gameCamera;
  Ref<Camera> layoutCamera;  ///< Set by the level's layout.

  /// The level has been lost, left or rewarded: sounds and live events keep quiet.
  bool gameOver = false;

  // Never empty once the level loads: an asset that is missing leaves its class's defaults.
  Shared<EndGameConfig> endGameConfig;
  Shared<ColorWeightConfig> colorWeightConfig;
  Shared<PlayerSkillTierConfig> playerSkillTierConfig;
  Shared<BoostReminderConfig> boostReminderConfig;

  /// Loads the configuration, sets the controllers up and starts loading the level.
  Task<> InitComponent();
  void GetReferencesToBoardControllers();

  /// The tunings in force; empty until the level's loader has pushed its own.
  Shared<Match3Configuration> configuration() const;
  Shared<BoardAnimationsData> boardAnimationsConfig() const;
  /// A pop never removes the last entry.
  void PushMatch3Configuration(std::string_view configurationUID);
  void PopMatch3Configuration();
  void PushMatch3AnimationConfiguration(std::string_view configurationUID);
  void PopMatch3AnimationConfiguration();

  /// These answer nothing while no board is in play.
  Ref<Board> ActiveBoard() const;
  Ref<Match3BoardRenderer> BoardRenderer() const;
  Ref<GameBoard> gameBoard() const;
  Ref<AbstractLoseCondition> LoseCondition() const;
  Ref<AbstractWinCondition> WinConditions() const;

  bool IsGamePaused() const;
  void LaunchOnLevelUIInitialized() { OnLevelUIInitialized(); }

 protected:
  void Awake() override;

 private:
  void FindCompanions();
  Task<> LoadConfigs();
  void InitControllers();
  void InitScoreSystem();
  void FollowGameOver();

  std::vector<Shared<Match3Configuration>> _configurationStack;
  std::vector<Shared<BoardAnimationsData>> _animationConfigurationStack;
};

/// Marks the object on which a level's cheats act.
class GameCheatsController : public Component {
  ENGINE_TYPE(GameCheatsController, Component)
};

}  // namespace quillmoor
