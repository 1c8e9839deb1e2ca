/*
 * Runs a cracked piece that ends in one of two ways. Without a recorded cause of destruction
 * TileDestroy plays a sound and leaves the rest to the base; with one it goes to
 * HealBrokenTileAndReplace, which destroys this tile and spawns a plain one of the same colour on
 * its cell. BreakGem may show the healing earlier, and a flag shared with the replacement keeps it
 * from being shown twice.
 */
#include "game/match3/obstacles/broken/BrokenTile.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/ZRNormalRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

constexpr float kHealingSeconds = 5;

void Play(const std::string& key) {
  if (!LevelAudioGate::IsLevelOver()) AudioManager::Play(key);
}

bool IsFogged(Ref<Match3BoardPiece> piece) {
  const auto fog = piece->GetComponent<FogBoardPieceBehavior>();
  return fog && fog->IsFogActive();
}

}  // namespace

ENGINE_DESCRIBE(BrokenTile) {
  ENGINE_FIELDS(_isSuperCharger, _destroyHealedTileDelayTime, _brokenTileDestroyingAudio,
                _brokenTileHealingAudio);
}

void BrokenTile::InitComponent() {
  Base::InitComponent();
  if (!tileGraphicController) return;
  _brokenTileRenderer = tileGraphicController->GetRendererComponent().As<BrokenTileRenderer>();
  if (_brokenTileRenderer) _brokenTileRenderer->Init({this, _isSuperCharger});
}

bool BrokenTile::BreakGem(bool) {
  // Gravity is switched off before the checks below, so this happens even when no healing is shown
  // and the result is false.
  if (isDestructible() && !IsMoving()) SetAffectedByGravity(false);
  if (!tileGraphicController || !tileGraphicController->tileHitByTriggerRendererPrefab ||
      !BoardPiece() || IsFogged(BoardPiece())) {
    return false;
  }
  ShowHealing();
  return true;
}

void BrokenTile::ShowHealing() {
  // The flag is set on the first call, so the visual, the sound and the renderer's reaction come
  // once, whichever path gets here first.
  if (std::exchange(_brokenTileHasHealed, true)) return;
  if (tileGraphicController && tileGraphicController->tileHitByTriggerRendererPrefab) {
    _healingVisual = Instantiate(tileGraphicController->tileHitByTriggerRendererPrefab,
                                 transform->Position(), kNoRotation, transform);
    Destroy(_healingVisual, kHealingSeconds);
  }
  Play(_brokenTileHealingAudio);
  if (_brokenTileRenderer) _brokenTileRenderer->TileRendererHitByTriggerTile();
}

void BrokenTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  // What an effect destroys heals; a match destroys it as it would a plain piece.
  if (!destroyedBy().empty()) {
    return HealBrokenTileAndReplace(useEffect, usePoints, useSound, useBulkFxSound, false);
  }
  Play(_brokenTileDestroyingAudio);
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

bool BrokenTile::CountsAsKind(int kind) const {
  // The plain piece that replaces it is counted in its turn.
  return Base::CountsAsKind(kind) || (kind == TileTypeAsset::NORMAL && !_isBeingReplaced);
}

void BrokenTile::HealBrokenTileAndReplace(bool useEffect, bool usePoints, bool useSound,
                                          bool useBulkFxSound, bool destroyHealedTile) {
  // A tile already on its way out must not be replaced a second time.
  if (isDestroying) return;
  // Set before the base destroys the tile, so that CountsAsKind no longer reports it as plain
  // while the replacement is on its way.
  _isBeingReplaced = true;
  ShowHealing();
  if (tileGraphicController) tileGraphicController->NullifyDestroyRendererPrefab();
  const auto piece = BoardPiece();
  if (piece) {
    // The cell is closed while it stands empty, so that no other tile falls in before the healed
    // piece is spawned.
    piece->SetIsBlocked(true);
    piece->allowTileFalling = false;
  }
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
  if (!piece) return;
  // The cell is cleared only if it still holds this tile; whatever else may be there by now stays.
  if (piece->Tile() == Ref<AbstractTile>(this)) piece->RemoveTile();
  SetBoardPiece(nullptr);

  const auto board = boardRenderer();
  const auto healed =
      board ? board->SpawnSpecificTileAt(piece->BoardPosition, TileTypeAsset::NORMAL, tileColor)
            : nullptr;
  // The cell is opened again before the result is looked at, so a failed spawn does not leave it
  // blocked.
  piece->SetIsBlocked(false);
  piece->allowTileFalling = true;
  if (!healed) return;
  healed->MakeTemporallyImmune();
  healed->tileColor = tileColor;
  // The visual was a child of the cracked tile and moves to the healed one to play on there.
  if (_healingVisual) _healingVisual->transform->SetParent(healed->transform, true);
  if (destroyHealedTile)
    healed->ForceTileDestroyWithDelay(_destroyHealedTileDelayTime, true, true, true, true);
}

}  // namespace quillmoor
