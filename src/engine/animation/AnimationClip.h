#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/json/Json.h"

namespace engine {

class SceneObject;

/// The keys of one property of one object.
struct PropertyTrack {
  std::string path;      ///< Of the child, from the animated object; empty for that object itself.
  std::string property;  ///< A short name such as "scale", or "Class.field".
  /// One curve for each number of the value. For `choices`, one that gives the place in that list.
  std::vector<Curve> curves;
  std::vector<Json> choices;  ///< Values that cannot be blended: sprites, texts, enumerations.
  bool optional = false;      ///< Whether a missing child or property is passed over in silence.
};

/// A call by name, at a time, to every component of an object that has such a method.
struct AnimationEvent {
  float time = 0.f;
  std::string path;
  std::string method;
  Json argument;
};

/// Keyed properties and events; see docs/animation.md for the format.
class AnimationClip : public Asset {
  ENGINE_TYPE(AnimationClip, Asset)

 public:
  /// Reads the clip from an object's members, passing over those named in `foreignKeys`.
  void Read(const Json& json, ReadContext& context, std::span<const std::string_view> foreignKeys);
  void ReadFrom(const Json& json, ReadContext& context) override;

  /// Poses an object as at `time`, without events.
  void SampleAnimation(Ref<SceneObject> object, float time);

  /// The time within the clip after playing for `elapsed` seconds.
  float TimeAfter(double elapsed) const;
  /// Visits the events passed between two elapsed times, over any number of loops.
  /// Those at exactly `from` count only with `includeStart`.
  void VisitEvents(double from, double to, bool includeStart,
                   const std::function<void(const AnimationEvent&)>& visit) const;

  float length = 0.f;
  bool loop = false;
  std::vector<PropertyTrack> tracks;
  std::vector<AnimationEvent> events;  ///< In order of time.
};

/// The object that content means by `path`: `root` for "" and ".", else a descendant by its path,
/// whose first name may lie at any depth.
Ref<SceneObject> FindAnimated(Ref<SceneObject> root, std::string_view path);

/// Splits "Child/Path:name" into the path, which may be absent, and the name.
std::pair<std::string, std::string> SplitAddress(std::string_view address);

/// Makes an event's call on `root` or on the child that it names.
void Dispatch(const AnimationEvent& event, Ref<SceneObject> root);

}  // namespace engine
