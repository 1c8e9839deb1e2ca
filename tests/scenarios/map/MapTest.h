#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "game/map/MapController.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/flow/FlowManager.h"
#include "game/map/legacy/GizmetBayFSM.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"

/// The fixture for the saga map, which a player reaches through the map bay.
class MapTest : public WorldTest {
 protected:
  using MapController = quillmoor::MapController;
  using GizmetBayFSM = quillmoor::GizmetBayFSM;

  /// Into the bay from the village, by the testers' window's button; until the bay's window is up.
  engine::Ref<GizmetBayFSM> ReachTheBay() {
    ReachTheWorld();
    quillmoor::WindowManager::Instance()->NavigateTo("DebugTriggerPopup");
    Player().Tap("Map bay");
    Player().WaitForScene("GizmetBay");
    Player().WaitFor("GizmetInfoWindow/Card/Go");
    return GizmetBayFSM::Find();
  }
  /// Back from a level, the bay goes straight on into the map that the player was on.
  void LoadTheBay() {
    quillmoor::LoadingScreen::PushLoadingScreen()->LoadScene("GizmetBay", true);
    Player().WaitForScene("GizmetBay");
  }
  /// Go, and on until the map's flow has let go of the input.
  engine::Ref<MapController> FlyIntoTheMap() {
    Player().Tap("Go");
    Game().StepUntil([] {
      const auto bay = GizmetBayFSM::Find();
      const auto map = MapController::Find();
      return bay && bay->IsFsmInPlanetState() && map && map->moveCameraBehaviour->isEnable;
    });
    Game().StepSeconds(0.5);  // The pins start to scale with distance a moment later.
    return MapController::Find();
  }
  /// The testers' window's map of gates, from the village; until its camera takes the input.
  void OpenTheGatesMap() {
    quillmoor::WindowManager::Instance()->NavigateTo("DebugTriggerPopup");
    Player().Tap("Map gates");
    Player().WaitForScene("BasicMapGates");
    Game().StepUntil([] {
      const auto map = MapController::Find();
      return map && map->moveCameraBehaviour && map->moveCameraBehaviour->isEnable;
    });
  }
  engine::Ref<quillmoor::AbstractLevelButton> Pin(int levelNumber) {
    return MapController::Find()->pathDrawer->GetAbstractLevelButtonFromLevelIndex(levelNumber - 1);
  }
  /// Where the pin stands on the screen.
  engine::Vec2 OnScreen(int levelNumber) {
    const auto map = MapController::Find();
    const auto pin = Pin(levelNumber);
    const engine::Vec3 point =
        map->cameraMap->WorldToScreenPoint(pin->transform->Position() + engine::Vec3{0, 0.8f, 0});
    return {point.x, point.y};
  }
  std::string TopWindow() {
    const auto top = quillmoor::WindowManager::Instance()->TopWindow();
    return top ? top->windowId : std::string();
  }
};
