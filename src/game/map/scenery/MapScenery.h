#pragma once

#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace quillmoor {

/// One picture of a cross-fading background's cycle.
struct BlendingTextureState {
  ENGINE_STRUCT(BlendingTextureState)

  std::string name;
  Shared<Sprite> texture;
};

/// Cross-fades a background's material through a cycle of pictures, between two texture slots.
class BackgroundBlending : public Component {
  ENGINE_TYPE(BackgroundBlending, Component)

 public:
  Ref<Renderer> backgroundRenderer;
  std::string blendFactor = "_flBlendFactor";
  std::string mainTexture = "_MainTex";
  std::string secondTexture = "_SecondTex";
  float speed = 1;
  int currentStateIndex = 0;
  bool autoBlend = true;
  float timeBetweenBlends = 2;
  std::vector<BlendingTextureState> states;
  Shared<Material> myMaterial;
  float currentBlend = -1;  ///< -1 shows the first slot, 0 the second.
  bool blending = false;
  bool blendToSecond = true;

  void EnterState(int index);
  void NextState();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { StopAllRoutines(); }

 private:
  Routine AutoCycle();
};

/// Scrolls a background's texture.
class BackgroundDisplacement : public Component {
  ENGINE_TYPE(BackgroundDisplacement, Component)

 public:
  Ref<Renderer> backgroundRenderer;
  std::string firstTextureChannel = "_Maintex";
  bool hasSecondChannel = false;
  std::string secondTextureChannel = "_SecondTex";
  Vec2 speed{};
  Shared<Material> myMaterial;
  Vec2 currentOffset{};

 protected:
  void Start() override;
  void Update() override;
};

/// Drifts an object along a direction and, past a distance, brings it back to its start.
class BackgroundObjectsMover : public Component {
  ENGINE_TYPE(BackgroundObjectsMover, Component)

 public:
  Ref<Transform> movingObject;
  Ref<Transform> originPos;
  Vec3 direction{};
  float maxDistance = 0;
  float currentDistance = 0;
  float speed = 0;
  bool limitedDistance = true;

 protected:
  void Update() override;
};

class ModuleGenerator;

/// A place on a module where one of several props, or nothing, is set at random.
class ModuleItem : public Component {
  ENGINE_TYPE(ModuleItem, Component)

 public:
  std::vector<Ref<SceneObject>> prefabs;  ///< An empty entry stands for nothing.
  float RandomMax = 1000;
  std::vector<float> intervals;
  Ref<SceneObject> instance;

  /// Throws away the prop and picks a new one.
  void Dress();
  void DestroyAsset();
};

/// One stretch of an endless strip of scenery, dressed with props at random.
class Module : public Component, public ITriggerListener {
  ENGINE_TYPE(Module, Component)

 public:
  std::vector<Ref<ModuleItem>> slots;
  Ref<ModuleGenerator> myGenerator;
  Ref<Renderer> myRenderer;
  Ref<Module> moduleBehind;
  Vec3 direction{};

  void Dress();
  void DestroyAssets();
  void SetActiveChildren(bool active);
  void enableCollisions(bool enable);
  /// Its depth along z, from what it draws.
  float Depth() const;

  void OnTriggerExit(Ref<Collider> other) override;

 protected:
  void Awake() override;
};

/// Keeps two modules leapfrogging each other ahead of whatever moves through them.
class ModuleGenerator : public Component {
  ENGINE_TYPE(ModuleGenerator, Component)

 public:
  static Ref<ModuleGenerator> Instance();

  Ref<SceneObject> modulePrefab;
  Ref<Transform> startPoint;
  std::vector<Ref<Module>> modules;
  Ref<Module> otherModule;
  float OffsetMeters = 0;

  /// After an exit of `from` in the direction it recorded.
  void MoveOtherModule(Ref<Module> from);
  void Launch();
  void Reload(Ref<Module> module, Vec3 position);
  void SetActiveRendering(bool active);

 protected:
  void Start() override;

 private:
  Ref<Module> Other(const Ref<Module>& module) const;
  void PlaceInFront(Ref<Module> from);
  void PlaceBehind(Ref<Module> from);
};

/// The parts of a level's layout, for the layout's bindings.
class LayoutLevel : public Component {
  ENGINE_TYPE(LayoutLevel, Component)

 public:
  Ref<SceneObject> protagonist;
  Ref<SceneObject> background;
  std::vector<Ref<SceneObject>> coprotagonist;
  std::vector<Ref<SceneObject>> enemies;
  std::vector<Ref<SceneObject>> dependencies;
};

}  // namespace quillmoor
