#pragma once

#include "game/match3/obstacles/trollcrystal/TrollCrystal.h"

namespace quillmoor {

/// The facet of a troll crystal that one tile colour lights.
struct TrollCrystalColorEffectSerialization {
  ENGINE_STRUCT(TrollCrystalColorEffectSerialization)

  int _colorType = 0;
  Ref<ParticleSystem> _colorBurstEffect;
  Ref<SpriteRenderer> _crystalWhiteImage;  ///< Fades in as the colour is taken.
  Ref<SpriteRenderer> _crystalColorImage;
  Ref<ParticleSystem> _crystalIdleEffect;  ///< Runs until the colour is taken.

  int colorType() const { return _colorType; }
};

/// Lights a troll crystal's facets, one for each colour that a match beside it takes, and tells the
/// crystal when each has lit.
class TrollCrystalRenderer : public Component {
  ENGINE_TYPE(TrollCrystalRenderer, Component)

 public:
  void Init(const TrollCrystalConfiguration& trollCrystalConfiguration,
            Ref<TrollCrystal> trollCrystal);
  void SetUpIdleTrollCrystalEffects();
  void TrollCrystalHitRenderer(int trayHitDirection, int tileColorType, Color tileColor);
  void TrollCrystalHit(int hitDirection);
  void ToggleAllTrollCrystalSpriteRenderers(bool toggle);
  void FadeAllSpriteRenderers();
  /// Run by a clip; there is nothing to do.
  void OnFinalHitAnimationComplete() {}

  Shared<Sprite> preDestroyTrollCrystalSprite() const { return _preDestroyTrollCrystalSprite; }
  const std::string& preDestroyAnimation() const { return _preDestroyAnimation; }
  const std::string& preDestroyCrystalType() const { return _preDestroyCrystalType; }
  const std::vector<TrollCrystalColorEffectSerialization>& trollCrystalColorEffectSerialization()
      const {
    return _trollCrystalColorEffectSerialization;
  }

 private:
  void Punch(Ref<SpriteRenderer> image);

  Ref<ParticleSystem> _idleWhiteUnderGlowEffectPrefab;
  Ref<ParticleSystem> _idleBottomWhiteEffectPrefab;
  Shared<Sprite> _preDestroyTrollCrystalSprite;
  std::string _preDestroyAnimation;
  std::string _preDestroyCrystalType;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  float _spriteRendererFadeAmount = 0;
  float _spriteRendererFadeTime = 0.5f;
  float _scalePopOutDelay = 0.25f;
  float _scalePopOutSize = 1;
  float _scalePopOutTime = 1;
  float _whiteCrystalFadeInSpeed = 1.5f;
  std::vector<TrollCrystalColorEffectSerialization> _trollCrystalColorEffectSerialization;

  TrollCrystalConfiguration _trollCrystalConfiguration;
  Ref<TrollCrystal> _trollCrystal;
  Vec3 _trollCrystalPopOutVector{};
  int _trollCrystalCurrentHits = 0;
  std::map<int, Ref<ParticleSystem>> _bursts, _idleEffects;
  std::map<int, Ref<SpriteRenderer>> _whiteImages, _colorImages;
};

}  // namespace quillmoor
