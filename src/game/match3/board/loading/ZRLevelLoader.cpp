/*
 * Runs the loading of a match-3 level as one coroutine. The shared `BlackBoard` says which level
 * is wanted; its node gives a file name, the file gives a `LevelInfo`, and that object then feeds
 * the boards, the layout and the round configuration. `LoadLevelAsync` sets this order and tests
 * `IsDestroyed` between its steps, because the loader can vanish while it is suspended. A missing
 * level node, level object or layout prefab ends in an exception, while a missing service, quad or
 * background is skipped.
 */
#include "game/match3/board/loading/ZRLevelLoader.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/board/Board.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/matching/RoundConfiguration.h"
#include "game/match3/render/pieces/PieceRenderer.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {
namespace {

// The test service is optional: without it the object keeps the values it came with.
void ApplyABOverrides(Ref<Object> object) {
  if (const auto tests = Service::Get<ABTestService>()) tests->PerformOverrides(object);
}

}  // namespace

ENGINE_DESCRIBE(ZRLevelLoader) {}

Task<> ZRLevelLoader::LoadLevelAsync() {
  if (const auto tracker = Service::Get<LocationTracker>()) {
    tracker->SetLocationState(MakeShared<LocationTracker::Match3LocationState>());
  }
  const auto context = BlackBoard::Instance();
  // One of the two flags has to be set before the scene loads, otherwise loading stops here,
  // before a level is looked up.
  if (!context->cameFromMap && !context->usingMetagame) {
    throw std::runtime_error("Test levels are only supported inside the editor");
  }
  const auto node = FindLevelNode();
  ApplyABOverrides(node);

  // The scene may be left during any of the waits.
  const Shared<LevelInfo> level = co_await Utils::LoadLevelFile(node->filename);
  if (IsDestroyed()) co_return;
  // The context is told of the level before the event is raised, so listeners run after the
  // `BlackBoard` has been updated.
  context->SetLevelInfo(level);
  OnLevelInfoLoaded(level);
  if (level->boardTransitionType == BoardTransitionType::HorizontalScroll) {
    // A scrolling level does not fade its picture in, so the alpha has to be 1 from the start; the
    // other branch starts it at 0.
    centerToPosition = false;
    if (const auto quad = ZRGame::Instance()->quadRenderer)
      quad->OwnMaterial()->SetFloat("_Alpha", 1);
  } else {
    DrawBoardsThroughFadingPicture();
  }

  // The character, the layout and the round configuration wait until the boards have been built,
  // backgrounds included.
  co_await BuildBoardsAsync(level, node->filename);
  if (IsDestroyed()) co_return;
  LoadCharacter();
  co_await LoadLayoutAsync(level);
  if (IsDestroyed()) co_return;
  co_await LoadRoundConfigurationAsync(level);
}

// Needs a quad with a parent, since the parent's object is what gets switched on at the end;
// without either of them nothing is changed.
void ZRLevelLoader::DrawBoardsThroughFadingPicture() {
  const auto game = ZRGame::Instance();
  const Ref<Renderer> quad = game->quadRenderer;
  if (!quad || !quad->transform->Parent()) return;
  // Unseen until the first board is shown: the picture fades in with it.
  quad->OwnMaterial()->SetFloat("_Alpha", 0);
  if (const Ref<Camera> camera = game->renderBoardCamera) {
    // A picture that is not cleared would keep what the board left behind.
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Clear();
  }
  quad->transform->Parent()->sceneObject->SetActive(true);
}

// Uses the node the context already holds, or looks one up and stores it there for later calls. An
// index of -1 counts as no node. A lookup without a result becomes an exception, so the caller can
// use the node unchecked.
Shared<LevelNodeInfo> ZRLevelLoader::FindLevelNode() const {
  const auto context = BlackBoard::Instance();
  if (!context->levelNodeInfo || context->levelNodeInfo->index == -1) {
    // Level numbers count from 1 and the lookup counts from 0, so level 12 is asked for as 11.
    context->levelNodeInfo = LevelDataController::GetLevelNodeInfoFromMap(
        GameManager::Instance()->mapConfig, context->currentMap(), context->levelNumber - 1);
  }
  if (context->levelNodeInfo) return context->levelNodeInfo;
  throw std::runtime_error(
      fmt::format("The map \"{}\" has no level {}", context->currentMap(), context->levelNumber));
}

// Both parameters are taken by value, so the coroutine keeps them alive across its waits. The
// templates must be loaded first because `ToGameObject` builds the level from them.
Task<> ZRLevelLoader::BuildBoardsAsync(Shared<LevelInfo> level, std::string fileName) {
  const auto templates = co_await level->GetRequiredPrefabsAsync();
  if (IsDestroyed()) co_return;
  const auto object = level->ToGameObject(fileName, templates);
  if (!object) throw std::runtime_error(fmt::format("The level {} cannot be built", fileName));

  for (const auto& board : AdoptLevel(object)) co_await LoadBoardBackgroundAsync(board);
}

Task<> ZRLevelLoader::LoadBoardBackgroundAsync(Ref<Board> board) {
  const AssetReference background = GameManager::Instance()->match3PuzzleBackgroundRef;
  if (!background) co_return;
  const auto prefab = co_await background.Load<SceneObject>();
  const auto renderer = prefab ? prefab->GetComponentInChildren<PieceRenderer>() : nullptr;
  // The board may have gone during the load, so it is tested again here. What is handed over is
  // the object that carries the renderer, which need not be the root of the prefab.
  if (board && renderer) board->OverrideBoardPieceBackgrounds(renderer->sceneObject);
}

void ZRLevelLoader::LoadCharacter() {
  const auto characters = GameManager::Instance()->characterSystem;
  if (const auto selected = BlackBoard::Instance()->selectedLevelCharacterInfo) {
    ApplyABOverrides(selected);
    characters->SetCharacter(selected);
  }
  // Runs with or without a selected character, and after `SetCharacter`, so a new selection is in
  // place by then.
  characters->InitCharacterPowerUp();
}

Task<> ZRLevelLoader::LoadLayoutAsync(Shared<LevelInfo> level) {
  const auto game = ZRGame::Instance();
  if (level->layoutPrefab.empty()) {
    // Clearing the reference keeps a layout from an earlier level from staying in use.
    game->baseLayout = nullptr;
    if (const auto camera = SceneObject::Find("Perspective VFX Camera")) {
      camera->GetComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    }
    co_return;
  }

  const auto prefab =
      co_await Assets::Load<BaseLayout>("Match3/Layouts/" + level->layoutPrefab + ".prefab");
  if (!prefab) throw std::runtime_error("There is no layout " + level->layoutPrefab);
  // The game may have gone during the load; testing it first avoids creating a layout that nothing
  // would hold.
  if (!game) co_return;
  const auto layout = Instantiate(prefab);
  // The layout is initialised before it is published in `baseLayout`, so readers of that field do
  // not meet it half ready.
  layout->Initialize();
  game->baseLayout = layout;
}

Task<> ZRLevelLoader::LoadRoundConfigurationAsync(Shared<LevelInfo> level) {
  const auto database = co_await Assets::Load<RoundConfiguration>(ROUND_CONFIG_BASE_PATH);
  // Nothing has been written yet, so a loader destroyed during the load leaves the manager's
  // configuration as it was.
  if (IsDestroyed()) co_return;
  const auto manager = Match3Manager::Instance();
  manager->roundConfigurationDatabase = database;
  manager->PushMatch3Configuration(level->roundConfig);
  manager->PushMatch3AnimationConfiguration(level->roundAnimationConfig);
}

}  // namespace quillmoor
