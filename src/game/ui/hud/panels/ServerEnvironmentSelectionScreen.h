/*
 * Maps each button of the environment screen to one backend; all of them go through
 * EnvironmentSelected, which stores the choice and closes the screen.
 */
#pragma once

#include "game/startup/environment/ServerEnvironmentManager.h"

namespace quillmoor {

/// Lets a tester choose the backend, and goes once that is stored.
class ServerEnvironmentSelectionScreen : public Component {
  ENGINE_TYPE(ServerEnvironmentSelectionScreen, Component)

 public:
  using Environment = ServerEnvironmentManager::Environment;

  void Dev1Selected() { EnvironmentSelected(Environment::Dev); }
  void Dev2Selected() { EnvironmentSelected(Environment::Dev2); }
  void QA1Selected() { EnvironmentSelected(Environment::QA); }
  void StagingSelected() { EnvironmentSelected(Environment::Staging); }
  void ProdSelected() { EnvironmentSelected(Environment::Prod); }
  // Not knowing leads to QA, the same backend as QA1Selected.
  void UnsureSelected() { EnvironmentSelected(Environment::QA); }
  void EnvironmentSelected(Environment environment);
};

}  // namespace quillmoor
