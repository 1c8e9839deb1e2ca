#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/Json.h"

namespace engine {

class PlayableDirector;
class SceneObject;

/// A moment on a track. When the timeline plays over it, it is sent to the track's bound object,
/// or else to the director's.
class Marker : public Asset {
  ENGINE_TYPE(Marker, Asset)

 public:
  /// Whether it is also sent when play starts after it or jumps over it.
  virtual bool IsRetroactive() const { return retroactive; }
  /// Whether it stays sent when the timeline loops or jumps back.
  virtual bool TriggersOnce() const { return once; }
  /// Gives the marker to every `INotificationReceiver` on the object.
  virtual void Send(Ref<PlayableDirector> director, Ref<SceneObject> receiver);

  double time = 0.0;
  bool retroactive = false;
  bool once = false;
};

class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(Ref<PlayableDirector> director, Ref<Marker> marker) = 0;
};

/// A marker that calls a method by name, on the receiving object or its nearest parent that has it.
/// In content: `[time, "Method"]`, `[time, "Child:Method", argument]`.
class Signal : public Marker {
  ENGINE_TYPE(Signal, Marker)

 public:
  void Send(Ref<PlayableDirector> director, Ref<SceneObject> receiver) override;

  std::string call;
  Json argument;
};

}  // namespace engine
