/*
 * Builds the object tree of a template or a scene from its resolved document, in two passes.
 * Create makes each object with its components, parents before children, and queues every
 * component with its JSON in _fields. ReadFields then goes through that queue in order, when the
 * whole tree exists, so a field can refer to an object that comes later in the document. A fault
 * in one component is logged and the rest goes on.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/Inheritance.h"
#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"

namespace engine {
namespace {

/// "Dot#2" is a second "Dot".
std::string_view WithoutNumber(std::string_view key) { return key.substr(0, key.find('#')); }

// Works by exclusion: a key that is not listed here, even a misspelt one, is taken for a transform
// field.
bool IsTransformField(std::string_view key) {
  return key != "components" && key != "children" && key != "active" && key != "tag" &&
         key != "layer";
}

/// The transform class that the node names, that a component requires, or whose fields it uses.
const Type& TransformTypeOf(const Json& node) {
  const Type& plain = Transform::StaticType();
  const Type* chosen = &plain;
  for (const auto& [key, fields] : node["components"].Members()) {
    const Type* type = Type::Find(WithoutNumber(key));
    if (!type) continue;
    // The choice only ever narrows to a subclass of the current one, so of two unrelated transform
    // classes the first stays.
    if (type->IsA(*chosen)) chosen = type;
    for (const auto required : type->Traits().required) {
      if (required().IsA(*chosen)) chosen = &required();
    }
  }
  static const std::vector<const Type*> subclasses = Type::Derived(plain);
  for (const auto& [key, value] : node.Members()) {
    // A field that the chosen class already has says nothing new; the first one it lacks decides,
    // if a subclass has it.
    if (!IsTransformField(key) || chosen->FindField(key)) continue;
    for (const Type* subclass : subclasses) {
      if (subclass->FindField(key)) return *subclass;
    }
  }
  return *chosen;
}

Json TransformFields(const Json& node) {
  Json fields = Json::Object();
  for (const auto& [key, value] : node.Members()) {
    // A lone number is the third angle: 90 becomes [0, 0, 90].
    const bool isOneAngle = key == "rotation" && value.IsNumber();
    if (IsTransformField(key)) fields.Set(key, isOneAngle ? Json::Array({0, 0, value}) : value);
  }
  return fields;
}

}  // namespace

void TemplateBuilder::BuildTemplate(const CatalogueEntry& entry,
                                    const std::function<void(SceneObject&)>& onCreated) {
  TemplateBuilder builder(entry);
  // The callback gets the root with its objects and components made but no field read yet, so it
  // must not rely on their values.
  onCreated(builder.Create(entry.name, ResolvedDocument(entry), nullptr));
  builder.ReadFields();
}

void TemplateBuilder::BuildScene(const CatalogueEntry& entry, Ref<Scene> scene) {
  try {
    // Under one root for now, so that references reach from one top-level object to another.
    TemplateBuilder builder(entry);
    SceneObject& root = builder.Create(entry.name, ResolvedDocument(entry), nullptr);
    builder.ReadFields();
    if (!scene) return;
    // Inactive objects are included, or they would be left without their scene.
    for (const Ref<Transform>& each : root.GetComponentsInChildren<Transform>(Inactive::Include)) {
      each->sceneObject->_scene = scene;
    }
    for (const Ref<Transform>& child : root.transform->Children()) {
      child->sceneObject->Unlink();
      child->sceneObject->Link(nullptr, scene);
    }
    // Comes after the children have moved to the scene, so that only the temporary root is let go
    // of.
    root._self.reset();
  } catch (const JsonError& error) {
    Log::Error(error.what());
  }
}

SceneObject& TemplateBuilder::Create(std::string_view name, const Json& node, Transform* parent) {
  SceneObject& object =
      SceneObject::Make(std::string(name), TransformTypeOf(node), parent, nullptr);
  object._activeSelf = node["active"].BoolOr(true);
  object._tag = node["tag"].StringOr();
  // Set before the children are made, so a layer passes down the tree until a node names its own.
  if (parent) object._layer = parent->sceneObject->_layer;
  if (node.Contains("layer")) object.SetLayer(node["layer"].AsString());

  _fields.emplace_back(object.transform.Get(), TransformFields(node));
  CreateComponents(object, node);
  for (const auto& [key, child] : node["children"].Members()) {
    Create(WithoutNumber(key), child, object.transform.Get());
  }
  return object;
}

void TemplateBuilder::CreateComponents(SceneObject& object, const Json& node) {
  for (const auto& [key, fields] : node["components"].Members()) {
    const Type* type = Type::Find(WithoutNumber(key));
    if (!type || !type->CanCreate() || !type->IsA(Component::StaticType())) {
      Report(object, fmt::format("no component class \"{}\"", key));
    } else if (type->IsA(Transform::StaticType())) {
      // The transform exists already and its node's own fields are queued, so these are read after
      // them.
      _fields.emplace_back(object.transform.Get(), fields);
    } else {
      _fields.emplace_back(&object.MakeComponent(*type), fields);
    }
  }
  // Required components that the node leaves out come last, so that those it lists keep their
  // order.
  for (size_t index = 0; index < object._components.size(); ++index) {
    for (const auto requiredType : object._components[index]->GetType().Traits().required) {
      const Type& required = requiredType();
      if (object.GetComponent(required)) continue;
      if (required.CanCreate()) {
        _fields.emplace_back(&object.MakeComponent(required), Json::Object());
      } else {
        Report(object, fmt::format("needs a component of the class {}", required.Name()));
      }
    }
  }
}

void TemplateBuilder::ReadFields() {
  for (const auto& [component, fields] : _fields) {
    ReadContext context(_entry.source, component->sceneObject);
    try {
      context.Read(fields, *component);
    } catch (const std::exception& error) {
      Report(*component->sceneObject, component->GetType().Name() + ": " + error.what());
    }
  }
}

void TemplateBuilder::Report(const SceneObject& object, std::string_view message) const {
  Log::Error("{}: {}: {}", _entry.source, object.Path(), message);
}

}  // namespace engine
