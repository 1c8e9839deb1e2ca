/*
 * Grants extraMoves through the level's lose condition if that is a LoseMoves, and reports the
 * action complete in either case.
 */
#include "game/match3/effects/powerups/PowerUpMoreMoves.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpMoreMoves) { ENGINE_FIELDS(extraMoves); }

void PowerUpMoreMoves::Activate() {
  if (const auto limit = Match3Manager::Instance()->LoseCondition().As<LoseMoves>())
    limit->AddRemainingMoves(extraMoves);
  ActionComplete();
}

}  // namespace quillmoor
