/*
 * Runs a loop of plays over scene reloads. RunInit subscribes to the level's events and starts the
 * tester; the show handler notes the starting moves, the win handler works out how many were used,
 * and the end of the free fall completes the run. RunCompleted then unsubscribes, stores the
 * count, saves and reloads the scene, whose loaded callback calls RunInit again. The list of
 * counts and the start time live in this object, which is kept across scenes for that reason.
 */
#include "game/debug/testers/ZRBoardDataAcquisitionController.h"

#include <limits>

#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Random.h"
#include "engine/text/Culture.h"
#include "game/debug/testers/ZRAutoMatcherTester.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRBoardDataAcquisitionController) {
  ENGINE_FIELDS(autoMatcherTesterForDatAcquisition, autoplay, changeColorProbability,
                colorProbability, setMovesToMax, saveDataToFile, fileNameSuffix);
}
ENGINE_DESCRIBE(DataAcquisitionSpawner) { ENGINE_FIELDS(dataAcquisition); }

namespace {

Ref<ZRBoardDataAcquisitionController> current;

// The reference is static, so it is dropped in the shutdown phase instead of being left to static
// destruction.
const FrameSystem kForget(Phase::Shutdown, "data acquisition", [] { current = nullptr; });

}  // namespace

Ref<ZRBoardDataAcquisitionController> ZRBoardDataAcquisitionController::Instance() {
  return current;
}

void ZRBoardDataAcquisitionController::Awake() {
  current = this;
  // RestartScene reloads the active scene, which would otherwise destroy this object and its
  // counts.
  sceneObject->KeepAcrossScenes();
  Application::SetRunInBackground(true);  // Runs go on while the window is minimised.
  // Taken once, not for each run, so that later saves of the same level go to the same file.
  runStarTime = DateTime::Now();
  RunInit();
}

void ZRBoardDataAcquisitionController::OnDestroy() {
  Unsubscribe();
  // An older instance destroyed after a newer one has woken must not clear the newer one's
  // reference.
  if (current == Ref<ZRBoardDataAcquisitionController>(this)) current = nullptr;
}

// Each call must be matched by Unsubscribe before the next, as RunCompleted does, or the handlers
// would be added twice.
void ZRBoardDataAcquisitionController::RunInit() {
  Match3Logic::OnFreeFallFinished.Add(this, &ZRBoardDataAcquisitionController::RunCompleted);
  Match3Logic::OnShowBoard.Add(this, &ZRBoardDataAcquisitionController::HandleOnShowBoard);
  Match3Logic::OnWinGame.Add(this, &ZRBoardDataAcquisitionController::OnWinGame);
  if (autoplay && autoMatcherTesterForDatAcquisition) autoMatcherTesterForDatAcquisition->Init();
}

void ZRBoardDataAcquisitionController::Unsubscribe() {
  Match3Logic::OnFreeFallFinished.Remove(this, &ZRBoardDataAcquisitionController::RunCompleted);
  Match3Logic::OnShowBoard.Remove(this, &ZRBoardDataAcquisitionController::HandleOnShowBoard);
  Match3Logic::OnWinGame.Remove(this, &ZRBoardDataAcquisitionController::OnWinGame);
}

// The spawner's colour probabilities change nothing in this game: they only name the file.
void ZRBoardDataAcquisitionController::HandleOnShowBoard(float, float) {
  const auto moves = LoseMoves::OfTheLevel();
  if (!moves) return;
  // Must come before the start is read, so that the difference at the win holds in both modes: 30
  // moves with 7 left give 23, and the largest int less what remains after 23 moves gives 23 too.
  if (setMovesToMax) moves->SetRemainingMoves(std::numeric_limits<int>::max());
  startMoves = moves->remainingMoves();
}

// The count is taken at the win, before the moves that free fall turns into specials are set.
void ZRBoardDataAcquisitionController::OnWinGame() {
  const auto moves = LoseMoves::OfTheLevel();
  if (!moves) return;
  movesToWin = startMoves - moves->remainingMoves();
  // With `setMovesToMax` about two billion moves remain here; a small number replaces them, so
  // that the free fall has an end.
  moves->SetRemainingMoves(Random::Range(10, 20));
}

void ZRBoardDataAcquisitionController::RunCompleted() {
  // First of all, so that no event during the save and the reload counts as part of another run.
  Unsubscribe();
  if (autoplay && autoMatcherTesterForDatAcquisition)
    autoMatcherTesterForDatAcquisition->Terminate();
  movesToWinList.push_back(movesToWin);
  // Saved after each run, so that closing the game loses no finished run.
  if (saveDataToFile) SaveData();
  RestartScene();
}

std::string ZRBoardDataAcquisitionController::FilePath() const {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  std::string probabilities;
  // Joined by commas: 0.2 and 0.3 give "0.2,0.3", and an empty list gives nothing.
  for (const float value : colorProbability) {
    if (!probabilities.empty()) probabilities += ",";
    probabilities += fmt::format("{}", value);
  }
  const std::string name = fmt::format(
      "MovesToWin {} {} Level {} {} {}",
      runStarTime.ToString("yyyy-MM-dd_HH-mm-ss", Culture::Invariant()), context->currentMap(),
      context->levelNumber + context->levelNumberToStart, probabilities, fileNameSuffix);
  // The folder stays inside the game's own data folder.
  return platform::files::Join(platform::files::Join(platform::Folders::Data(), FOLDER_NAME),
                               name + ".json");
}

void ZRBoardDataAcquisitionController::SaveData() {
  const std::string path = FilePath();
  // The map and the suffix become part of the name. If it is refused nothing is written, but the
  // counts stay in memory and the next run still starts.
  if (!platform::files::IsPlainName(platform::files::NameOf(path))) {
    Log::Warning("The data acquisition's file name {} is not a plain name", path);
    return;
  }
  platform::files::CreateFolder(platform::files::Join(platform::Folders::Data(), FOLDER_NAME));
  filename = path;
  // Writes the whole list each time, so after three runs the file holds three numbers.
  platform::files::Write(path, Json::ArrayOf(movesToWinList).Dump(2));
}

void ZRBoardDataAcquisitionController::RestartScene() {
  BlackBoard::Instance()->isRestart = true;
  const Ref<LoadingScreen> loading = LoadingScreen::PushLoadingScreen();
  // Without a loading screen nothing subscribes again, and the series of runs stops here.
  if (!loading) return;
  // Subscribed before the load starts, so that its end cannot be missed. The handler removes
  // itself, and RunInit waits for the new scene.
  loading->SceneLoaded.Add(this, [this, loading] {
    if (loading) loading->SceneLoaded.RemoveAll(this);
    if (const auto transitions = Service::Get<TransitionManager>()) transitions->PopTransition();
    RunInit();
  });
  loading->LoadScene(Scenes::Active()->Name(), false);
}

void DataAcquisitionSpawner::Awake() {
  // A spawner in the reloaded scene wakes again for each run, while the controller has survived;
  // this check prevents a second one.
  if (!ZRBoardDataAcquisitionController::Instance() && dataAcquisition)
    Instantiate(dataAcquisition);
}

}  // namespace quillmoor
