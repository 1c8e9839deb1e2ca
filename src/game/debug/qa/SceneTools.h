#pragma once

#include "game/Game.h"

namespace quillmoor {

class ActorLoader;
class AbstractIdleActorController;

/// Looks over the characters that a test scene brings in: every actor loader with the objects
/// under it, and every idle actor controller. It tells no one; a tester reads what it found.
class CheckActorLoadersEmpty : public Component {
  ENGINE_TYPE(CheckActorLoadersEmpty, Component)

 public:
  std::vector<Ref<ActorLoader>> loaders;
  int loadedChildren = 0;  ///< Every object under the loaders, at any depth.
  std::vector<Ref<AbstractIdleActorController>> idleControllers;

 protected:
  void Awake() override;
  void OnEnable() override;
};

/// Named profiling samples. The calls exist only in builds with PROFILE_HELPER_ENABLED, where
/// they are still empty; elsewhere they are not compiled at all.
class ProfileHelper : public Component {
  ENGINE_TYPE(ProfileHelper, Component)

 public:
#ifdef PROFILE_HELPER_ENABLED
  static void BeginSample(const std::string& context) { (void)context; }
  static void EndSample() {}
#endif
  /// The sample being taken: never one.
  static std::string GetActiveContext() { return {}; }

 protected:
  void Awake() override;
};

/// A button that plays a particle template a little in front of the main camera.
class ParticleSystemManagerDemo : public Component {
  ENGINE_TYPE(ParticleSystemManagerDemo, Component)

 public:
  /// Where the particles go: 6 units ahead of the main camera, then up to a unit astray.
  static Vec3 PlayPosition(Ref<Camera> camera);
  void Play();

  Ref<SceneObject> _particles;
  Ref<Button> _button;

 protected:
  void Awake() override;
  void OnEnable() override;
};

/// Flies `cube` along a quadratic curve from where `p0` was at enabling, past `p1`, to `p2`.
class TestScreenFish : public Component {
  ENGINE_TYPE(TestScreenFish, Component)

 public:
  /// A point seen through the orthographic camera, at the same place of the screen through the
  /// perspective one.
  Vec3 OrtographicToScreen(Vec3 position) const;

  Ref<Transform> p0;
  Ref<Transform> p1;
  Ref<Transform> p2;
  Ref<Transform> cube;
  Ref<Camera> orthographicCamera;
  Ref<Camera> perspectiveCamera;
  float timer = 0;
  float speed = 1;
  float maxDistance = 7;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Vec3 _start{};
};

/// Holds the version label of a test scene and leaves it as it is.
class DisplayVersion : public Component {
  ENGINE_TYPE(DisplayVersion, Component)

 public:
  Ref<Text> _displayText;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
