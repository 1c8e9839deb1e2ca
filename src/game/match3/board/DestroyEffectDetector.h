#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The relay through which destroy effects announce that they touch a tile or a piece.
class DestroyEffectDetector : public Component {
  ENGINE_TYPE(DestroyEffectDetector, Component)

 public:
  Event<Ref<DestroyEffect>> OnDestroyEffectEnter;
  Event<Ref<DestroyEffect>> OnDestroyEffectStay;
  Event<Ref<DestroyEffect>> OnDestroyEffectExit;

  Vec3 DestroyEffectPosition{};  ///< Where in the world an effect should aim.
  Ref<AbstractTile> Tile;
  Ref<Match3BoardPiece> Piece;

  void RaiseDestroyEffectEnter(Ref<DestroyEffect> effect) { OnDestroyEffectEnter(effect); }
  void RaiseDestroyEffectStay(Ref<DestroyEffect> effect) { OnDestroyEffectStay(effect); }
  void RaiseDestroyEffectExit(Ref<DestroyEffect> effect) { OnDestroyEffectExit(effect); }

 protected:
  void Awake() override;
};

}  // namespace quillmoor
