/*
 * Runs a debug window that lists the levels of one map and starts the one whose row is switched
 * on. Opening it reads the map names and the current map, and each change of map rebuilds the rows
 * from the level list and the saved progression. Playing copies the choice into the shared
 * BlackBoard, loads the level from what was written there, and then opens the pre-level popup. The
 * popup's static play event comes back here to close the window, so the subscription is dropped
 * both after use and on destruction.
 */
#include "game/debug/popups/NivoraDebugLevelSelectPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/launch/Match3GameModeDefault.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ProgressionSlots.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/screens/level/NivoraPreLevelPopup.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugLevelSelectToggle) {
  ENGINE_FIELDS(textComponent, checkmarkObject, levelIndex);
}
ENGINE_DESCRIBE(NivoraDebugLevelSelectPopup) {
  ENGINE_FIELDS(scrollRectContentTransform, levelSelectTogglePrefab, toggleGroup, mapNameText);
  ENGINE_METHODS(OnPreviousMapPressed, OnNextMapPressed, OnPlayPressed, OnBackPressed);
}

namespace {

constexpr char kLevelNodesTrack[] = "levelNodes";
constexpr char kPrimaryMap[] = "Primary";

}  // namespace

void NivoraDebugLevelSelectToggle::SetDisplayName(std::string name) {
  _displayName = std::move(name);
  if (textComponent) textComponent->SetText(_displayName);
}

void NivoraDebugLevelSelectToggle::SetCompleted(bool completed) {
  _completed = completed;
  if (checkmarkObject) checkmarkObject->SetActive(completed);
}

void NivoraDebugLevelSelectPopup::Start() {
  Base::Start();
  Initialize();
}

void NivoraDebugLevelSelectPopup::OnDestroy() {
  // A window closed without playing must not be called by the next level's play button.
  NivoraPreLevelPopup::OnPlayButtonPressed.Remove(
      this, &NivoraDebugLevelSelectPopup::OnPreLevelPlayPressed);
  Base::OnDestroy();
}

void NivoraDebugLevelSelectPopup::Initialize() {
  if (!scrollRectContentTransform || !levelSelectTogglePrefab) return;
  _memoryCard = Service::Get<MemoryCard>();
  _mapNames = GameManager::Instance()->GetMaps();
  const std::string& current = BlackBoard::Instance()->currentMap();
  const auto found = std::ranges::find(_mapNames, current);
  // A current map missing from the list leaves -1, for which selectedMapName() is empty and no
  // rows are built until StepMap() picks a map.
  _selectedMapIndex = found == _mapNames.end() ? -1 : static_cast<int>(found - _mapNames.begin());
  BuildLevelListForSelectedMap();
}

std::string NivoraDebugLevelSelectPopup::selectedMapName() const {
  if (_selectedMapIndex < 0 || _selectedMapIndex >= std::ssize(_mapNames)) return {};
  return _mapNames[_selectedMapIndex];
}

// With no map selected, stepping back starts at the last map and stepping forward at the first.
void NivoraDebugLevelSelectPopup::StepMap(int step) {
  const int count = static_cast<int>(_mapNames.size());
  if (count == 0) return;
  if (_selectedMapIndex < 0) {
    _selectedMapIndex = step < 0 ? count - 1 : 0;
  } else {
    // In C++ the remainder of a negative number is not positive, hence the added count: with three
    // maps, stepping back from 0 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2.
    _selectedMapIndex = ((_selectedMapIndex + step) % count + count) % count;
  }
  BuildLevelListForSelectedMap();
}

void NivoraDebugLevelSelectPopup::OnPreviousMapPressed() { StepMap(-1); }
void NivoraDebugLevelSelectPopup::OnNextMapPressed() { StepMap(1); }

// The old rows go before the level list is fetched, so a map without a list shows its name and no
// rows. An empty map name returns earlier and leaves the rows as they are.
void NivoraDebugLevelSelectPopup::BuildLevelListForSelectedMap() {
  const std::string map = selectedMapName();
  if (map.empty()) return;
  for (const Ref<SceneObject>& row : _createdLevelSelectToggles) {
    if (row) Destroy(row);
  }
  _createdLevelSelectToggles.clear();
  if (mapNameText) mapNameText->SetText(map);
  const Shared<Match3LevelList> levels = LevelDataController::GetMatch3LevelList(map);
  if (!levels) return;
  const auto progression = _memoryCard ? _memoryCard->planetProgression : nullptr;
  const bool hasTrack = progression && progression->GetProgression(map, kLevelNodesTrack);
  const int farthest = hasTrack ? progression->FarthestLevelFinished(map, kLevelNodesTrack) : -1;
  int index = 0;
  for (const Shared<LevelNodeInfo>& node : levels->levelNodes()) {
    const Ref<SceneObject> row =
        Instantiate(levelSelectTogglePrefab, scrollRectContentTransform.As<Transform>(), false);
    row->transform->SetLocalScale(kOne);
    row->SetActive(true);
    if (const auto toggle = row->GetComponent<Toggle>()) toggle->SetGroup(toggleGroup);
    const auto entry = row->GetComponent<NivoraDebugLevelSelectToggle>();
    entry->SetDisplayName(fmt::format("{}: {}", index + 1, node->filename));
    entry->levelNodeInfo = node;
    entry->levelIndex = index;
    // A stored result decides by its stars, and without one the farthest finished level decides.
    // With farthest at 5 and no result, index 4 is marked and index 5 is not; a stored result of
    // zero stars leaves index 4 unmarked.
    if (hasTrack) {
      const auto result = progression->GetLevelInfo(map, kLevelNodesTrack, index);
      entry->SetCompleted(result ? result->stars != 0 : index < farthest);
    }
    _createdLevelSelectToggles.push_back(row);
    ++index;
  }
}

void NivoraDebugLevelSelectPopup::OnPlayPressed() {
  if (!toggleGroup) return;
  Ref<NivoraDebugLevelSelectToggle> chosen;
  for (const Ref<SceneObject>& row : _createdLevelSelectToggles) {
    const auto toggle = row ? row->GetComponent<Toggle>() : nullptr;
    if (toggle && toggle->IsOn()) {
      chosen = row->GetComponent<NivoraDebugLevelSelectToggle>();
      break;
    }
  }
  if (!chosen) return;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const std::string map = selectedMapName();
  // These values are set before the load starts, because the task below takes game mode, map and
  // level number from the BlackBoard and not from arguments. Rows count from 0 and levels from 1,
  // so row index 4 becomes level 5.
  context->SetCurrentMap(map);
  context->levelNodeInfo = chosen->levelNodeInfo;
  context->levelNumber = chosen->levelIndex + 1;
  context->difficulty = DifficultyEnum::Normal;
  context->isWin = false;
  context->gameMode = map == kPrimaryMap ? GameManager::Instance()->defaultGameMode
                                         : MakeShared<Match3GameModeDefault>(
                                               _memoryCard, Service::Get<InventoryService>(), map);
  context->usingMetagame = bool(MetaGameController::Find());
  SetLevelInfoAndOpenPreLevelScreen();
}

// Nothing awaits this task, so a failed load is caught and logged here. After a failed or empty
// load the popup stays unopened, though the BlackBoard already holds the new choice.
Task<> NivoraDebugLevelSelectPopup::SetLevelInfoAndOpenPreLevelScreen() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  Shared<LevelInfo> level;
  try {
    level = co_await MetaMatch3Bridge::LoadModifiedLevel(context->gameMode, context->currentMap(),
                                                         context->levelNumber);
  } catch (const std::exception& error) {
    Log::Warning("The level select could not read level {} of {}: {}", context->levelNumber,
                 context->currentMap(), error.what());
    co_return;
  }
  if (!level) co_return;
  context->SetLevelInfo(level);
  OpenPreLevelScreen();
}

void NivoraDebugLevelSelectPopup::OpenPreLevelScreen() {
  // The flag keeps a second press of play, made after coming back from the popup, from adding the
  // handler twice.
  if (!_hasAddedPlayButtonHandler) {
    NivoraPreLevelPopup::OnPlayButtonPressed.Add(
        this, &NivoraDebugLevelSelectPopup::OnPreLevelPlayPressed);
    _hasAddedPlayButtonHandler = true;
  }
  WindowManager::Instance()->NavigateTo(
      "NivoraPreLevelPopup",
      WindowViewConfiguration::With({{NivoraPreLevelPopup::SCREEN_CONTEXT, ScreenContext::meta}}),
      NavigationActionPriority::ExecuteWhenReady);
}

void NivoraDebugLevelSelectPopup::OnPreLevelPlayPressed() {
  NivoraPreLevelPopup::OnPlayButtonPressed.Remove(
      this, &NivoraDebugLevelSelectPopup::OnPreLevelPlayPressed);
  ExitButton();
}

void NivoraDebugLevelSelectPopup::OnBackPressed() {
  // The instance is checked first because the logic is read through it. With a level present but
  // not yet started, back leads to the front end; otherwise it closes this window.
  const bool inLevelBeforeStart = Match3Manager::IsInstanceValid() &&
                                  !Match3Manager::Instance()->logic->isMatch3EngineGameStarted;
  if (inLevelBeforeStart) {
    KelvaneUtils::ReturnToFrontEnd();
  } else {
    WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
  }
}

}  // namespace quillmoor
