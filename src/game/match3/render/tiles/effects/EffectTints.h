#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Fades out the picture of a break effect.
class HoloTileBreakEffectController : public Component {
  ENGINE_TYPE(HoloTileBreakEffectController, Component)

 public:
  float timeForSpriteToFade = 0.3f;
  Ref<SpriteRenderer> spriteToFade;

 protected:
  void Awake() override;
  void Start() override;
};

/// Tints a destroy effect's particles with a gradient of the colour that the effect destroys.
class ZRParticlesColorChanger : public Component {
  ENGINE_TYPE(ZRParticlesColorChanger, Component)

 public:
  std::string colorKey;  ///< A gradient name of the colour table.
  int effectColor = 0;
  std::vector<Ref<ParticleSystem>> particles;
  Color colorToSet;

 protected:
  void Start() override;
};

/// Tints chosen particles with a colour of its own list for each destroy colour, or with that of a
/// brother tinter.
class ZRSpecificParticlesColorChanger : public Component {
  ENGINE_TYPE(ZRSpecificParticlesColorChanger, Component)

 public:
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<Color> colors;  ///< Entry n - 1 for destroy colour n.
  Ref<ZRSpecificParticlesColorChanger> brotherTinter;
  int effectColor = -1;

 protected:
  void Start() override;
};

}  // namespace quillmoor
