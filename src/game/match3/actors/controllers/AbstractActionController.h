#pragma once

#include "game/Game.h"

namespace quillmoor {

class DestroyTilesPair;

/// Decides when a board actor asks for its turn.
class AbstractActionController : public Component {
  ENGINE_TYPE(AbstractActionController, Component)

 public:
  /// The collect goal that the actor counts towards, or nothing.
  virtual Shared<DestroyTilesPair> GetTilePairIfExists() {
    NotBuiltYet("actors");
    return nullptr;
  }
  virtual void Enable() { NotBuiltYet("board actors"); }
  virtual void Disable() { NotBuiltYet("board actors"); }
  /// Its counter panel starts again; a collect controller also counts from 0.
  virtual void ResetCounterData() { NotBuiltYet("board actors"); }
  /// Its waiting turn was taken out of the director's pool: gives back what asking took.
  virtual void HandleOnReservationDropped() { NotBuiltYet("board actors"); }
};

/// Gives a board actor its turn every given number of player moves.
class TurnActionController : public AbstractActionController {
  ENGINE_TYPE(TurnActionController, AbstractActionController)

 public:
  int doActionAfterTurns = 0;  ///< Moves between two acts.

  Shared<DestroyTilesPair> GetTilePairIfExists() override { return nullptr; }
};

}  // namespace quillmoor
