#pragma once

#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace quillmoor {

/// Switches one hologram's colour on and off.
class HologramStyle : public Component {
  ENGINE_TYPE(HologramStyle, Component)

 public:
  Shared<Material> material;
  Shared<Mesh> mesh;
  Color color{};

  void EnableHolo();
  void DisableHolo();

 protected:
  void Awake() override;

 private:
  void Prepare();
  bool _prepared = false;
};

/// Draws a fan of light from a projector to whatever solid touches its volume, from a pool of
/// holograms. The volume is a trigger: the corners of the overlap with what touches it are the
/// points that the fan reaches. Other volumes, which only mark out a space, get no light.
class HologramCollisionPoints : public Component, public ITriggerListener {
  ENGINE_TYPE(HologramCollisionPoints, Component)

 public:
  Ref<Transform> projector;
  Shared<Material> holoMaterial;
  Shared<Mesh> mesh;
  std::string layerName = "Default";
  int contacts = 16;
  int poolHologramSize = 3;
  std::vector<Ref<HologramStyle>> holoArray;
  std::vector<int> holoHashCode;  ///< The instance id that each hologram is drawn for; -1 free.

  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  /// The points at which `other` touches this volume.
  std::vector<Vec3> ContactPoints(Ref<Collider> other);

 protected:
  void Awake() override;

 private:
  Ref<HologramStyle> CreateHologram(int index);
  Shared<Mesh> BuildFan() const;
  void Reshape(const Ref<HologramStyle>& hologram, const std::vector<Vec3>& points) const;
};

/// Fades an object in from its hologram as the map camera comes near, and makes the hologram
/// flicker now and then.
class HoloMaterializationEffect : public Component {
  ENGINE_TYPE(HoloMaterializationEffect, Component)

 public:
  Ref<Transform> mapCamera;
  Ref<SceneObject> materializedItem, holoItem, holoOuterItem;
  float threshold = 0;
  bool hasInterferences = false;
  bool start = false, finalized = false;
  float timePassed = 0, interferenceTime = 0;

  void Materialize();
  /// Whether the camera is at least `threshold` away.
  bool ThresholdReached() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine Flicker();
  Routine Interference();
  Shared<Material> Own(const Ref<Renderer>& renderer) const;

  Ref<Renderer> _item, _holo, _outer;
};

}  // namespace quillmoor
