/*
 * Works out which cells a lantern lights, sorts their darkness into rings by distance and, once
 * the lantern is hit, lifts the rings outward. Hits, ToggleEmitting and a start lit by the level
 * all lead to HittingTile, where SetUpLanternOn marks the lantern lit, blocks the shuffle and
 * switches the renderer on. LiftRings then runs as a routine of the level on the shared ring map
 * and unblocks the shuffle at its end. Lanterns with overlapping light keep their maps in step
 * through OnLanternDissipateDarknessPiece.
 */
#include "game/match3/obstacles/lantern/LanternTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/audio/mappers/TileAudioEvents.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/EditorLightEmitterInfo.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/lantern/LanternBlockerRenderer.h"
#include "game/match3/obstacles/lantern/LanternDarknessController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/crystal/ManualTargetForMagnet.h"

namespace quillmoor {

ENGINE_DESCRIBE(LanternTile) {
  ENGINE_FIELDS(isEmitting, lightPatternName, _lanternSpriteMaskPrefab, _startingIndexLayer,
                _timeToAwaken, _flickerTime, _lanternMaskExpandRangeX, _lanternMaskExpandRangeY,
                _startLanternLightFlickering, _lanternMaskStartScale);
}

void LanternTile::Awake() {
  Base::Awake();
  SetIsDestructible(true);
  Match3Logic::OnEndBoard.Add(this, &Self::HandleOnEndBoard);
  OnLanternDissipateDarknessPiece.Add(this, &Self::HandleOnOtherLanternLit);
}

void LanternTile::SetCantBeTarget(bool value) {
  // Once lit, the lantern ignores changes, so nothing that calls this later can make it a target
  // again.
  if (!_isLanternOn) Base::SetCantBeTarget(value);
}

void LanternTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  _lightPatternInfo = EditorLightEmitterInfo::GetLightPatternInfoByName(lightPatternName);
  if (!_lightPatternInfo) Log::Error("lantern: no light pattern \"{}\"", lightPatternName);

  if (_lanternSpriteMaskPrefab) {
    _lanternMaskObject = Instantiate(_lanternSpriteMaskPrefab, transform);
    _lanternMaskObject->SetActive(false);
    _lanternMaskObject->transform->SetLocalScale(_lanternMaskStartScale);
    // The start scale is the lower bound and the expand range is added to it: with the defaults of
    // 1 and 0.5, the flicker runs from 1 to 1.5 on each axis.
    _flickerRangeX = {_lanternMaskStartScale.x,
                      _lanternMaskStartScale.x + _lanternMaskExpandRangeX};
    _flickerRangeY = {_lanternMaskStartScale.y,
                      _lanternMaskStartScale.y + _lanternMaskExpandRangeY};
  }
  _tileAudioEvents = GetComponent<TileAudioEvents>();
  _manualTargetForMagnet = GetComponent<ManualTargetForMagnet>();

  // A lantern made while the board is shown leaves its cells and rings until it is lit, when
  // SetUpLanternOn gathers them. Magnets may aim at it at once.
  if (LanternDarknessController::GetHasDarknessBeenInstantiated()) {
    _lanternSpawnedDuringRunTime = true;
    if (_manualTargetForMagnet) _manualTargetForMagnet->InitializeManualTargetForMagnet();
    return;
  }
  Match3Logic::OnReadyToStartGame.Add(this, [this] {
    Match3Logic::OnReadyToStartGame.RemoveAll(this);
    CollectDarknessIntoRings();
  });
  ComputeLitArea();
}

void LanternTile::InitRenderer() {
  InitRendererWith({NumLayers, this});
  _lanternBlockerRenderer = BlockerRenderer().As<LanternBlockerRenderer>();
}

// Rebuilds the list from the lantern's present cell. If the pattern, cell or board renderer is
// missing, the list stays empty, and CollectDarknessIntoRings tries again later.
void LanternTile::ComputeLitArea() {
  _allPiecesAffectedByLight.clear();
  const auto piece = BoardPiece();
  const auto renderer = boardRenderer();
  if (!_lightPatternInfo || !piece || !renderer) return;
  const auto board = renderer->gameBoard();
  const LightPatternInfo& pattern = *_lightPatternInfo;
  // At least 1, because the width divides the index below.
  const int width = std::max(pattern.Size.x, 1);
  for (int i = 0; i < std::ssize(pattern.Pattern); ++i) {
    if (!pattern.Pattern[i]) continue;
    // The pattern is stored row by row and shifted so that EmissionPoint falls on the lantern.
    // With width 3 and EmissionPoint (1, 1), index 5 is row 1, column 2 of the pattern: the cell
    // just right of the lantern.
    const int row = piece->BoardPosition.row + i / width - pattern.EmissionPoint.y;
    const int col = piece->BoardPosition.col + i % width - pattern.EmissionPoint.x;
    if (row < 0 || col < 0 || row >= board->numRows || col >= board->numColumns) continue;
    const auto lit = board->Item(row, col);
    if (!lit || lit->IsEmpty() || std::ranges::count(_allPiecesAffectedByLight, lit)) continue;
    _allPiecesAffectedByLight.push_back(lit);
  }
}

void LanternTile::CollectDarknessIntoRings() {
  const auto own = BoardPiece();
  if (!own) return;
  // A lantern of the level document may initialise before it is placed on its cell.
  if (_allPiecesAffectedByLight.empty()) ComputeLitArea();
  for (const auto& piece : _allPiecesAffectedByLight) {
    const auto darkness = piece ? piece->GetComponent<DarknessBoardPieceBehavior>() : nullptr;
    if (!darkness || piece == own) continue;
    // The larger of the row and column distances, so rings are squares: a cell two rows down and
    // one column across is in ring 2.
    const int ring = std::max(std::abs(piece->BoardPosition.row - own->BoardPosition.row),
                              std::abs(piece->BoardPosition.col - own->BoardPosition.col));
    _greatestDistanceFromEmitter = std::max(_greatestDistanceFromEmitter, ring);
    (*_piecesEffectedByLight)[ring].push_back(darkness);
  }
  // The lantern's own cell is at distance 0 but joins the first ring to be lifted, since LiftRings
  // starts at _startingIndexLayer.
  if (const auto darkness = own->GetComponent<DarknessBoardPieceBehavior>())
    (*_piecesEffectedByLight)[_startingIndexLayer].push_back(darkness);
  if (!isEmitting) return;
  // Set before the hit, because SendFlameToObjective reads it during the lighting to keep this
  // flame from the turn director.
  _isLanternAutoDestroyed = true;
  HittingTile();
  PlayLimitedHitSound();
}

void LanternTile::ToggleEmitting(bool emitting) {
  isEmitting = emitting;
  // Turning off only clears the flag; a lantern that is already lit stays lit.
  if (!emitting) return;
  HittingTile();
  PlayLimitedHitSound();
}

void LanternTile::PlayLimitedHitSound() {
  if (_tileAudioEvents) _tileAudioEvents->HandleLimitedBlockerTileHits();
}

void LanternTile::HittingTile() {
  // A hit takes no layer: only a forced destruction, which empties it first, removes a lantern.
  NumLayers = std::min(NumLayers + 1, 1);
  Base::HittingTile();
  // This must come before SetUpLanternOn: once _isLanternOn is set, the override drops the call.
  SetCantBeTarget(true);
  if (_isLanternOn) return;
  SetUpLanternOn();
  // The masks of all rings go at once, while the darkness itself follows ring by ring in
  // LiftRings.
  for (const auto& [ring, darknesses] : *_piecesEffectedByLight) {
    for (const auto& darkness : darknesses) {
      if (darkness) darkness->DeactiveDarknessMask();
    }
  }
  StartRoutineFor(
      Match3Manager::Instance(),
      LiftRings(this, _piecesEffectedByLight, _startingIndexLayer,
                std::max(_startingIndexLayer, _greatestDistanceFromEmitter), _timeToAwaken));
}

void LanternTile::SetUpLanternOn() {
  // A lantern made during play uses the cell it stands on now, not the one where it was made.
  // Clearing the flag in the same step keeps a nested call from gathering the rings again.
  if (std::exchange(_lanternSpawnedDuringRunTime, false)) {
    ComputeLitArea();
    CollectDarknessIntoRings();
  }
  // Must be set before the renderer is switched on: the renderer calls ToggleEmitting, which
  // re-enters HittingTile, and this flag makes that inner call return early.
  _isLanternOn = true;
  if (const auto shuffle = Match3Manager::Instance()->boardShuffleController)
    shuffle->BlockShuffle(this);
  if (_lanternBlockerRenderer) _lanternBlockerRenderer->SetIsLanternOn(true);
  if (_lanternBlockerRenderer && _lanternBlockerRenderer->HasLanternGoal())
    _lanternBlockerRenderer->SendFlameToObjective();
  if (_manualTargetForMagnet) _manualTargetForMagnet->DestroyManualTargetForMagnet();
}

// The rings outlive the lantern, which a power piece may force away while its light spreads: they
// are delayed calls of the level, in real time. The sequence always ends at the farthest ring and
// always gives the shuffle back, even when no ring lies at the first index or beyond.
Routine LanternTile::LiftRings(Ref<LanternTile> lantern, std::shared_ptr<Rings> rings, int first,
                               int last, float delay) {
  for (int ring = first;; ++ring) {
    co_await RealSeconds(delay);
    if (const auto found = rings->find(ring); found != rings->end()) {
      // Loops over a copy, so that a change to the ring during the calls below cannot break the
      // iteration.
      for (const auto& darkness : std::vector(found->second)) {
        // Another lantern may have lifted this cell already; then no event is raised for it a
        // second time.
        if (!darkness || !darkness->IsDarknessActive()) continue;
        darkness->DeactivateDarkness();
        OnLanternDissipateDarknessPiece(lantern, darkness);
      }
    }
    if (ring >= last) break;
    // Each wait is half the one before. From 0.25 seconds, three rings lift at 0.25, 0.375 and
    // 0.4375 seconds.
    delay /= 2;
  }
  if (const auto shuffle = Match3Manager::Instance()->boardShuffleController)
    shuffle->UnblockShuffle(lantern);
  if (!lantern) co_return;
  OnLanternDissipateDarknessPiece.Remove(lantern, &LanternTile::HandleOnOtherLanternLit);
  lantern->StartLanternLightSpriteMask();
}

void LanternTile::HandleOnOtherLanternLit(Ref<LanternTile> lantern,
                                          Ref<DarknessBoardPieceBehavior> darkness) {
  // The lantern that raised the event is still walking its own rings, so only the others drop the
  // cell.
  if (lantern == this) return;
  for (auto& [ring, darknesses] : *_piecesEffectedByLight) std::erase(darknesses, darkness);
}

void LanternTile::StartLanternLightSpriteMask() {
  if (!_lanternMaskObject) return;
  _lanternMaskObject->SetActive(true);
  _lanternMaskObject->transform->SetLocalScale(kZero);
  tween::Scale(_lanternMaskObject, _lanternMaskStartScale, 0.05f).OnComplete(this, [this] {
    if (!_lanternMaskObject) return;
    // Without flickering, the mask only grows to its start scale and is then hidden again.
    if (!_startLanternLightFlickering) return _lanternMaskObject->SetActive(false);
    if (const auto sprite = _lanternMaskObject->GetComponent<SpriteRenderer>())
      sprite->SetEnabled(true);
    Flicker();
  });
}

// Grows the mask to a random size, shrinks it back to the start scale and calls itself again. The
// loop has no other end than the checks on _isLanternOn and the mask, both of which
// HandleOnEndBoard clears.
void LanternTile::Flicker() {
  if (!_isLanternOn || !_lanternMaskObject) return;
  auto& random = Random::Cosmetic();
  const Vec3 wide{random.Range(_flickerRangeX.x, _flickerRangeX.y),
                  random.Range(_flickerRangeY.x, _flickerRangeY.y), 0};
  tween::Scale(_lanternMaskObject, wide, random.Range(0.f, _flickerTime)).OnComplete(this, [this] {
    if (!_lanternMaskObject) return;
    tween::Scale(_lanternMaskObject, _lanternMaskStartScale,
                 Random::Cosmetic().Range(0.f, _flickerTime))
        .OnComplete(this, &Self::Flicker);
  });
}

void LanternTile::RemoveDarknessFromLanternTile() {
  if (_manualTargetForMagnet) _manualTargetForMagnet->InitializeManualTargetForMagnet();
}

void LanternTile::HandleOnEndBoard() {
  Match3Logic::OnEndBoard.RemoveAll(this);
  if (!_lanternBlockerRenderer) return;
  _lanternBlockerRenderer->DestroyLanternLightingEffects();
  _isLanternOn = false;
  _lanternMaskObject = nullptr;
}

void LanternTile::OnDestroy() {
  if (_lanternBlockerRenderer) _lanternBlockerRenderer->DestroyLanternLightingEffects();
  RemoveAll(this, Match3Logic::OnEndBoard, Match3Logic::OnReadyToStartGame);
  OnLanternDissipateDarknessPiece.RemoveAll(this);
  Base::OnDestroy();
}

}  // namespace quillmoor
