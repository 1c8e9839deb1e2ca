#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The cells that a lantern lights.
struct LightPatternInfo {
  ENGINE_STRUCT(LightPatternInfo)

  std::string Name;
  Vec2Int EmissionPoint{};
  Vec2Int Size{};
  std::vector<bool> Pattern;
};

/// The table of light patterns. One joins with {"extend": "EditorLightEmitterInfo", "items":
/// [...]}.
class EditorLightEmitterInfo : public Asset {
  ENGINE_TYPE(EditorLightEmitterInfo, Asset)

 public:
  static Shared<EditorLightEmitterInfo> Instance();
  /// The first pattern of that name, or null.
  static const LightPatternInfo* GetLightPatternInfoByName(std::string_view name);

  std::vector<LightPatternInfo> items;
};

}  // namespace quillmoor
