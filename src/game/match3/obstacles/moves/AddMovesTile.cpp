/*
 * Shows a number of moves on a blocker and adds them to the level's limit when the tile is
 * destroyed in play. A destroyed neighbour only calls Destroy; the payment itself waits for
 * OnDestroy.
 */
#include "game/match3/obstacles/moves/AddMovesTile.h"

#include "engine/reflect/Describe.h"
#include "engine/typography/WorldText.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"

namespace quillmoor {

ENGINE_DESCRIBE(AddMovesTile) { ENGINE_FIELDS(_movesToAdd); }

void AddMovesTile::SetMovesToAdd(int moves) {
  _movesToAdd = moves;
  ShowMoves();
}

void AddMovesTile::ShowMoves() {
  if (const auto label = GetComponentInChildren<WorldText>())
    label->SetText(fmt::format("+{}", _movesToAdd));
}

void AddMovesTile::InitAfterAttachedToBoard() {
  Base::InitAfterAttachedToBoard();
  ShowMoves();
  if (const auto listener = GetComponent<NeighbourMatchesListener>()) {
    listener->OnNeighborTileDestroy.Add(this, [this] { Destroy(); });
  }
}

void AddMovesTile::OnDestroy() {
  // A tile that merely goes with its board gives nothing.
  const bool pays = isDestroying && Match3Manager::IsInstanceValid();
  // The pointer stays null when the tile does not pay or when the level is not lost by running out
  // of moves, and then nothing is added.
  if (const auto limit =
          pays ? Match3Manager::Instance()->LoseCondition().As<LoseMoves>() : nullptr) {
    limit->AddRemainingMoves(_movesToAdd);
  }
  Base::OnDestroy();
}

}  // namespace quillmoor
