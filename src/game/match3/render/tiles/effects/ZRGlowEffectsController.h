/*
 * Declares the glow of a tile: configs describe the look of each glow type, one component applies
 * and fades it, and the tile's graphic controller passes requests on to that component.
 */
#pragma once

#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

enum class ZRGlowEffectType { BRIGHT_GLOW, ELECTRIC_GLOW, DIRECTIONAL_GLOW };

// The order matters: each value is a number of 45 degree steps from the right, from which the
// shader angle is computed.
enum class ZRGlowEffectDirection {
  RIGHT,
  RIGHT_UP,
  UP,
  UP_LEFT,
  LEFT,
  DOWN_LEFT,
  DOWN,
  DOWN_RIGHT
};

struct ZRGlowEffectConfig {
  ENGINE_STRUCT(ZRGlowEffectConfig)

  ZRGlowEffectType type = ZRGlowEffectType::BRIGHT_GLOW;
  Shared<Material> material;
  Vec3 localScale = kOne;
  std::string sortingLayerName = "Tiles";
  int sortingOrder = 0;
};

/// Fades a glow on a tile's renderer in and out.
class ZRGlowEffectsController : public Component {
  ENGINE_TYPE(ZRGlowEffectsController, Component)

 public:
  std::vector<ZRGlowEffectConfig> configs;
  // Seconds for a fade, whatever alpha it starts from.
  float activationTime = 0.35f;
  // Has to be assigned, as Awake uses it without a check.
  Ref<SpriteRenderer> glowRenderer;

  void ActivateGlow(ZRGlowEffectType glowType, ZRGlowEffectDirection direction);
  void DeactivateGlow();

 protected:
  void Awake() override;

 private:
  void StartFade(float target);
  Routine FadeTo(float target);
};

/// The graphics of a tile that can glow.
class ZRTileGraphicController : public TileGraphicController {
  ENGINE_TYPE(ZRTileGraphicController, TileGraphicController)

 public:
  bool allowGlow = false;

  void ActivateGlow(ZRGlowEffectType glowType, ZRGlowEffectDirection direction);
  void DeactivateGlow();

 private:
  // Null when glowing is not allowed, or when the renderer object or its glow component is absent.
  Ref<ZRGlowEffectsController> FindGlow() const;
};

}  // namespace quillmoor
