#pragma once

#include "game/Game.h"

namespace quillmoor {

/// How the character beside the board looks and moves.
class NivoraInGameCharacterConfig : public Asset {
 public:
  enum class AnimationType {
    None = -1,
    GoodMove,
    GreatMove,
    BestMove,
    Fail,
    Win,
    PowerUpIntro,
    PowerUpTrigger,
    IdleTic,
    NervousTic,
    Wave,
    Purchase,
    ResetToIdle,
    Celebration,
    StayAliveTic,
  };
};

}  // namespace quillmoor
