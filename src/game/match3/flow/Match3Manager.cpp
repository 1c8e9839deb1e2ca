/*
 * Brings a level's engine up and then answers questions about the board in play. Waking finds the
 * parts that the scene left unassigned. `InitComponent` loads the tuning, sets up the logic and
 * the controllers, and only then sends the logic into its load state; the level-loaded event later
 * starts the score system. Two stacks hold the tunings, with the last entry in force. The board
 * accessors start from the loader's `ActiveBoard`, so they follow the level from one board to the
 * next and give null without one.
 */
#include "game/match3/flow/Match3Manager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/loading/BasicLevelLoader.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/stable/StableBoardPrioritySystem.h"
#include "game/match3/matching/RoundConfiguration.h"
#include "game/match3/matching/TriggerTilesSpawner.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/matching/spawning/TileSpawnerController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/camera/AspectRatioCamera.h"
#include "game/match3/specials/combinations/TriggersCombinedController.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/level/NivoraMatch3QuitPopup.h"

namespace quillmoor {
namespace {

// Falls back to a default-constructed config when the service gives none, so that readers of the
// config fields need no null check.
template <class Config>
Task<Shared<Config>> LoadConfig() {
  const Shared<Config> config =
      co_await Service::Get<GameConfigService>()->GetConfig<Config>(Config::kAddress, {});
  co_return config ? config : MakeShared<Config>();
}

// A reference that is already set wins over the search, so calling this again only fills the gaps.
template <class Controller>
void FindIfEmpty(const Component& root, Ref<Controller>& controller) {
  if (!controller) controller = root.GetComponentInChildren<Controller>();
}

}  // namespace

ENGINE_DESCRIBE(GameCheatsController) {}

ENGINE_DESCRIBE(Match3Manager) {
  type.Priority(-100);
  ENGINE_FIELDS(isAutoInit, roundConfigurationDatabase, stableBoardPriorityAsset, gameLoader,
                aspectRatioCamera, boardVisualContainer, fxPool, gameCamera);
}

// The parts are looked up even without `isAutoInit`, so that others can reach them through the
// manager before the scene starts it. With it, the start-up task is not awaited here and may go on
// after `Awake` has returned.
void Match3Manager::Awake() {
  Instance();  // From here on it is valid for those who only ask.
  FindCompanions();
  GetReferencesToBoardControllers();
  if (isAutoInit) InitComponent();
}

void Match3Manager::FindCompanions() {
  FindIfEmpty(*this, boardAnimations);
  FindIfEmpty(*this, logic);
  FindIfEmpty(*this, scoreSystem);
  FindIfEmpty(*this, match3TurnDirector);
  FindIfEmpty(*this, aiSearchController);
  FindIfEmpty(*this, tileSpawnerController);
  if (!fxPool) {
    Log::Info("No fx pool was asigned, one will be created for you");
    fxPool = SceneObject::Create("_FxPool")->transform;
  }
  // Unlike the references above, a loader is not searched for below the manager: either it was
  // assigned beforehand or a basic one is added here.
  if (!gameLoader) {
    Log::Warning("Getting default Match3 Loader");
    gameLoader = AddComponent<BasicLevelLoader>();
  }
}

// Runs on waking and again once the tuning has loaded, so a controller that was added below the
// manager in between is still found before its set-up.
void Match3Manager::GetReferencesToBoardControllers() {
  FindIfEmpty(*this, triggerTilesSpawner);
  FindIfEmpty(*this, triggersCombinedController);
  FindIfEmpty(*this, tileSwitchInput);
  FindIfEmpty(*this, probabilisticSpawnController);
  FindIfEmpty(*this, matchesController);
  FindIfEmpty(*this, boardShuffleController);
  FindIfEmpty(*this, hintsController);
}

Task<> Match3Manager::InitComponent() {
  co_await LoadConfigs();
  // The level can be left while the tuning loads. Going on would then set up parts of a level that
  // is gone.
  if (IsDestroyed()) co_return;
  GetReferencesToBoardControllers();
  logic->InitComponents();
  InitControllers();
  // Subscribed before the change to the load state below, so that an event raised while the level
  // loads cannot be missed.
  Match3Logic::OnLevelLoaded.Add(this, &Match3Manager::InitScoreSystem);
  FollowGameOver();
  logic->ChangeStateToLoadLevel();
}

// The four are awaited one after another, so the controllers, which are set up afterwards, find
// every one of these fields filled.
Task<> Match3Manager::LoadConfigs() {
  endGameConfig = co_await LoadConfig<EndGameConfig>();
  colorWeightConfig = co_await LoadConfig<ColorWeightConfig>();
  playerSkillTierConfig = co_await LoadConfig<PlayerSkillTierConfig>();
  boostReminderConfig = co_await LoadConfig<BoostReminderConfig>();
}

// Nothing is checked for null here: each of these must have been assigned or found by now. Setting
// up the turn director also starts its endless turn loop.
void Match3Manager::InitControllers() {
  triggerTilesSpawner->InitComponent();
  triggersCombinedController->InitComponent();
  tileSwitchInput->InitComponent();
  probabilisticSpawnController->InitComponent();
  matchesController->InitComponent();
  boardShuffleController->InitComponent();
  hintsController->InitComponent();
  match3TurnDirector->InitComponent();
}

// Unsubscribes first, so that the score system is set up on the first load event and not again on
// a later one.
void Match3Manager::InitScoreSystem() {
  Match3Logic::OnLevelLoaded.Remove(this, &Match3Manager::InitScoreSystem);
  scoreSystem->InitComponent();
}

// Several endings set the same flag, so their order does not matter and a repeat changes nothing,
// as when a loss is first confirmed and then final.
void Match3Manager::FollowGameOver() {
  const auto end = [this] { gameOver = true; };
  BoardShuffleController::OnBoardShuffleFailed.Add(this, end);
  WinPanelWindowLogic::OnWinPopupInitialized.Add(this, end);
  Match3Logic::OnLoseGame.Add(this, end);
  NivoraMatch3QuitPopup::QuitButtonClicked.Add(this, end);
  KelvaneUtils::OnRestartMatch3Level.Add(this, end);
  // A loss is announced as soon as it is confirmed, so the flag can already be set when the
  // extender is bought. Play then goes on and the flag is cleared; a later loss sets it again.
  NivoraExtenderScreen::ExtenderPurchased.Add(this, [this] { gameOver = false; });
}

Shared<Match3Configuration> Match3Manager::configuration() const {
  return _configurationStack.empty() ? nullptr : _configurationStack.back();
}

Shared<BoardAnimationsData> Match3Manager::boardAnimationsConfig() const {
  return _animationConfigurationStack.empty() ? nullptr : _animationConfigurationStack.back();
}

void Match3Manager::PushMatch3Configuration(std::string_view configurationUID) {
  _configurationStack.push_back(
      roundConfigurationDatabase->GetRoundConfiguration(configurationUID));
}

// With two entries, the first pop returns to the lower one and a second pop does nothing, so one
// pop too many cannot leave the level without a tuning.
void Match3Manager::PopMatch3Configuration() {
  if (_configurationStack.size() > 1) _configurationStack.pop_back();
}

// `boardAnimations` holds its own reference to the data, so every change of this stack has to hand
// it the new last entry. Changing the stack alone would leave the former data in use.
void Match3Manager::PushMatch3AnimationConfiguration(std::string_view configurationUID) {
  _animationConfigurationStack.push_back(
      roundConfigurationDatabase->GetAnimationConfiguration(configurationUID));
  boardAnimations->data = boardAnimationsConfig();
}

void Match3Manager::PopMatch3AnimationConfiguration() {
  if (_animationConfigurationStack.size() <= 1) return;
  _animationConfigurationStack.pop_back();
  boardAnimations->data = boardAnimationsConfig();
}

Ref<Board> Match3Manager::ActiveBoard() const {
  return gameLoader ? gameLoader->ActiveBoard : nullptr;
}

Ref<Match3BoardRenderer> Match3Manager::BoardRenderer() const {
  const Ref<Board> board = ActiveBoard();
  return board ? board->boardRenderer() : nullptr;
}

// Null can mean that there is no level or that the level has no active board yet; a caller cannot
// tell the two apart.
Ref<GameBoard> Match3Manager::CurrentBoard() {
  const auto manager = Current();
  return manager ? manager->gameBoard() : nullptr;
}

Ref<Match3Logic> Match3Manager::CurrentLogic() {
  const auto manager = Current();
  return manager ? manager->logic : nullptr;
}

Ref<Match3BoardRenderer> Match3Manager::CurrentBoardRenderer() {
  const auto manager = Current();
  return manager ? manager->BoardRenderer() : nullptr;
}

// The way leads from loader to board to renderer to game board, and the first missing link makes
// the answer null.
Ref<GameBoard> Match3Manager::gameBoard() const {
  const Ref<Match3BoardRenderer> renderer = BoardRenderer();
  return renderer ? renderer->gameBoard() : nullptr;
}

// The condition comes from the loader, not the board, yet is given only while the board has a
// renderer. That check also covers `gameLoader`: without a loader there is no renderer, so it is
// not dereferenced.
Ref<AbstractLoseCondition> Match3Manager::LoseCondition() const {
  return BoardRenderer() ? gameLoader->loseCondition() : nullptr;
}

Ref<AbstractWinCondition> Match3Manager::WinConditions() const {
  const Ref<Match3BoardRenderer> renderer = BoardRenderer();
  return renderer ? renderer->winConditions : nullptr;
}

// Also false while no logic has been found.
bool Match3Manager::IsGamePaused() const { return logic && logic->IsIn(logic->pauseGameState); }

}  // namespace quillmoor
