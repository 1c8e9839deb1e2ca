/*
 * Pipe pieces and how they leave the board. PipeTile only looks up its renderer once the graphics
 * are loaded, while PipeTile_Old puts off its destruction by a frame and starts a PipeEffect for
 * its whole match. The pipes of a match share that work through isInPipeEffect: the first to
 * resume creates the effect and marks the others.
 */
#include "game/match3/legacy/pipes/PipeTiles.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/pipes/PipeEffect.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/render/tiles/SimpleTileRenderers.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PipeTile) {}
ENGINE_DESCRIBE(CherryTile) {}
ENGINE_DESCRIBE(PipeTile_Old) { ENGINE_FIELDS(pipeEffectPrefab); }

void PipeTile::Awake() {
  SpecialTile::Awake();
  StartRoutine(FindRenderer());
}

Routine PipeTile::FindRenderer() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  pipeRenderer = GetComponentInChildren<PipeRenderer>(Inactive::Include);
}

void PipeTile_Old::Awake() {
  SpecialTile::Awake();
  isInPipeEffect = false;
}

void PipeTile_Old::Start() {
  SpecialTile::Start();
  if (tileGraphicController) tileGraphicController->UpdateGraphics(tileColor);
}

Ref<PipeRenderer> PipeTile_Old::TileRenderer() const {
  if (!tileGraphicController) return nullptr;
  return tileGraphicController->GetRendererComponent().As<PipeRenderer>();
}

// The caller's flags are ignored; SteppedDestroy passes its own to the base class.
void PipeTile_Old::TileDestroy(bool, bool, bool, bool) { StartRoutine(SteppedDestroy()); }

Routine PipeTile_Old::SteppedDestroy() {
  const auto manager = Match3Manager::Current();
  const auto hints = manager ? manager->hintsController : nullptr;
  if (hints) hints->StopHintTiles(this, true);
  co_await NextFrame();
  if (!isInPipeEffect) {
    // A copy, so that adding this pipe leaves the shared match list as it was.
    TileList match = *matchedWithTiles;
    // A pipe struck by a power piece is a match of its own.
    if (match.empty()) match.push_back(this);
    // Marked with no wait since the check, so of three pipes the second and third find the flag
    // set and skip the effect.
    for (const auto& tile : match)
      if (const auto pipe = tile.As<PipeTile_Old>()) pipe->isInPipeEffect = true;
    if (pipeEffectPrefab) {
      if (const auto effect = Instantiate(pipeEffectPrefab)->GetComponent<PipeEffect>())
        effect->InitializeEffect(match);
    }
  }
  if (hints) hints->ShowHint(this, true);
  // Must come after InitializeEffect, which reads the pipes' places and sprites.
  SpecialTile::TileDestroy(false, false, true, true);
}

}  // namespace quillmoor
