/*
 * Finds the asset that lists the light patterns, under its type's name, and searches it in order.
 */
#include "game/match3/levels/document/EditorLightEmitterInfo.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LightPatternInfo) { ENGINE_FIELDS(Name, EmissionPoint, Size, Pattern); }

ENGINE_DESCRIBE(EditorLightEmitterInfo) { ENGINE_FIELDS(items); }

Shared<EditorLightEmitterInfo> EditorLightEmitterInfo::Instance() {
  return Assets::Get<Self>(StaticType().Name());
}

const LightPatternInfo* EditorLightEmitterInfo::GetLightPatternInfoByName(std::string_view name) {
  for (const LightPatternInfo& item : Instance()->items) {
    // The caller gets a pointer into items, not a copy, so it must not outlive a change to that
    // vector.
    if (item.Name == name) return &item;
  }
  return nullptr;
}

}  // namespace quillmoor
