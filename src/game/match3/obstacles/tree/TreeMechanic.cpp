/*
 * Plants trees that scatter leaf layers when hit. The builder turns level data into configurations
 * and the creator places them; a hit then runs Trigger, which starts the wind and, once that has
 * blown, SpreadLeaves. Spawner cells are served first, then other cells, then those with a thin
 * leaf layer. Leaves land through separate Leaf routines, delayed by their distance from the tree.
 * `_triggered` blocks further blows until the board is stable again.
 */
#include "game/match3/obstacles/tree/TreeMechanic.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

namespace {

constexpr const char* kLeaves = "Leaves";

void Play(const std::string& key) {
  // An empty key is silent, and so is the rest of a blow that outlasts the level.
  if (!key.empty() && !LevelAudioGate::IsLevelOver()) AudioManager::Play(key);
}

const ControllerBuilder kTrees(
    ControllerInfo::TREE_MECHANIC_CREATOR_TOKEN,
    [](const ControllerContext& board) -> Ref<SceneNode> {
      if (board.info.treeMechanicInfos.empty()) return nullptr;
      const auto creator = board.Instantiate<TreeMechanicCreatorController>();
      for (const TreeMechanicInfo& info : board.info.treeMechanicInfos) {
        // A tree whose origin is off the board is left out.
        if (!board.IsOnBoard(info)) continue;
        TreeMechanicConfiguration tree{
            {info.rowOrigin, info.columnOrigin, info.Columns(), info.Rows(), info.isMagnetPriority},
            info.startingHits,
            std::max(info.leaveSpawnsPerHit, 0),
            {}};
        // The spawner cells belong to the level, so each tree gets the same list, less the cells
        // outside the grid.
        for (const CellPos& cell : board.info.Spawners) {
          if (board.grid.Contains(cell.Row, cell.Col))
            tree.spawnerBoardPieces.push_back(board.grid.At(cell.Row, cell.Col));
        }
        creator->treeMechanicConfigurations.push_back(std::move(tree));
      }
      return creator;
    });

}  // namespace

ENGINE_DESCRIBE(TreeMechanic) {
  ENGINE_FIELDS(IsButterflyTarget, _windEffectPrefab, _leafEffectPrefab, _windBlowsAudioKey,
                _windHitsTreeAudioKey, _leavesAudioKey);
}
ENGINE_DESCRIBE(TreeMechanicRenderer) { ENGINE_FIELDS(_renderer, _popEffects, _animator); }
ENGINE_DESCRIBE(TreeMechanicCreatorController) { ENGINE_FIELDS(treeMechanicPrefab); }

// The creator.

void TreeMechanicCreatorController::InitComponent() {
  Match3Manager::Instance()->aiSearchController->AddLevelAISearch("Auxiliar Panel");
  for (const auto& tree :
       BoardCoverer::PlaceOnTheBoard(treeMechanicPrefab, treeMechanicConfigurations))
    _treeMechanicInstances.push_back(tree);
}

// The tree.

void TreeMechanic::InitComponent(const TreeMechanicConfiguration& configuration) {
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
  _configuration = configuration;
  _isMagnetPriority = configuration.isMagnetPriority;
  if (!Match3Manager::IsInstanceValid()) return;
  // The prefab is checked before the cells are covered, so a missing one leaves the board as it
  // was.
  const auto prefab = Assets::Get<TreeMechanicRenderer>(RENDERER_ADDRESS);
  if (!prefab) return Log::Error("tree: no renderer at \"{}\"", RENDERER_ADDRESS);
  if (!CoverOrWarn(configuration, "tree")) return;
  _renderer = Instantiate(prefab, transform);
  _renderer->transform->SetLocalPosition(kZero);
  _renderer->Init(configuration);
  StandOverCoveredPieces();
  // Starting hits of 3 leave INT_MAX - 3. Blowing does not lower this number, so it never acts as
  // a countdown.
  _hitsRemainingToSpawn = HITS_TO_SPAWN - configuration.startingHits;
  _isInit = true;
}

void TreeMechanic::OnDestroy() {
  Base::OnDestroy();
  Match3Logic::OnStableBoard.RemoveAll(this);
}

void TreeMechanic::HitMatchAwareBoardCoverer(TrayHitDirection, Ref<ZRDestroyEffect>) {
  if (_isInit) Trigger();
}

void TreeMechanic::HandleOnNeighborTileMatched(Listener listener, Ref<Match3BoardPiece> piece,
                                               Ref<AbstractTile> tile) {
  // Should the base handler pass the match on as a hit as well, `_triggered` still keeps it to one
  // blow.
  Base::HandleOnNeighborTileMatched(listener, piece, tile);
  if (_isInit) Trigger();
}

Routine TreeMechanic::RemoveAllRemainingHits() {
  HitCover(/*forceDestroy=*/false);
  co_return;
}

void TreeMechanic::Trigger() {
  // The first hit wins: further matches and effects before HandleOnStableBoard clears the flag are
  // dropped, not saved up.
  if (std::exchange(_triggered, true)) return;
  // Two counters are needed because they fall at different times: one when a cell is chosen, the
  // other when its delayed leaf starts.
  _leavesRemainingToSpawn = _effectsRemainingToSpawn = _configuration.leaveSpawnsPerHit;
  if (_renderer) _renderer->TreeMechanicHit();
  StartRoutine(Blow());
}

Routine TreeMechanic::Blow() {
  co_await Wind();
  // Cells are picked after the wind, so the choice rests on the board as it is then, not as it was
  // when hit.
  SpreadLeaves();
}

Routine TreeMechanic::Wind() {
  if (_windEffectPrefab) {
    const auto wind = Instantiate(_windEffectPrefab, transform);
    wind->SetActive(true);
    // The removal is scheduled, not awaited: the wind object lives 4 seconds while the blow goes
    // on after 1.6.
    Destroy(wind, 4);
  }
  Play(_windBlowsAudioKey);
  co_await Seconds(1.6);
  Play(_windHitsTreeAudioKey);
  Play(_leavesAudioKey);
}

// Leaves need a layered piece free of darkness, fog, troll path and troll ball, and not holding an
// auxiliary tile, the kind that coverers such as this tree put on their cells.
bool TreeMechanic::IsEligible(Ref<Match3BoardPiece> piece) const {
  if (!piece || piece->GetIfBoardPieceHasDarkness() || piece->GetIfBoardPieceHasFog() ||
      piece->GetIfBoardPieceHasTrollPath() || piece->GetIfBoardPieceHasTrollBall() ||
      !piece.Is<DynamicLayeredBoardPiece>()) {
    return false;
  }
  return !piece->Tile().Is<AuxiliarTile>();
}

void TreeMechanic::SpreadLeaves() {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  const auto board = renderer ? renderer->gameBoard() : nullptr;
  if (!board) return;
  PieceList thin;
  // Spends the budget along one list and puts aside pieces whose leaves are thin. With 5 leaves
  // and 2 bare spawner cells, the first walk uses 2 and leaves 3 for the other cells.
  const auto walk = [&](const PieceList& pieces) {
    for (const auto& piece : pieces) {
      if (_leavesRemainingToSpawn <= 0) return;
      if (!IsEligible(piece)) continue;
      bool hasLeaves = false;
      if (TryAddLeaves(piece.As<DynamicLayeredBoardPiece>(), hasLeaves, false)) {
        --_leavesRemainingToSpawn;
      } else if (hasLeaves) {
        thin.push_back(piece);
      }
    }
  };
  Random::Shuffle(_configuration.spawnerBoardPieces);
  walk(_configuration.spawnerBoardPieces);
  if (_leavesRemainingToSpawn <= 0) return;
  PieceList others;
  for (const auto& piece : board->GetAllPiecesInBoard()) {
    // Spawner cells must be kept out here: a chosen cell gets its layer only after a delay, so it
    // would still look bare and could be chosen twice.
    if (IsEligible(piece) && !std::ranges::count(_configuration.spawnerBoardPieces, piece))
      others.push_back(piece);
  }
  Random::Shuffle(others);
  walk(others);
  for (const auto& piece : thin) {
    if (_leavesRemainingToSpawn <= 0) return;
    bool hasLeaves = false;
    if (TryAddLeaves(piece.As<DynamicLayeredBoardPiece>(), hasLeaves, true))
      --_leavesRemainingToSpawn;
  }
}

// Returns true when a leaf has been started. `hasLeaves` comes back true only for a layer of at
// most one, which tells the caller that the piece may be tried again with `overwriteLeaves`.
bool TreeMechanic::TryAddLeaves(Ref<DynamicLayeredBoardPiece> piece, bool& hasLeaves,
                                bool overwriteLeaves) {
  hasLeaves = false;
  if (!piece) return false;
  const auto board = piece->Board;
  const Vec2 centre = CalculateCenterPosition();
  const BoardCoord at = piece->BoardPosition;
  float delay = glm::distance(centre, Vec2(at.row, at.col));
  if (board) {
    const float diagonal =
        glm::distance(board->boardBounds.topLeftBoundary, board->boardBounds.bottomRightBoundary);
    // Scales the delay by the board's diagonal, so leaves land in a wave from the tree outwards: a
    // distance of 3 on a diagonal of 12 waits 0.25 seconds. A zero diagonal skips the division.
    if (diagonal > 0) delay /= diagonal;
  }
  const auto leaves = std::ranges::find(piece->Layers.Layers, kLeaves, &LayerData::Name);
  if (leaves == piece->Layers.Layers.end()) {
    StartRoutine(Leaf(piece, delay));
    return true;
  }
  // Full leaves return with `hasLeaves` still false, so the piece is not put aside for the last
  // pass.
  if (leaves->NumberOfLayers > 1) return false;
  hasLeaves = true;
  if (!overwriteLeaves) return false;
  for (int hits = 0; leaves != piece->Layers.Layers.end() && hits < leaves->NumberOfLayers; ++hits)
    piece->HitPiece();
  StartRoutine(Leaf(piece, delay));
  return true;
}

Routine TreeMechanic::Leaf(Ref<DynamicLayeredBoardPiece> piece, float delay) {
  co_await Seconds(delay);
  // Counts leaves in order of landing: with 5 per blow the first gets 5 - 5 = 0, the next 5 - 4 =
  // 1. Later blows reuse the effects made for those slots.
  const int index = _configuration.leaveSpawnsPerHit - _effectsRemainingToSpawn;
  Ref<SceneObject> effect;
  if (index >= 0 && index < std::ssize(_leafEffects)) {
    effect = _leafEffects[index];
  } else if (_leafEffectPrefab) {
    effect = Instantiate(_leafEffectPrefab, transform);
    _leafEffects.push_back(effect);
  }
  if (effect && piece) {
    effect->transform->SetPosition(piece->transform->Position());
    effect->SetActive(false);
  }
  // Nothing is awaited between reading the counter and lowering it, so two leaves cannot take the
  // same slot. It falls even without an effect, as the layer is still added.
  --_effectsRemainingToSpawn;
  co_await NextFrame();
  if (effect) effect->SetActive(true);
  co_await Seconds(0.2);
  // The piece is checked again because it may have gone during the waits.
  if (piece) piece->AddLayer({.Name = kLeaves, .NumberOfLayers = LEAVES_NUMBER_OF_LAYERS});
  co_await Seconds(SPAWN_LEAF_DELAY);
  if (effect) effect->SetActive(false);
}

void TreeMechanic::HandleOnStableBoard() {
  _triggered = false;
  IsButterflyTarget = false;
  if (_renderer) _renderer->OnBoardStabilized();
}

// The renderer.

void TreeMechanicRenderer::Awake() {
  if (!_animator) _animator = GetComponent<Animator>();
}

void TreeMechanicRenderer::TreeMechanicHit() {
  if (_animator) {
    _animator->SetTrigger("TreePop");
    // Stays false until OnBoardStabilized sets it, which marks the end of the blow for the
    // animator.
    _animator->SetBool("BoardStable", false);
  }
  for (const auto& pop : _popEffects) {
    if (!pop) continue;
    pop->sceneObject->SetActive(true);
    pop->Play();
  }
}

void TreeMechanicRenderer::OnBoardStabilized() {
  if (_animator) _animator->SetBool("BoardStable", true);
}

void TreeMechanicRenderer::UpdateTreeMechanicSprite(Shared<Sprite> sprite) {
  if (_renderer) _renderer->sprite = std::move(sprite);
}

}  // namespace quillmoor
