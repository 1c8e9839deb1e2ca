#pragma once

#include "engine/assets/Catalogue.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Builds sleeping object trees from template and scene entries. Faults are logged with the file's
/// name and the faulty piece is left out. Internal to the kernel.
class TemplateBuilder {
 public:
  /// `onCreated` gets the root before any field is read, so that templates can refer to each other.
  static void BuildTemplate(const CatalogueEntry& entry,
                            const std::function<void(SceneObject&)>& onCreated);
  /// With a null scene the objects stay under one template root.
  static void BuildScene(const CatalogueEntry& entry, Ref<Scene> scene);

 private:
  explicit TemplateBuilder(const CatalogueEntry& entry) : _entry(entry) {}

  SceneObject& Create(std::string_view name, const Json& node, Transform* parent);
  void CreateComponents(SceneObject& object, const Json& node);
  void ReadFields();
  void Report(const SceneObject& object, std::string_view message) const;

  const CatalogueEntry& _entry;
  std::vector<std::pair<Component*, Json>> _fields;
};

}  // namespace engine
