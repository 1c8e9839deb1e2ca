#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneNode.h"

namespace engine {

/// A property of a live object, seen as up to four numbers or as one of several choices.
struct AnimatedProperty {
  /// A described field of an object, or nothing when it has none of that name.
  static std::optional<AnimatedProperty> OfField(ObjectRef object, std::string_view field);
  /// The field of `node` itself, else of the first component on its object that has one.
  static std::optional<AnimatedProperty> OfAnyComponent(Ref<SceneNode> node,
                                                        std::string_view field);

  ObjectRef target;  ///< The property is left alone once this is gone.
  std::string name;  ///< With `target`, tells the property from all others.
  int width = 1;     ///< How many numbers it has.
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  std::function<void(const Json&)> choose;
};

/// How the curves of a track drive a property.
struct PropertyBinding {
  enum class Mode { Replace, AddToRest, MultiplyRest };

  /// Finds a track's property below `root`; logs and gives nothing when there is none.
  static std::optional<PropertyBinding> Find(Ref<SceneObject> root, const PropertyTrack& track);

  /// Opacity: a canvas group's, else the last number of a colour. A canvas rectangle that has
  /// neither is given a group.
  static std::optional<PropertyBinding> Alpha(Ref<SceneNode> node);

  AnimatedProperty property;
  Mode mode = Mode::Replace;
  int first = 0;  ///< The numbers driven: `count` of them, from `first`.
  int count = 1;
};

}  // namespace engine
