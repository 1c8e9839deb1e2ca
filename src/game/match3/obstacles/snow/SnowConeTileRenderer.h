#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

class SnowConeTile;

/// The look of a snow cone in one colour.
struct SnowConeColorEffectSerialization {
  ENGINE_STRUCT(SnowConeColorEffectSerialization)

  int _colorType = 0;
  Shared<Sprite> _snowConeColorImage;
  Ref<SceneObject> _colorBurstEffect;
  Ref<SceneObject> _finalColorBurstEffect;
};

/// Draws a snow cone white, and cross-fades it to the colour that it is hit with.
class SnowConeTileRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(SnowConeTileRenderer, AbstractBlockerRenderer)

 public:
  void Init(const ValueList& parameters) override;
  void SnowConeHitByNewColor(int colorCode, Ref<SnowConeTile> tile);
  void SnowConeDestroy(int colorCode);

 protected:
  void Start() override;
  void Reset() override;

 private:
  std::vector<SnowConeColorEffectSerialization> _snowConeColorEffectSerialization;
  Ref<SpriteRenderer> _startingSpriteRenderer;
  Ref<SpriteRenderer> _finalSpriteRenderer;
  float _snowConeSpriteFadeTime = 1;
  std::map<int, Shared<Sprite>> _sprites;
  std::map<int, Ref<SceneObject>> _bursts, _finalBursts;
};

}  // namespace quillmoor
