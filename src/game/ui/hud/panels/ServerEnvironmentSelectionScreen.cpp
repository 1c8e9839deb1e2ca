/*
 * Hands the chosen environment to ServerEnvironmentManager and then removes the selection screen.
 */
#include "game/ui/hud/panels/ServerEnvironmentSelectionScreen.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ServerEnvironmentSelectionScreen) {
  ENGINE_METHODS(Dev1Selected, Dev2Selected, QA1Selected, StagingSelected, ProdSelected,
                 UnsureSelected);
}

void ServerEnvironmentSelectionScreen::EnvironmentSelected(Environment environment) {
  ServerEnvironmentManager::SetCustomEnvironment(environment);
  // Destroys the whole object, not just this component, so the screen takes one choice.
  Destroy(sceneObject);
}

}  // namespace quillmoor
