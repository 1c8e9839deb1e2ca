#pragma once

#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {

/// A level on which tests put tiles where they want them, and which notes the effects launched.
class SpecialsTest : public LevelTest {
 protected:
  using Kind = TileTypeAsset;
  static constexpr int kRed = 1;

  void Start(std::string_view level = "power-yard") {
    StartLevel(level);
    Game().StepSeconds(1);  // The board is still sliding into place.
    _onEffect =
        DestroyEffect::OnDestroyEffectCreated.AddOwnerless([this](Ref<DestroyEffect> effect) {
          effects.push_back(effect->Name().substr(0, effect->Name().find('(')));
        });
  }
  ~SpecialsTest() override { DestroyEffect::OnDestroyEffectCreated.Remove(_onEffect); }

  Ref<AbstractTile> Place(Cell cell, int tileType, int color = 0) {
    const auto piece = Manager()->gameBoard()->Item(cell);
    Destroy(piece->Tile()->sceneObject);
    piece->RemoveTile();
    const auto tile = Manager()->BoardRenderer()->SpawnSpecificTileAt(cell, tileType, color);
    piece->SetTile(tile);
    Game().StepSeconds(0.3);
    return tile;
  }

  /// Leaves no power piece for the next case to run into.
  void SweepPowerPieces() {
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
      // Orange does not spawn here, so these match nothing.
      if (tile->isTrigger) Place(tile->BoardPiece()->BoardPosition, Kind::NORMAL, 5);
    }
    effects.clear();
  }

  static int MovesLeft() { return Manager()->LoseCondition()->NumberOfUnitsUntilLoseCondition(); }
  static Ref<AISearchController> Targeting() { return Manager()->aiSearchController; }

  std::vector<std::string> effects;

 private:
  DelegateBase _onEffect;
};

}  // namespace quillmoor
