#pragma once

#include "game/match3/levels/document/TemplateMap.h"

namespace quillmoor {

struct PropertiesInfo;

/// Loads level documents, and helps to turn their records into objects.
class Utils {
 public:
  static constexpr const char* kLevelPrefix = "match3_levels/";

  /// The level of that file with the player's overrides, or the `BlackBoard`'s when it is that
  /// file. Fails when the document is missing or malformed.
  static Task<Shared<LevelInfo>> LoadLevelFile(std::string levelName);

  /// "[row,col] name"
  static std::string GetInstanceName(int row, int col, std::string_view name);
  /// A copy with that name, or with the template's when it is empty; nothing without a template.
  static Ref<SceneObject> GetInstanceForPrefab(Ref<SceneObject> prefab, std::string name);
  static Ref<SceneObject> GetInstanceForPrefabAsChildOf(Ref<SceneObject> prefab, std::string name,
                                                        Ref<Transform> parent);

  /// Applies the list to the object's component of class `Kind`, if it has one.
  template <class Kind>
  static void ApplyProperties(Ref<SceneObject> object, const PropertiesInfo& properties,
                              const TemplateMap& tileTemplates) {
    if (object) ApplyProperties(object->GetComponent<Kind>(), properties, tileTemplates);
  }
  static void ApplyProperties(Ref<Component> component, const PropertiesInfo& properties,
                              const TemplateMap& tileTemplates);
  /// Sets the described field of that name; does nothing when there is none.
  static void ApplyProperty(Component& component, std::string_view name, const Value& value);
};

}  // namespace quillmoor
