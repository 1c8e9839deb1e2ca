#pragma once

#include "game/Game.h"

namespace quillmoor {

class HintsController;

/// Puts a marker on each tile of the move that is being hinted. Markers are reused.
class ZRHintsRenderer : public Component {
  ENGINE_TYPE(ZRHintsRenderer, Component)

 public:
  Ref<HintsController> hintsController;
  Ref<Transform> hintPrefab;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ClearCurrentHints();
  void ActivateHintEffect(Ref<AbstractTile> tile);

  std::vector<Ref<Transform>> currentHints;
};

}  // namespace quillmoor
