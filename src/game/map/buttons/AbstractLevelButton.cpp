/*
 * Takes a level's pin from its creation to the tap that opens its window. InitComponent builds the
 * renderer and must come before ConfigureButton, which tells a gate by that renderer and sets the
 * pin's state from the level list and the save. Update scales the pin by camera distance once
 * InitNode has marked it ready. Both tap routes meet in OnPointerClick, which tests the locks and
 * starts GotoGame; that fills the shared BlackBoard, loads the level file and then asks for the
 * window. Level numbers start at 1, while the save's slots and the level list start at 0.
 */
#include "game/map/buttons/AbstractLevelButton.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "game/debug/crash/CrashlyticsController.h"
#include "game/map/MapController.h"
#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/building/Utils.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ProgressionSlots.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractLevelButton) {
  ENGINE_FIELDS(levelbuttonRenderer, windowIdPopup, fallof, threshold, originalScale, minScale,
                stars, levelDifficulty, wasAlreadyCompleted);
  ENGINE_METHODS(OpenButtonLevelInfo);
}
ENGINE_DESCRIBE(PlanetLevelButton) {}

namespace {

Shared<save::PlanetProgression> Progression() {
  const auto save = Service::Get<MemoryCard>();
  return save ? save->planetProgression : nullptr;
}

// Prefers the map's own camera to the main one. Null, when there is neither, makes Update leave
// the scale as it is.
Ref<Transform> MapCameraTransform() {
  const Ref<MapController> map = MapController::Find();
  if (map && map->cameraMap) return map->cameraMap->transform;
  const Ref<Camera> main = Camera::Main();
  return main ? main->transform : nullptr;
}

}  // namespace

// The name is parsed once, so renaming the node later has no effect. A node named 12 gives 12; a
// name that is no number gives -1, which is remembered too and not parsed again.
int AbstractLevelButton::levelNumber() {
  if (!_levelNumberRead) {
    _levelNumberRead = true;
    _levelNumber = strings::TryParseInt(Name()).value_or(-1);
  }
  return _levelNumber;
}

void AbstractLevelButton::InitComponent(std::string popup) {
  isVisible = true;
  if (levelbuttonRenderer) {
    const Ref<SceneObject> pin = Instantiate(levelbuttonRenderer, transform, false);
    pin->transform->SetLocalPosition(kZero);
    abtractLevelButtonRenderer = pin->GetComponent<AbstractLevelButtonRenderer>();
  }
  // The pin starts at its smallest, and although it counts as visible, Update leaves it alone
  // until InitNode sets isInitialized.
  transform->SetLocalScale(minScale);
  isInitialized = false;
  if (abtractLevelButtonRenderer) {
    abtractLevelButtonRenderer->InitComponent();
    // This scale goes on the pin, under the button's transform, so the shrinking by distance
    // multiplies it and does not overwrite it.
    abtractLevelButtonRenderer->transform->SetLocalScale(abtractLevelButtonRenderer->rendererScale);
  }
  windowIdPopup = std::move(popup);
}

// Taps on the world arrive as gestures on the collider under the finger, which is the pin's.
void AbstractLevelButton::OnEnable() {
  BraskInputManager::Instance()->Tap.Add(this, &AbstractLevelButton::OnTap);
}

void AbstractLevelButton::OnDisable() {
  // Testing for an instance first keeps a button that is disabled during shutdown from making a
  // new input manager.
  if (BraskInputManager::IsInstanceValid()) BraskInputManager::Instance()->Tap.RemoveAll(this);
}

void AbstractLevelButton::OnDestroy() { StopAllRoutines(); }

// Every enabled button hears the same tap, so each one must check that the object hit belongs to
// its own hierarchy.
void AbstractLevelButton::OnTap(const InputEventArgs& args) {
  const Ref<SceneObject> hit = args.gesture.Selection;
  if (hit && hit->transform->IsChildOf(transform)) OnPointerClick({});
}

// Without a map the lock test is passed over. OnButtonClicked goes out before the level's own lock
// is looked at, so its listeners hear taps on locked levels too.
void AbstractLevelButton::OnPointerClick(const PointerEvent&) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (!windows->isReady()) return;
  const Ref<MapController> map = MapController::Find();
  if (map && (map->IsInputLock() || map->MapFlowInputLock)) return;
  OnButtonClicked(levelNumber());
  GotoGame();
}

void AbstractLevelButton::Update() {
  if (!isVisible || !isInitialized) return;
  const Ref<Transform> camera = MapCameraTransform();
  if (!camera) return;
  // With the default fallof of 48 and threshold of 3, the pin has its full size below 48 and its
  // smallest beyond 51. At 49.5 the step is 0.5, which gives a scale of about 0.5.
  const float d = Length(camera->Position() - transform->Position());
  if (d > fallof + threshold) {
    transform->SetLocalScale(minScale);
  } else if (d < fallof) {
    transform->SetLocalScale(originalScale);
  } else {
    const float step = Clamp((d - fallof) / threshold, 0, 1);
    transform->SetLocalScale(originalScale + (minScale - originalScale) * step);
  }
}

// Sets the flag and also tells the renderer; code that must leave the pin's look unchanged writes
// isUnlocked directly.
void AbstractLevelButton::SetIsUnlocked(bool unlocked) {
  isUnlocked = unlocked;
  unlocked ? Unlock() : Lock();
}

void AbstractLevelButton::SetIsActive(bool active) {
  isActive = active;
  active ? Activate() : Desactivate();
}

void AbstractLevelButton::SetIsVisible(bool visible) {
  isVisible = visible;
  // Update skips a hidden button, so the shrinking has to be done here. Showing it again needs no
  // scale, since the next Update sets one.
  if (!visible) transform->SetLocalScale(minScale);
}

// The count is kept even without a renderer, but OnNewAnimatedStars goes out only for an animated
// change that a renderer shows.
void AbstractLevelButton::SetNumberOfStars(int number, bool animated) {
  stars = number;
  if (!abtractLevelButtonRenderer) return;
  if (!animated) return abtractLevelButtonRenderer->SetTier(number);
  abtractLevelButtonRenderer->SetAnimateTier(number);
  OnNewAnimatedStars(number);
}

// Each part is filled only if its source exists, and the rest keeps its defaults. The camera's
// place is in world space, the node's in its parent's.
MapNodePosition AbstractLevelButton::GetCurrentMapNodePosition() const {
  MapNodePosition place;
  const Ref<MapController> map = MapController::Find();
  if (map && map->cameraMap) {
    const Ref<Transform> camera = map->cameraMap->transform;
    const Vec3 position = camera->Position();
    const Vec3 angles = camera->EulerAngles();
    place.xPos = position.x, place.yPos = position.y, place.zPos = position.z;
    // Repeat brings the angles into the range from 0 up to 360, so -30 is stored as 330.
    place.xRot = Repeat(angles.x, 360), place.yRot = Repeat(angles.y, 360);
    place.zRot = Repeat(angles.z, 360);
  }
  if (map && map->moveCameraBehaviour) place.distance = map->moveCameraBehaviour->T_CurrentDistance;
  const Vec3 node = transform->LocalPosition();
  place.xNodePos = node.x, place.yNodePos = node.y, place.zNodePos = node.z;
  return place;
}

void AbstractLevelButton::Activate() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->Activate();
}

void AbstractLevelButton::CheckTiers() { CheckLevelData(); }

void AbstractLevelButton::CheckLevelData() {
  const auto progression = Progression();
  if (!progression) return;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  // Slots count from 0, so level 5 reads slot 4.
  const auto slot = progression->GetLevelInfo(context->currentMap(),
                                              QuillmoorConstants::LEVEL_NODES, levelNumber() - 1);
  if (!slot) return;
  levelDifficulty = 0;
  // Right after a first win the pin shows one star fewer than the save holds: a slot with 3 shows
  // 2. A level completed before shows its full count.
  const bool justWon = context->isWin && context->levelNumber == levelNumber();
  SetNumberOfStars(justWon && !wasAlreadyCompleted ? slot->stars - 1 : slot->stars, false);
}

Task<> AbstractLevelButton::GotoGame() {
  if (BlackBoard::isLoadingLevel) co_return;
  // Must run before levelNodeInfo is read, because it is what puts this button's level there.
  ConfigureBlackboard();
  const Shared<LevelNodeInfo> node = BlackBoard::Instance()->levelNodeInfo;
  if (node) {
    const Shared<LevelInfo> level = co_await Utils::LoadLevelFile(node->filename);
    // The button may be destroyed while the file loads, and its members must not be used after
    // that.
    if (IsDestroyed()) co_return;
    BlackBoard::Instance()->SetLevelInfo(level);
  }
  OpenLevelInfo();
}

void AbstractLevelButton::OpenLevelInfo() {
  // A locked level stops only here, after GotoGame has filled the BlackBoard and loaded any level
  // file.
  if (!isUnlocked) return;
  WindowManager::Instance()->NavigateTo(
      windowIdPopup,
      WindowViewConfiguration::WithList({std::string(), levelNumber(), levelDifficulty}));
}

// This and the hooks below only pass the change on to the renderer, and do nothing without one;
// the flags are left to the setters.
void AbstractLevelButton::Desactivate() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->Desactivate();
}
void AbstractLevelButton::Unlock() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->Unlock();
}
void AbstractLevelButton::Lock() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->Lock();
}
void AbstractLevelButton::Enable() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->Enable();
}
void AbstractLevelButton::Disable() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->Disable();
}
void AbstractLevelButton::SetAsPurchasable() {
  if (abtractLevelButtonRenderer) abtractLevelButtonRenderer->SetAsPurchasable();
}

// --- The planet's button ---

void PlanetLevelButton::ConfigureButton() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const std::string& mapName = context->currentMap();
  const auto list = LevelDataController::GetMatch3LevelList(mapName);
  const int number = levelNumber();
  // Pin 7 takes entry 6 of the list. A node without a number has -1, falls outside the range and
  // gets no level.
  _abstractLevel = list && number >= 1 && number <= int(list->levelNodes().size())
                       ? list->levelNodes()[number - 1]
                       : nullptr;
  // A pin with no level behind it is hidden, but a gate, which stands past the map's last level
  // and so never has one, shows the player where the map's levels end.
  if (!_abstractLevel && !abtractLevelButtonRenderer.Is<PinGateButtonRenderer>())
    SetIsVisible(false);
  const auto progression = Progression();
  // With no progress kept for this map, the pin's lock state and stars stay as they were.
  if (!progression || !progression->GetProgression(mapName, QuillmoorConstants::LEVEL_NODES))
    return;
  const Ref<MapController> map = MapController::Find();
  if (!map || !map->pathDrawer.Is<PathDrawerPlanet>()) return;
  // Counts from 0 where pins count from 1: when it is 4, pin 5 is the next to play and pins 1 to 4
  // lie behind it.
  const int next = progression->GetNextLevelFromChapter(mapName);
  // A gate has no level to open. Once the player has come to it, the first gate past the last
  // level won stands open, as the way on that can be bought, and still takes no tap; the path
  // walked runs up to it, as it does to the next level's pin.
  if (!_abstractLevel) {
    if (number != next + 1) return;
    // Only the flag is set, because SetIsActive would also call Activate on the renderer.
    isActive = true;
    return SetAsPurchasable();
  }
  // On a map with no level won, the first pin is opened and made active at once, with no stars to
  // look up.
  if (next == 0 && number == 1) {
    SetIsUnlocked(true);
    SetIsActive(true);
    return;
  }
  // When next is 4, pin 6 and those after it return here and keep their state.
  if (next < number - 1) return;
  // The player has just come back from the win that opened this pin. Only the flag is set, so the
  // level can be entered while the renderer has not yet been told to unlock.
  if (number == next + 1 && context->cameFromGame && context->isWin) {
    isUnlocked = true;
    return;
  }
  SetIsUnlocked(true);
  CheckTiers();
}

void PlanetLevelButton::ConfigureBlackboard() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  const auto progression = Progression();
  const int farthest = progression ? progression->FarthestLevelFinished(
                                         context->currentMap(), QuillmoorConstants::LEVEL_NODES)
                                   : -1;
  const Ref<MapController> map = MapController::Find();
  context->levelNumber = levelNumber();
  context->levelNumberToStart = map && map->pathDrawer ? map->pathDrawer->nodeNumberToStart : 0;
  context->difficulty = DifficultyEnum(levelDifficulty);
  // The farthest level counts from 0: when it is 3, level 4 is finished and level 5, which is 3 +
  // 2, is the new one. Without progression, -1 makes that level 1.
  context->isFarthestLevel = levelNumber() == farthest + 2;
  // Stays set until a map wakes and CacheBlackboard clears it.
  context->cameFromMap = true;
  // Null when the pin has no level, in which case GotoGame loads no file.
  context->levelNodeInfo = _abstractLevel;
  CrashlyticsController::SendBreadCrum(
      fmt::format("Loading core level from LevelDatacontroller: {}", levelNumber()));
}

void PlanetLevelButton::Activate() {
  const auto progression = Progression();
  const auto slot =
      progression ? progression->GetLevelInfo(BlackBoard::Instance()->currentMap(),
                                              QuillmoorConstants::LEVEL_NODES, levelNumber() - 1)
                  : nullptr;
  if (!abtractLevelButtonRenderer) return;
  // A level that already has stars takes the direct way; one with none, or without a slot in the
  // save, takes the ordinary activation.
  if (slot && slot->stars > 0) {
    abtractLevelButtonRenderer->DirectActivate();
  } else {
    abtractLevelButtonRenderer->Activate();
  }
}

void PlanetLevelButton::OpenLevelInfo() {
  // Tested here as well as in the base, which does not report whether it opened the window:
  // OnOpenedLevelInfo must not go out for a locked level.
  if (!isUnlocked) return;
  AbstractLevelButton::OpenLevelInfo();
  OnOpenedLevelInfo(levelNumber());
}

}  // namespace quillmoor
