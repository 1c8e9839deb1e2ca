/*
 * Keeps the map's skin, starts the building of the map and handles the exit.
 */
#include "game/ui/screens/map/LevelMapWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelMapWindowLogic) {
  ENGINE_FIELDS(_leftIconButtonContainer, _rightIconButtonContainer, _bottomRightNextToPlayButton);
  ENGINE_METHODS(ExitButton);
}

Task<> LevelMapWindowLogic::LoadLevelMap(Shared<LevelMapSkinData> levelMapSkinData) {
  // Stored first, so the builder can read the skin from the window it is given.
  _levelMapSkinDataData = levelMapSkinData;
  // With a builder set, raising OnLevelMapReady is left to it.
  if (buildAndEnterMap) co_return co_await buildAndEnterMap(this);
  OnLevelMapReady(this);
}

void LevelMapWindowLogic::ExitButton() {
  OnExitButtonPressed();
  KelvaneUtils::ReturnToFrontEnd();
}

HudElement LevelMapWindowLogic::GetHudElementsForWindow() {
  return HudElement::Coins | HudElement::Settings | HudElement::OffMapUi;
}

}  // namespace quillmoor
