#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

class QuiltsTile;

/// Draws a quilt: its pattern, a knot for each layer, and the strings that tie it to the quilts of
/// its group. Half a second after its last knot it lets the quilt go.
class QuiltsBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(QuiltsBlockerRenderer, AbstractBlockerRenderer)

 public:
  static constexpr int QUILT_UNIQUE_STYLES = 3;

  void SetQuiltsPattern(Ref<QuiltsTile> tile);
  void SetQuiltsInitialKnotSprites(int knots);
  void RemoveQuiltKnotSprite(int layersLeft);
  void RemoveAllQuiltKnotSprites(int layersLeft);
  void TurnOnQuiltsNeighborStrings(int index);
  void TurnOffAllQuiltsNeighborStrings();

 private:
  void PlayKnotEffect(const std::vector<Ref<SceneObject>>& effects, int index, float speed);
  Routine DestroyLastQuiltKnot();

  Ref<SpriteRenderer> _quiltsPattern;
  std::vector<Ref<SpriteRenderer>> _quiltsKnotSpriteRenderers;
  std::vector<Ref<SceneObject>> _quiltsNeighborStrings;
  float _destroyAllKnotsParticleSpeed = 1;
  float _destroyQuiltAfterLastKnot = 0.5f;
  Ref<QuiltsTile> _quiltsTile;
};

}  // namespace quillmoor
