/*
 * Ties a moss tile to its controller and looks after the tile that it grew over. InitComponent
 * registers the moss, and TileDestroy reports it to the controller before the base class destroys
 * it. SetReplacedTile keeps the covered tile as a picture for 0.35 seconds. Both the timer and
 * OnDestroy end in HideReplacedTile, whichever comes first.
 */
#include "game/match3/obstacles/moss/MossTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/moss/MossController.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

constexpr float kSwallowSeconds = 0.35f;

}  // namespace

ENGINE_DESCRIBE(MossTile) {}

void MossTile::InitComponent() {
  Base::InitComponent();
  _mossController = boardRenderer()->GetComponentInChildren<MossController>();
  if (_mossController) _mossController->RegisterMossBoardPiece(this);
  tileColor = -1;
}

void MossTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  if (_mossController) _mossController->ClearMoss(this);
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void MossTile::SetReplacedTile(Ref<AbstractTile> tile) {
  _replacedTile = tile;
  hasSpawnData = true;
  spawnData = {tile->tileType, tile->tileColor};
  // It is only a picture from now on, and must neither fall nor be hit.
  tile->LockUnderCover();
  if (tile->gravity) tile->gravity->SetAffectedByGravity(false);
  CallAfter(this, Seconds(kSwallowSeconds), [this] { HideReplacedTile(); });
}

void MossTile::HideReplacedTile() {
  // The field is emptied before anything else, so the later of the two calls finds null and does
  // nothing.
  const auto tile = std::exchange(_replacedTile, nullptr);
  if (!tile) return;
  tile->SetBoardPiece(nullptr);
  engine::Destroy(tile->sceneObject);
}

void MossTile::OnDestroy() {
  HideReplacedTile();
  Base::OnDestroy();
}

}  // namespace quillmoor
