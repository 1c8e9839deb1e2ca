/*
 * Keeps the colour groups of a level's quilts by cell, and answers which kinds are collected and
 * which sound to play. The groups must be loaded before the quilts look themselves up. _permanent
 * keeps its entries for good, while _neighboring loses a cell once that quilt has drawn its
 * strings, so a pair of quilts does not draw the same tie twice.
 */
#include "game/match3/obstacles/quilts/QuiltsController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/effects/projectiles/FakeProjectile.h"
#include "game/match3/levels/building/ControllerBuilder.h"

namespace quillmoor {

namespace {

const ControllerBuilder kQuilts(ControllerInfo::QUILTS_CONTROLLER_INFO_TOKEN,
                                [](const ControllerContext& board) {
                                  const auto controller = board.Instantiate<QuiltsController>();
                                  controller->SetUpQuiltTilesColorGroup(
                                      board.info._quiltsControllerInfo);
                                  return controller;
                                });

}  // namespace

ENGINE_DESCRIBE(QuiltsCollectAudioSerialization) { ENGINE_FIELDS(_fakeQuiltsObjectiveHitHUD); }

ENGINE_DESCRIBE(QuiltsController) {
  ENGINE_FIELDS(_collectAllQuiltTileTypes, _collectQuiltTileA, _collectQuiltTileB,
                _collectQuiltTileC, _quiltsCollectAudioSerialization);
}

void QuiltsController::SetUpQuiltTilesColorGroup(const std::vector<QuiltsControllerInfo>& quilts) {
  for (const QuiltsControllerInfo& quilt : quilts) {
    // If a cell is listed twice, the later group wins in both maps.
    _permanent[{quilt.row, quilt.col}] = quilt.quiltsColorGroup;
    _neighboring[{quilt.row, quilt.col}] = quilt.quiltsColorGroup;
  }
}

void QuiltsController::InitComponent() {
  // The keys run from 0 without gaps, so three sounds get 0, 1 and 2. PlayRandomQuiltsHUDAudio
  // relies on this when it uses a random index as a key.
  for (int i = 0; i < std::ssize(_quiltsCollectAudioSerialization); ++i)
    _quiltsAudioCollectDictionary[i] =
        _quiltsCollectAudioSerialization[i]._fakeQuiltsObjectiveHitHUD;
}

int QuiltsController::GetQuiltsPermanentColorGroup(int row, int col) const {
  const auto found = _permanent.find({row, col});
  // 0 stands for no group, so a cell that is not listed reads the same as one listed with group 0.
  return found == _permanent.end() ? 0 : found->second;
}

int QuiltsController::GetQuiltsNeighboringQuilts(int row, int col) const {
  const auto found = _neighboring.find({row, col});
  return found == _neighboring.end() ? 0 : found->second;
}

bool QuiltsController::IsQuiltTileTypeCollectable(int kind) const {
  switch (kind) {
    case 0:
      return _collectQuiltTileA;
    case 1:
      return _collectQuiltTileB;
    case 2:
      return _collectQuiltTileC;
    default:
      return false;
  }
}

void QuiltsController::PlayRandomQuiltsHUDAudio() const {
  // With no sounds there is no valid key, and at() would throw.
  if (_quiltsAudioCollectDictionary.empty()) return;
  const int index =
      Random::Cosmetic().Range(0, static_cast<int>(_quiltsAudioCollectDictionary.size()));
  FakeProjectile::PlayAudioEvent(_quiltsAudioCollectDictionary.at(index));
}

}  // namespace quillmoor
