/*
 * Starts the services before loading a scene, and at the end delivers quit before the loop shuts
 * down, with the services still alive.
 */
#include "apps/shared/GameHost.h"

#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scenes.h"

namespace apps {

GameHost::GameHost(local::LocalServices::Mode services, std::string_view scene)
    : _services(local::LocalServices::FromSettings(services)) {
  if (!scene.empty()) engine::Scenes::Load(scene);
}

GameHost::~GameHost() {
  engine::Application::DeliverQuit();
  engine::FrameLoop::Shutdown();
}

}  // namespace apps
