// Tweens of described fields and of materials.

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

using Found = std::optional<AnimatedProperty>;

/// Stands in for a tween of something that is not there, so that its callbacks still come.
Tween Missing(ObjectRef target, std::string_view field, float seconds) {
  const auto* node = dynamic_cast<const SceneNode*>(target.Peek());
  // Silent when the target was assigned but is gone by now, since there is nothing left to look
  // for a field on. A living target without the field, or a target never assigned, is reported.
  if (target || !target.IsAssigned()) {
    Log::Error("\"{}\" has no \"{}\" to tween", node ? node->Name() : "An object", field);
  }
  // Lasts as long as the wanted tween would have, so a sequence built around it keeps its timing.
  return DelayedCall(target, seconds, nullptr);
}

Tween Whole(Ref<SceneNode> node, std::string_view field, Vec4 end, float seconds) {
  const Found property = AnimatedProperty::OfAnyComponent(node, field);
  if (!property) return Missing(node, field, seconds);
  return TweenTo(property->target, {property->get, property->set}, end, seconds);
}

// For callers that have already looked the property up.
Tween Part(const AnimatedProperty& property, int part, float end, float seconds) {
  return TweenPart(property.target, {property.get, property.set}, part, end, seconds);
}

// Tweens a single number of a field; `part` counts from 0, so 1 is the y of "at".
Tween Part(Ref<SceneNode> node, std::string_view field, int part, float end, float seconds) {
  const Found property = AnimatedProperty::OfAnyComponent(node, field);
  return property ? Part(*property, part, end, seconds) : Missing(node, field, seconds);
}

Vec4 NumbersOf(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

Tween AnchoredMove(Ref<SceneNode> node, Vec2 position, float seconds) {
  // The field has two numbers in use; the other two of the Vec4 are filled with zeros.
  return Whole(node, "at", Vec4(position, 0.f, 0.f), seconds);
}

Tween AnchoredMoveX(Ref<SceneNode> node, float x, float seconds) {
  return Part(node, "at", 0, x, seconds);
}

Tween AnchoredMoveY(Ref<SceneNode> node, float y, float seconds) {
  return Part(node, "at", 1, y, seconds);
}

Tween SizeDelta(Ref<SceneNode> node, Vec2 size, float seconds) {
  return Whole(node, "size", Vec4(size, 0.f, 0.f), seconds);
}

Tween Fade(Ref<SceneNode> node, float alpha, float seconds) {
  const std::optional<PropertyBinding> binding = PropertyBinding::Alpha(node);
  if (!binding) return Missing(node, "alpha", seconds);
  // The binding says which number of the property holds the alpha, so the index is not fixed here.
  return Part(binding->property, binding->first, alpha, seconds);
}

Tween Tint(Ref<SceneNode> node, Color color, float seconds) {
  return Whole(node, "color", NumbersOf(color), seconds);
}

Tween Volume(Ref<SceneNode> node, float volume, float seconds) {
  return Part(node, "volume", 0, volume, seconds);
}

Tween Field(ObjectRef object, std::string_view field, float value, float seconds) {
  // Looks at this one object only, not at the components of a node. A property without a getter is
  // treated as missing too.
  const Found property = AnimatedProperty::OfField(object, field);
  if (!property || !property->get) return Missing(object, field, seconds);
  return Part(*property, 0, value, seconds);
}

Tween MaterialFloat(Ref<Material> material, std::string property, float value, float seconds) {
  // The lambdas hold their own copies of the reference and the name, because they are called in
  // later frames, long after this function has returned.
  return To(
      material, [=] { return material->GetFloat(property); },
      [=](float number) { material->SetFloat(property, number); }, value, seconds);
}

Tween MaterialColor(Ref<Material> material, std::string property, Color color, float seconds) {
  // Read as a color but written as a plain vector, in the order r, g, b, a of NumbersOf.
  const Accessor accessor{[=] { return NumbersOf(material->GetColor(property)); },
                          [=](Vec4 numbers) { material->SetVector(property, numbers); }};
  return TweenTo(material, accessor, NumbersOf(color), seconds);
}

}  // namespace engine::tween
