/*
 * Runs a snow cone through two stages: a first hit gives it a colour, a later one melts it.
 * Matches nearby go through HitAfter, while the other hits colour the cone directly or start
 * WaitToDestroySnowCone. _hasChangedColors marks the first stage as taken, and _isMelting turns
 * away further hits once a melt has begun. _currentlyChangingColors is raised before a colour is
 * shown and cleared by SnowConeChangingColorsComplete, and the melt waits for that.
 */
#include "game/match3/obstacles/snow/SnowConeTile.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/snow/SnowConeTileRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(SnowConeTile) {
  ENGINE_FIELDS(_snowConeColorOptions, _snowConeHUDTravelRotation, _snowConeHitDelay,
                _snowConeFinalHitDelay, _snowConeAutomaticDestroyDelay, _coloredSnowConeSFX,
                _collectedSnowConeSFX);
}

void SnowConeTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  // The keys also serve as the set of colours that FindRandomColorOnBoard may count on the board.
  for (const int option : _snowConeColorOptions) _currentColorsOnBoard.emplace(option, 0);
  // The regrowth of blockers must never count a snow cone as hit.
  OnWasBlockerHit.Add(this, [this](Ref<BlockerTile>) { _wasHit = false; });
  FinalDestroyRotation = _snowConeHUDTravelRotation;
}

void SnowConeTile::InitRenderer() {
  _snowConeTileRenderer = BlockerRenderer().As<SnowConeTileRenderer>();
  if (_snowConeTileRenderer) _snowConeTileRenderer->Init({NumLayers, this});
}

// Cone sounds stay silent once the level is over.
void SnowConeTile::PlaySound(const std::string& key) const {
  if (!LevelAudioGate::IsLevelOver()) AudioManager::Play(key);
}

void SnowConeTile::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                               Ref<AbstractTile> neighbor) {
  if (!neighbor || _isMelting) return;
  const int color = neighbor->tileColor;
  // A coloured cone ignores matches of other colours.
  if (_hasChangedColors && color != _currentColorCode) return;
  if (!neighbor->IsMatched() || !neighbor->matchedWithTiles ||
      neighbor->matchedWithTiles->size() < 3 ||
      TileTypeAsset::Current()->GetTileFamily(neighbor->tileType) == "Blocker") {
    return;
  }
  if (!BoardPiece() || IsCovered()) return;
  const auto match = neighbor->GetMyMatch();
  // Several tiles of one match can lie next to the cone, so a match counts once by its id.
  // Otherwise a second tile of the match that coloured the cone could also melt it.
  if (match && !_matchesSeen[color].insert(match->GetUID()).second) return;
  // Worked out before the flag below is set, so the hit that colours the cone gets the colouring
  // delay and not the final one.
  const bool isOwnColor = _hasChangedColors && color == _currentColorCode;
  _hasChangedColors = true;
  StartRoutine(HitAfter(color, isOwnColor ? _snowConeFinalHitDelay : _snowConeHitDelay));
}

Routine SnowConeTile::HitAfter(int color, float seconds) {
  if (seconds > 0) co_await Seconds(seconds);
  if (color == _currentColorCode) {
    Base::ForceTileDestroy();
    PlaySound(_collectedSnowConeSFX);
    co_return;
  }
  // A colour outside the cone's options neither shows nor counts as a hit.
  if (!std::ranges::count(_snowConeColorOptions, color)) co_return;
  // Raised before ShowColor, since a renderer that finishes within the call would otherwise have
  // its signal overwritten and the melt would wait forever.
  _currentlyChangingColors = true;
  ShowColor(color);
  PlaySound(_coloredSnowConeSFX);
  _currentColorCode = color;
  AfterHit();
}

// Callers update the colour or the layer count first, because listeners of OnWasBlockerHit run
// from here.
void SnowConeTile::AfterHit() {
  BlockerTile::HittingTile();
  _wasHit = true;
  SetCantBeTarget(false);
  OnWasBlockerHit(this);
}

void SnowConeTile::ShowColor(int colorCode) {
  if (_snowConeTileRenderer) _snowConeTileRenderer->SnowConeHitByNewColor(colorCode, this);
}

void SnowConeTile::HitTile() {
  if (_isMelting) return;
  if (NumLayers < 1 || _hasChangedColors) {
    // Set before the routine starts, so hits that land while it waits are ignored.
    _isMelting = true;
    StartRoutine(WaitToDestroySnowCone(0));
    return;
  }
  _currentlyChangingColors = true;
  FindRandomColorOnBoard();
  _hasChangedColors = true;
  PlaySound(_coloredSnowConeSFX);
  AfterHit();
}

// Does both stages in one call: a cone without a colour takes one and melts after the automatic
// delay, a coloured one melts with no added delay.
void SnowConeTile::ForceToggleHit(bool hit) {
  if (!hit || _isMelting) return;
  _isMelting = true;
  if (NumLayers < 1 || _hasChangedColors) {
    StartRoutine(WaitToDestroySnowCone(0));
    return;
  }
  _currentlyChangingColors = true;
  FindRandomColorOnBoard();
  StartRoutine(WaitToDestroySnowCone(_snowConeAutomaticDestroyDelay));
}

// The first such hit gives the cone the tile's colour. After that a cone of colour 3 ignores a
// tile of colour 5 and melts for one of colour 3.
void SnowConeTile::CollateralHitIfCorrectColor(Ref<AbstractTile> hitTile) {
  if (_isMelting || !hitTile) return;
  const int color = hitTile->tileColor;
  if (NumLayers >= 1 && !_hasChangedColors) {
    _currentlyChangingColors = true;
    ShowColor(color);
    _currentColorCode = color;
    _hasChangedColors = true;
    PlaySound(_coloredSnowConeSFX);
    AfterHit();
    return;
  }
  if (color != _currentColorCode && NumLayers >= 1) return;
  _isMelting = true;
  StartRoutine(WaitToDestroySnowCone(0));
}

void SnowConeTile::DestroyedByTrollBallTile() {
  if (_isMelting) return;
  _isMelting = true;
  // The cone takes a colour even though it is about to melt, and the melt is held back only until
  // that colour has been shown.
  if (!_hasChangedColors) {
    _currentlyChangingColors = true;
    FindRandomColorOnBoard();
  }
  StartRoutine(WaitToDestroySnowCone(0));
}

// Draws among the colours present, not among the tiles: twenty tiles of colour 1 and one of colour
// 4 give each colour an even chance. The counts are not reset here, so this expects a single call
// per cone.
void SnowConeTile::FindRandomColorOnBoard() {
  const auto renderer = boardRenderer();
  const auto board = renderer ? renderer->gameBoard() : nullptr;
  std::vector<int> candidates;
  if (board) {
    for (const auto& tile : board->GetAllTilesInBoard()) {
      if (tile.Is<NormalTile>() && !tile->isDestroying &&
          _currentColorsOnBoard.contains(tile->tileColor))
        ++_currentColorsOnBoard[tile->tileColor];
    }
    for (const auto& [color, count] : _currentColorsOnBoard) {
      if (count > 0) candidates.push_back(color);
    }
    // With no usable tile on the board, the colours its spawners can drop are used, each listed
    // once to keep the draw even.
    if (candidates.empty()) {
      for (const auto& piece : board->GetAllPiecesInBoard()) {
        const auto spawner = piece ? piece->GetComponent<TileSpawnerBehavior>() : nullptr;
        if (!spawner) continue;
        for (const int color : spawner->GetTileSpawnerSpawnColors()) {
          if (color >= SNOWCONE_MIN_COLOR_VALUE && color <= SNOWCONE_MAX_COLOR_VALUE &&
              !std::ranges::count(candidates, color)) {
            candidates.push_back(color);
          }
        }
      }
    }
  }
  if (candidates.empty()) return ShowColor(SNOWCONE_DEFAULT_COLOR_VALUE + 1);
  const int chosen = candidates[Random::Index(candidates.size())];
  ShowColor(chosen);
  _currentColorCode = chosen;
}

Routine SnowConeTile::WaitToDestroySnowCone(float delay) {
  if (delay > 0) co_await Seconds(delay);
  while (_currentlyChangingColors) co_await NextFrame();
  if (_snowConeTileRenderer) _snowConeTileRenderer->SnowConeDestroy(_currentColorCode);
  PlaySound(_collectedSnowConeSFX);
  // Emptied before AfterHit, so this hit is handled as the one that leaves no layers.
  NumLayers = 0;
  AfterHit();
}

}  // namespace quillmoor
