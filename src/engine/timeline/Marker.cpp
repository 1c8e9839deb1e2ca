/*
 * Delivers markers that the graph has reached: a plain marker goes to every receiver component on
 * the object, a signal becomes a method call.
 */
#include "engine/timeline/Marker.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

ENGINE_DESCRIBE(Marker) {
  type.Field("at", &Marker::time);
  ENGINE_FIELDS(retroactive, once);
}

void Marker::Send(Ref<PlayableDirector> director, Ref<SceneObject> receiver) {
  for (const auto& listener : receiver->GetComponents<INotificationReceiver>()) {
    listener->OnNotify(director, this);
  }
}

ENGINE_DESCRIBE(Signal) { ENGINE_FIELDS(call, argument); }

void Signal::Send(Ref<PlayableDirector>, Ref<SceneObject> receiver) {
  const auto [path, method] = SplitAddress(call);
  const Value value = argument.IsNull() ? Value() : Value(argument);
  // The search starts at the object the path names. If there is none, the loop is skipped and the
  // error below is logged.
  const Ref<SceneObject> first = FindAnimated(receiver, path);
  for (auto node = first ? first->transform : nullptr; node; node = node->Parent()) {
    // The nearest object that takes the message ends the walk.
    if (node->SendMessage(method, value)) return;
  }
  Log::ErrorOnce(
      fmt::format("The signal \"{}\" on \"{}\" has no receiver", call, receiver->Name()));
}

}  // namespace engine
