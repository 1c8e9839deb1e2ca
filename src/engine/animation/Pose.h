#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/AnimatedProperty.h"

namespace engine {

/// Mixes clips by weight and layer, and writes the result to an object and its children.
///
/// A number that no clip drives belongs to the game. The value it has when a clip takes it over is
/// its rest value: weights below 1 blend with that, and it is put back when the last clip lets go.
class Pose {
 public:
  explicit Pose(Ref<SceneObject> root) : _root(root) {}

  void Add(const Shared<AnimationClip>& clip, float time, float weight);
  /// Lays what was added since the last call over the layers before it.
  void EndLayer();
  /// Writes the mix and starts a new one. With `keep`, numbers let go of stay as they are.
  void Apply(bool keep = false);

  /// Looks up a clip's properties, which otherwise happens when it is first added.
  void Bind(const Shared<AnimationClip>& clip) { LinksOf(clip); }
  Ref<SceneObject> GetRoot() const { return _root; }

 private:
  /// A value in terms of a rest value, which is only read when the pose is applied.
  struct Term {
    float constant = 0.f;
    float restFactor = 0.f;
  };
  struct Number {
    Term mixed{0.f, 1.f};
    Term layer;
    float layerWeight = 0.f;
    float rest = 0.f;
    bool driven = false;
    bool wasDriven = false;
  };
  struct Channel {
    AnimatedProperty property;
    std::array<Number, 4> numbers = {};
    const Json* choice = nullptr;
    const Json* shownChoice = nullptr;
    bool inUse = false;
  };
  struct Link {
    const PropertyTrack* track;
    size_t channel;
    PropertyBinding::Mode mode;
    int first;
    int count;
  };
  struct BoundClip {
    Shared<AnimationClip> clip;
    std::vector<Link> links;
  };

  const std::vector<Link>& LinksOf(const Shared<AnimationClip>& clip);
  size_t ChannelOf(AnimatedProperty property);
  void AddNumbers(const Link& link, float time, float weight);
  static void Write(Channel& channel, bool keep);

  Ref<SceneObject> _root;
  std::vector<Channel> _channels;
  std::vector<BoundClip> _clips;
};

}  // namespace engine
