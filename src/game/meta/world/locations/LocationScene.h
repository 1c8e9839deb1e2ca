#pragma once

#include <vector>

#include "game/Game.h"

namespace quillmoor {

/// The middle of a location scene, with its camera.
class HubLocation : public Component {
  ENGINE_TYPE(HubLocation, Component)

 public:
  Ref<VirtualCamera> GetCamera() const { return _camera; }

 private:
  Ref<VirtualCamera> _camera;
};

/// A place off the hub of a location scene, with its camera.
class SpokeLocation : public Component {
  ENGINE_TYPE(SpokeLocation, Component)

 public:
  Ref<VirtualCamera> GetCamera() const { return _camera; }

 private:
  Ref<VirtualCamera> _camera;
};

/// Names a location scene's hub and spokes.
class LocationScene : public Component {
  ENGINE_TYPE(LocationScene, Component)

 public:
  static inline Event<Ref<LocationScene>> LocationSceneLoaded;

  Ref<HubLocation> GetHub() const { return _hubLocation; }
  Ref<SpokeLocation> GetSpokeLocation(std::string_view spokeLocationName) const;

 protected:
  void Awake() override;

 private:
  Ref<HubLocation> _hubLocation;
  std::vector<Ref<SpokeLocation>> _spokeLocations;
};

}  // namespace quillmoor
