/*
 * Small components that change a room when scene content calls their Execute: one destroys its
 * object, one loads and names a new one, one sets an animator parameter. The last looks up the
 * event's entry and splits its text at the colon into a type code and an argument. With "i:3" the
 * code is "i" and the argument "3", so the integer parameter becomes 3.
 */
#include "game/meta/world/locations/LocationMods.h"

#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LocationModDestroy) { ENGINE_METHODS(Execute); }
ENGINE_DESCRIBE(LocationModSpawn) {
  ENGINE_FIELDS(newName, prefabReference);
  ENGINE_METHODS(Execute);
}
ENGINE_DESCRIBE(AnimatorParameter) { ENGINE_FIELDS(eventName, parameterName, parameterValue); }
ENGINE_DESCRIBE(LocationModSetAnimatorParameter) {
  type.Requires<Animator>();
  ENGINE_FIELDS(parameters);
  ENGINE_METHODS(Execute);
}

// Spawned objects are copies that nothing else holds, so destroying the object releases it.
void LocationModDestroy::Execute() { Destroy(sceneObject); }

void LocationModSpawn::Execute() { Spawn(); }

Task<> LocationModSpawn::Spawn() {
  // Copied before the wait, because this component may change or be gone by the time the prefab is
  // ready.
  const std::string name = newName;
  const Ref<SceneObject> spawned = co_await prefabReference.InstantiateAsync();
  if (spawned) spawned->SetName(name);
}

void LocationModSetAnimatorParameter::Awake() { _animator = GetComponent<Animator>(); }

namespace {

// The whole text must be a number: "3" gives 3, but "3x", an empty text or a value out of range
// gives 0.
template <class Number>
Number ParseOrZero(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : Number{};
}

bool ParseBool(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "true";
}

}  // namespace

void LocationModSetAnimatorParameter::Execute(std::string eventName) {
  // Only the first entry for an event is applied; a second one with the same event name is never
  // reached.
  const auto parameter = std::ranges::find(parameters, eventName, &AnimatorParameter::eventName);
  if (parameter == parameters.end() || !_animator) return;
  const std::string_view value = parameter->parameterValue;
  // Exactly one colon is required, so a trigger is written "t:" with nothing after it. A plain "t"
  // or "i:3:4" is ignored.
  const size_t colon = value.find(':');
  if (colon == std::string_view::npos || value.find(':', colon + 1) != std::string_view::npos)
    return;
  const std::string_view code = value.substr(0, colon), argument = value.substr(colon + 1);
  const std::string& name = parameter->parameterName;
  if (code == "i") {
    _animator->SetInteger(name, ParseOrZero<int>(argument));
  } else if (code == "b") {
    _animator->SetBool(name, ParseBool(argument));
  } else if (code == "f") {
    _animator->SetFloat(name, ParseOrZero<float>(argument));
  } else if (code == "t") {
    _animator->SetTrigger(name);
  }
}

}  // namespace quillmoor
