#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/render/pieces/PieceRenderer.h"

namespace quillmoor {

/// Draws the layers a cell has left, one sprite for each, and goes away with the last.
class LayeredBoardPieceRenderer : public PieceSpriteRenderer {
  ENGINE_TYPE(LayeredBoardPieceRenderer, PieceSpriteRenderer)

 public:
  std::vector<Shared<Sprite>> sprites;  ///< The thinnest first.
  bool lastLayerHasAnim = false;
  float lastLayerAnimDuration = 0;  ///< Of the shrinking, when there is no animator.
  Curve lastLayerAnimCurve;
  Ref<Animator> animator;
  Ref<ParticleSystem> loseLayerEffect;
  Ref<SceneObject> arriveAtHUDEffect;
  std::string hitAudio, clearedAudio;
  float winCollectDelay = 0;  ///< Seconds before a cleared layer flies to its goal.

  virtual void SetLayer(int layer, bool showEffect);
  virtual void DisableAllLayers();

 protected:
  /// Silent while the board is being built and once the level is over.
  static void PlayAudioEvent(const std::string& audioKey);
  void PlayLoseLayerEffect() const;

 private:
  Routine HideAfterFade();
};

}  // namespace quillmoor
