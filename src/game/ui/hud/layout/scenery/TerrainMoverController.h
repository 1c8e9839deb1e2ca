#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// Props that cross the scene again and again, triggered by name.
struct MovingGroup {
  ENGINE_STRUCT(MovingGroup)

  Ref<Transform> group;
  bool enabled = true;
  std::string keyName;
  float initialPos = 0;
  float amplitude = 0;  ///< It moves down to minus this, then jumps to plus this.
  float speed = 0;      ///< Local units a second at environment speed 1.
  float waitTime = 0;
  bool autoStart = true;
  bool loop = true;
  bool vertical = false;
  bool inInitialPos = true;

  bool InInitialPos() const { return inInitialPos; }
};

/// Scrolls the layers behind a character that runs in place, and moves groups of props across the
/// scene, all at one environment speed.
class TerrainMoverController : public Component {
  ENGINE_TYPE(TerrainMoverController, Component)

 public:
  std::vector<Ref<Renderer>> layersRenderers;
  std::vector<float> offsetSpeeds;  ///< Texture widths a second, one a layer.
  std::string textureProperty = "_MainTex";
  float environmentSpeed = 1;  ///< 0 to 10.
  std::vector<MovingGroup> movingGroups;
  float currentOffset = 0;
  bool isInTransition = false;

  bool IsInTransition() const { return isInTransition; }
  MovingGroup* GetMovingGroup(const std::string& key);
  void TriggerMovingGroup(const std::string& key);
  void ChangeEnvironmentSpeed(float newSpeed, float changeTime, std::optional<Curve> curve);

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine Cross(int index);
  Routine ChangeSpeed(float newSpeed, float changeTime, std::optional<Curve> curve);
};

/// The runner of the intro's chase.
class DunmereRunningKT5Controller : public TerrainMoverController {
  ENGINE_TYPE(DunmereRunningKT5Controller, TerrainMoverController)
};

}  // namespace quillmoor
