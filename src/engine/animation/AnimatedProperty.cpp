/*
 * Resolves the address of an animation track to functions that read and write a live object.
 * PropertyBinding::Find walks to the object, and BindTrack then takes apart the property's name,
 * works out the mode and part, and has FindProperty choose the source: transform, active switch,
 * material or a described field. The result says which numbers the curves drive and how they
 * combine with the rest value. The functions hold on to their target, so whoever calls them must
 * first check that it still exists.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Mode = PropertyBinding::Mode;

// Stands for no single part: the curves drive the property from its first number on.
constexpr int kWhole = -1;
constexpr std::string_view kMaterialPrefix = "material.";

/// A short name for a property of the transform.
struct Shorthand {
  std::string_view name;
  std::string_view property;
  Mode mode = Mode::Replace;
  int part = kWhole;
};
// "x" thus means the first number of the position, while "offset" adds to the whole position at
// rest.
constexpr Shorthand kShorthands[] = {
    {"x", "position", Mode::Replace, 0},   {"y", "position", Mode::Replace, 1},
    {"z", "position", Mode::Replace, 2},   {"offset", "position", Mode::AddToRest},
    {"turn", "rotation", Mode::AddToRest}, {"grow", "scale", Mode::MultiplyRest}};

/// Removes a final ".x" or ".a" and gives the place of that number.
int TakePart(std::string_view& name) {
  // Three characters are the least that leave a name before the dot, as in "a.x".
  if (name.size() < 3 || name[name.size() - 2] != '.') return kWhole;
  const size_t place = std::string_view("xyzwrgba").find(name.back());
  if (place == std::string_view::npos) return kWhole;
  name.remove_suffix(2);
  // The two sets of letters share their places: 'r' is at 4 and gives 0, 'a' is at 7 and gives 3,
  // so "color.a" becomes "color" with part 3.
  return static_cast<int>(place % 4);
}

AnimatedProperty OfTransform(Ref<Transform> transform, std::string_view name,
                             Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3)) {
  // The transform has three numbers; the fourth is read as 0 and dropped on writing.
  return {.target = transform,
          .name = std::string(name),
          .width = 3,
          .get = [=] { return Vec4((*transform.*get)(), 0.f); },
          .set = [=](Vec4 value) { (*transform.*set)(Vec3(value)); }};
}

template <class T>
AnimatedProperty OfSwitch(Ref<T> target, std::string_view name, bool (T::*get)() const,
                          void (T::*set)(bool)) {
  // A switch is a single number, read as 0 or 1 and on from 0.5 upwards, so a blend between the
  // two flips halfway.
  return {.target = target,
          .name = std::string(name),
          .get = [=] { return Vec4((*target.*get)() ? 1.f : 0.f); },
          .set = [=](Vec4 value) { (*target.*set)(value.x >= 0.5f); }};
}

std::optional<AnimatedProperty> OfMaterial(Ref<SceneObject> object, std::string name, int width) {
  const Ref<Renderer> renderer = object->GetComponent<Renderer>();
  if (!renderer) return std::nullopt;
  // The number of curves decides how the material is read: one curve means a float, any other
  // count a vector of four.
  AnimatedProperty property{.target = renderer, .name = name, .width = width == 1 ? 1 : 4};
  if (width == 1) {
    property.get = [=] { return Vec4(renderer->OwnMaterial()->GetFloat(name)); };
    property.set = [=](Vec4 value) { renderer->OwnMaterial()->SetFloat(name, value.x); };
  } else {
    property.get = [=] { return renderer->OwnMaterial()->GetVector(name); };
    property.set = [=](Vec4 value) { renderer->OwnMaterial()->SetVector(name, value); };
  }
  return property;
}

/// "Class.field".
std::optional<AnimatedProperty> OfNamedComponent(Ref<SceneObject> object, std::string_view name) {
  // The last dot splits the name, so a class name may itself contain dots.
  const size_t dot = name.rfind('.');
  const Type* type = Type::Find(name.substr(0, dot));
  const Ref<Component> component = type ? object->GetComponent(*type) : nullptr;
  if (!component) return std::nullopt;
  const std::string_view field = name.substr(dot + 1);
  // "enabled" goes through the component's getter and setter; other names must be described
  // fields.
  if (field != "enabled") return AnimatedProperty::OfField(component, field);
  return OfSwitch(component, field, &Component::IsEnabled, &Component::SetEnabled);
}

std::optional<AnimatedProperty> FindProperty(Ref<SceneObject> object, std::string_view name,
                                             int width) {
  const Ref<Transform> transform = object->transform;
  if (name == "position") {
    // A transform with an "at" field is moved through that field, and only others through their
    // local position.
    if (auto anchored = AnimatedProperty::OfField(transform, "at")) return anchored;
    return OfTransform(transform, name, &Transform::LocalPosition, &Transform::SetLocalPosition);
  }
  if (name == "rotation") {
    return OfTransform(transform, name, &Transform::LocalEulerAngles,
                       &Transform::SetLocalEulerAngles);
  }
  if (name == "scale") {
    return OfTransform(transform, name, &Transform::LocalScale, &Transform::SetLocalScale);
  }
  if (name == "active") {
    return OfSwitch(object, name, &SceneObject::ActiveSelf, &SceneObject::SetActive);
  }
  // Must come before the general test for a dot, which would take "material" for the name of a
  // class.
  if (name.starts_with(kMaterialPrefix)) {
    return OfMaterial(object, std::string(name.substr(kMaterialPrefix.size())), width);
  }
  if (name.find('.') != std::string_view::npos) return OfNamedComponent(object, name);
  return AnimatedProperty::OfAnyComponent(object, name);
}

std::optional<PropertyBinding> BindTrack(Ref<SceneObject> object, const PropertyTrack& track) {
  std::string_view name = track.property;
  // Opacity has a search of its own, which may add a component to the object.
  if (name == "alpha") return PropertyBinding::Alpha(object);

  int part = TakePart(name);
  Mode mode = Mode::Replace;
  if (const auto* shorthand = std::ranges::find(kShorthands, name, &Shorthand::name);
      shorthand != std::end(kShorthands)) {
    name = shorthand->property;
    mode = shorthand->mode;
    // A part written out wins over the shorthand's own: "offset.y" adds to number 1 of the
    // position.
    if (part == kWhole) part = shorthand->part;
  }
  const int width = static_cast<int>(track.curves.size());
  // A single curve on a rotation turns about z, as in a flat scene; without this it would drive
  // all three angles.
  if (name == "rotation" && part == kWhole && width == 1) part = 2;

  std::optional<AnimatedProperty> property = FindProperty(object, name, width);
  if (!property) return std::nullopt;
  // Values that cannot be blended are applied through choose, so a property without it cannot take
  // them. The getter is cleared, as there are no numbers to read.
  if (!track.choices.empty()) {
    if (!property->choose) return std::nullopt;
    property->get = nullptr;
    return PropertyBinding{*property};
  }
  // Turns down fields without numbers and parts out of range: "position.w" asks for part 3 of a
  // width of 3.
  if (!property->get || part >= property->width) return std::nullopt;
  if (part != kWhole) return PropertyBinding{*property, mode, part, 1};
  // One curve drives every number, so "grow" with one curve has a count of 3. Two curves on a
  // position drive x and y and leave z alone.
  return PropertyBinding{*property, mode, 0,
                         width == 1 ? property->width : std::min(width, property->width)};
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::OfField(ObjectRef object, std::string_view name) {
  const Field* field = object ? object.Peek()->GetType().FindField(name) : nullptr;
  if (!field) return std::nullopt;

  AnimatedProperty property{object, std::string(name), field->FloatCount()};
  property.choose = [object, field](const Json& choice) {
    // References in the value are read in the context of the node's object; a target that is not a
    // node has none.
    const auto* node = dynamic_cast<const SceneNode*>(object.Peek());
    ReadContext context("animation clip", node ? node->sceneObject : nullptr);
    field->Read(object.Peek(), choice, context);
    object.Peek()->OnFieldsChanged();
  };
  // A field without numbers, such as a reference, can only be chosen.
  if (property.width == 0) return property;
  property.get = [object, field] {
    Vec4 value{};
    // The field writes its floats from x onwards, and the Vec4 has room for four.
    field->GetFloats(object.Peek(), &value.x);
    return value;
  };
  property.set = [object, field](Vec4 value) {
    field->SetFloats(object.Peek(), &value.x);
    // The write goes straight into the field, past any setter, so the object has to be told of it.
    object.Peek()->OnFieldsChanged();
  };
  return property;
}

std::optional<AnimatedProperty> AnimatedProperty::OfAnyComponent(Ref<SceneNode> node,
                                                                 std::string_view field) {
  if (auto own = OfField(node, field)) return own;
  for (const auto& component : node->sceneObject->Components()) {
    if (auto property = OfField(component.get(), field)) return property;
  }
  return std::nullopt;
}

std::optional<PropertyBinding> PropertyBinding::Alpha(Ref<SceneNode> node) {
  constexpr int kAlphaPart = 3;
  // The node's own colour comes first, then an alpha anywhere on the object, then a colour of
  // another component.
  if (auto color = AnimatedProperty::OfField(node, "color")) {
    return PropertyBinding{*color, Mode::Replace, kAlphaPart};
  }
  if (auto alpha = AnimatedProperty::OfAnyComponent(node, "alpha")) return PropertyBinding{*alpha};
  if (auto color = AnimatedProperty::OfAnyComponent(node, "color")) {
    return PropertyBinding{*color, Mode::Replace, kAlphaPart};
  }
  if (!node->transform->GetType().FindField("at")) return std::nullopt;
  // Searches again from the new group, and ends because that group offers a field for opacity.
  // Without one, each call would add another group.
  return Alpha(node->AddComponent("CanvasGroup"));
}

std::optional<PropertyBinding> PropertyBinding::Find(Ref<SceneObject> root,
                                                     const PropertyTrack& track) {
  const Ref<SceneObject> object = FindAnimated(root, track.path);
  std::optional<PropertyBinding> binding = object ? BindTrack(object, track) : std::nullopt;
  // A track marked optional may miss its target in silence; the message tells a missing child from
  // a missing property.
  if (!binding && !track.optional) {
    Log::ErrorOnce(fmt::format("A clip on \"{}\" cannot animate \"{}:{}\": no such {}",
                               root->Path(), track.path, track.property,
                               object ? "property" : "child"));
  }
  return binding;
}

}  // namespace engine
