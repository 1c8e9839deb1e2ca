/*
 * Brings a level up in stages. Awake makes the instance known and waits for the game manager;
 * InitZRGame then subscribes to the layout, interface, loading screen and level events before it
 * initialises the flow logic and the match-3 manager. Three of the handlers each set one flag and
 * call StartLevelIfReady, so whichever event comes last starts the level, in whatever order they
 * arrive. The interface, layout and cameras are handed out from cached references.
 */
#include "game/match3/flow/ZRGame.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/effects/screen/FxManager.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/presentation/LevelCompletedTextController.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRGame) {
  type.Priority(-90).Requires<GameFlowLogic>();
  ENGINE_FIELDS(Logic, gameCheatController, levelCompletedTextController, worldRepresentation,
                quadRenderer);
  ENGINE_FIELDS(renderBoardCamera, ortographicCamera, ortographicCameraFront, perspectiveCamera,
                perspectiveFrontLayoutCamera, perspectiveInBoardCamera);
}

void ZRGame::Awake() {
  Instance();  // From here on it is valid for those who only ask.
  if (!Logic) Logic = GetComponent<GameFlowLogic>();
  fxManager = FindComponent<FxManager>();
  GameManager::WhenReady({this, &ZRGame::InitZRGame});
}

void ZRGame::InitZRGame() {
  Service::Get<MemoryCard>()->user->SetCurrentMap(BlackBoard::Instance()->currentMap());
  BaseLayout::OnLayoutLoaded.Add(this, &ZRGame::HandleOnLayoutLoaded);
  GameUiController::OnGameUiLoaded.Add(this, &ZRGame::HandleOnGameUiLoaded);
  LoadingScreen::OutroFinished.Add(this, &ZRGame::HandleOnLoadingScreenFinished);
  Match3Logic::OnLevelLoaded.Add(this, &ZRGame::HandleOnLevelLoaded);
  // With no loading screen active there is no outro to wait for, so this condition counts as met
  // from the start.
  _loadingScreenFinished = !LoadingScreen::GetActiveLoadingScreen();

  Logic->InitComponent();
  Match3Manager::Instance()->InitComponent();
}

Ref<GameUiController> ZRGame::UI() {
  // Only a successful search is remembered. While the interface is still missing, each call
  // searches the scene again.
  if (!_ui) _ui = FindComponent<GameUiController>();
  return _ui;
}

Ref<GameUiController> ZRGame::CurrentUI() { return IsInstanceValid() ? Instance()->UI() : nullptr; }
Ref<Camera> ZRGame::CurrentWorldCamera() {
  return IsInstanceValid() ? Instance()->worldMiddleGroundCamera : nullptr;
}

Ref<BaseLayout> ZRGame::Layout() {
  if (!baseLayout) baseLayout = FindComponent<BaseLayout>();
  return baseLayout;
}

int ZRGame::GetVariant(int type) const {
  // The lookup must not insert. Indexing the map for type 7 would store a 0, and a later
  // AddVariant(7, 3) would then be ignored, since the first entry for a type stays.
  const auto found = _variantPerType.find(type);
  return found == _variantPerType.end() ? 1 : found->second;
}

void ZRGame::HandleOnLayoutLoaded(Ref<Camera> middleGroundCamera) {
  worldMiddleGroundCamera = middleGroundCamera;
  // StartLevelIfReady does not look at this flag, so the level can start before the layout has
  // loaded.
  layoutLoaded = true;
}

void ZRGame::HandleOnGameUiLoaded() {
  _uiInitialized = true;
  StartLevelIfReady();
}

void ZRGame::HandleOnLoadingScreenFinished() {
  _loadingScreenFinished = true;
  StartLevelIfReady();
}

void ZRGame::HandleOnLevelLoaded() {
  _levelLoaded = true;
  // The interface scene is loaded only if none has reported in and no object carries the UI tag,
  // which prevents a second copy. Additive loading keeps the level's own scene.
  if (!_uiInitialized && !SceneObject::FindWithTag("UI")) {
    const bool countsMoves = Match3Manager::Instance()->LoseCondition().Is<LoseMoves>();
    Scenes::Load(countsMoves ? "Game UI" : "BonusLevelGameUI", SceneMode::Additive);
  }
  StartLevelIfReady();
}

void ZRGame::StartLevelIfReady() {
  // The last test makes the start happen once: an event that is raised again later finds
  // _levelStarted set and changes nothing.
  if (!_levelLoaded || !_uiInitialized || !_loadingScreenFinished || _levelStarted) return;
  _levelStarted = true;
  UI()->InitComponent();
  Logic->ChangeStateToInitGame();
}

}  // namespace quillmoor
