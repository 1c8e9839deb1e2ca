/*
 * Counts the hits that a character takes and finishes once enough have come and the board has
 * settled. On entry the cells under the character share one auxiliary tile and get listeners for
 * destroyed neighbours and detectors for destroy effects, and their reports end in CountHit. Lists
 * of tiles, effects and characters remember what has counted in the current move, so that one
 * cause seen from several cells is one hit. Reaching the target only marks the action as pending;
 * OnStableBoard then resets the count, gives the cells back and lets the script go on.
 */
#include "game/match3/characters/actions/character/MatchesListenerAction.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/DestroyEffectDetector.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

/// The effects that the detectors count, so that the listeners leave them out.
constexpr std::array kEffectNames{"Directional", "Bomb", "CrystalBomb", "Blaster", "Saw", "KT5"};

}  // namespace

ENGINE_DESCRIBE(MatchesListenerActionData) {
  ENGINE_FIELDS(numMatches, uiPrefab, waitForAnimation);
}
ENGINE_DESCRIBE(MatchesListenerAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.MatchesListenerAction");
}

const StoredSettings<MatchesListenerActionData> MatchesListenerActionData::kSettings{
    {"numMatches", &Self::numMatches, 0},
    {"uiPrefab", &Self::uiPrefab, "UICounter"},
    {"waitForAnimation", &Self::waitForAnimation, ""}};

// The record is tested first, since the comparison reads it. With a target of 3, hits are accepted
// at counts 0 to 2.
bool MatchesListenerAction::CanReceiveHits() const {
  return data && currentMatches < Data().numMatches;
}

// Hands out the character's own board piece, not one of the cells beneath it, and null once the
// target is reached.
Ref<Match3BoardPiece> MatchesListenerAction::GetPieceToHit() const {
  return CanReceiveHits() ? Ref<Match3BoardPiece>(emptyBoardPiece) : nullptr;
}

void MatchesListenerAction::SetTargetCount(int count) {
  // The argument is the number of hits still to come: with 5 needed and 2 left, currentMatches
  // becomes 3.
  currentMatches = Data().numMatches - count;
  ShowCount();
}

// Looks among the tiles of matches counted since ForgetMove last ran, so a new move or a stable
// board empties the answer.
bool MatchesListenerAction::ExistInLastMatch(const TileList& tiles) const {
  return std::ranges::any_of(
      tiles, [&](const auto& tile) { return std::ranges::count(tilesAffected, tile) > 0; });
}

// Start-up and take-down.

void MatchesListenerAction::InitComponent() {
  AbstractAction::InitComponent();
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->aiSearchController)
    Match3Manager::Instance()->aiSearchController->AddLevelAISearch("Character");
  // An existing piece is kept. It has to be there before MakeAuxiliarTile runs, because the tile
  // is parented to it.
  if (!emptyBoardPiece) {
    // The name carries the piece's place, as every board piece's does: none.
    const auto holder = SceneObject::Create("CharacterBoardPiece[-1,-1]");
    holder->transform->SetParent(transform, false);
    emptyBoardPiece = holder->AddComponent<CharacterEmptyBoardPiece>();
  }
  // An aimed piece that strikes the character's cell, as a crystal bomb does, is one more hit.
  emptyBoardPiece->OnHitByDestroyEffect.Add(
      this, [this](Ref<ZRDestroyEffect> effect) { OnEffectEnter(effect); });
  MakeAuxiliarTile();
  // These events are not tied to one character and outlive this action, so DestroyComponent has to
  // take the handlers off again.
  GameUiController::OnUiInitialized.Add(this, &MatchesListenerAction::CreateCounter);
  Match3Logic::OnStableBoard.Add(this, &MatchesListenerAction::OnStableBoard);
  Match3TurnDirector::OnNewMove.Add(this,
                                    [this](Ref<AbstractTile>, Ref<AbstractTile>) { ForgetMove(); });
}

void MatchesListenerAction::MakeAuxiliarTile() {
  const auto holder = SceneObject::Create("CharacterAuxiliarTile");
  holder->SetLayer(sceneObject->Layer());
  holder->transform->SetParent(emptyBoardPiece->transform, false);
  auxiliarTile = holder->AddComponent<CharacterAuxiliarTile>();
  auxiliarTile->tileType = TileTypeAsset::AUXILIAR_PANEL_TILE_TYPE;
  auxiliarTile->SetCantBeTarget(false);
  auxiliarTile->OnFakeDestroy.Add(this, &MatchesListenerAction::OnFakeDestroy);
  emptyBoardPiece->SetTileRef(auxiliarTile);
  const auto model = SceneObject::Create("Model");
  model->transform->SetParent(holder->transform, false);
  // The tile stands in the character's cells and must not fall as ordinary tiles do.
  if (auxiliarTile->gravity) auxiliarTile->gravity->SetAffectedByGravity(false);
}

void MatchesListenerAction::DestroyComponent() {
  AbstractAction::DestroyComponent();
  if (uiCounter) Destroy(uiCounter->sceneObject);  // Its character has gone.
  ReleaseArea();
  if (auxiliarTile) auxiliarTile->OnFakeDestroy.RemoveAll(this);
  if (emptyBoardPiece) emptyBoardPiece->OnHitByDestroyEffect.RemoveAll(this);
  RemoveAll(this, GameUiController::OnUiInitialized, Match3Logic::OnStableBoard,
            Match3TurnDirector::OnNewMove);
}

// The counter.

void MatchesListenerAction::CreateCounter() {
  uiCounter = ScriptBoard::CreateCharacterCounter(this, Data().uiPrefab);
  ShowCount();
}

void MatchesListenerAction::ShowCount() {
  // Hits that arrive before the UI has made the counter are still counted, and CreateCounter shows
  // them later.
  if (uiCounter) uiCounter->RenderData(currentMatches, Data().numMatches);
}

// Listening.

void MatchesListenerAction::OnEnter() {
  AbstractAction::OnEnter();
  SetPendingAction(false);
  ShowCount();
  PrepareArea();
}

void MatchesListenerAction::PrepareArea() {
  // Handlers from an earlier entry go first; left in place, they would report the same destroyed
  // neighbour more than once.
  ReleaseArea();
  const Vec2 position = ScriptBoard::ActionPosition(*this);
  const Vec2 size = ScriptBoard::AreaSize(*this);
  const auto anchor = ScriptBoard::PieceAt(position);
  const PieceList cells = KelvaneUtils::GetBoardPieces(position, size);
  if (cells.empty() || !anchor) return;
  for (const auto& piece : cells) {
    if (!piece) continue;
    const auto listener = piece->sceneObject->GetOrAddComponent<NeighbourMatchesListener>();
    if (!auxiliarTile) MakeAuxiliarTile();
    piece->SetTileRef(auxiliarTile);
    for (const char* name : kEffectNames) listener->excludeByDestroyEffect.emplace_back(name);
    listener->OnNeighborTileDestroy.Add(this, &MatchesListenerAction::OnNeighbourDestroyed);
    auto detector = piece->GetComponent<DestroyEffectDetector>();
    if (!detector) {
      detector = piece->sceneObject->AddComponent<DestroyEffectDetector>();
      const Vec3 at = anchor->transform->Position();
      // A new detector gets the middle of the whole area, not of its own cell: an anchor at (2, 5)
      // with a size of 2 by 2 gives (2.5, 4.5). The character's board piece is moved to the same
      // point.
      detector->DestroyEffectPosition = {at.x + (size.x - 1) * 0.5f, at.y - (size.y - 1) * 0.5f,
                                         at.z};
      emptyBoardPiece->transform->SetPosition(detector->DestroyEffectPosition);
    }
    detector->OnDestroyEffectEnter.Add(this, &MatchesListenerAction::OnEffectEnter);
    nearListeners.push_back(listener);
    nearDetectors.push_back(detector);
  }
}

void MatchesListenerAction::ReleaseArea() {
  for (const auto& listener : nearListeners) {
    if (!listener) continue;
    // The piece is reached through the listener, so its tile has to be cleared before the listener
    // is destroyed.
    if (const auto piece = listener->sceneObject->GetComponent<Match3BoardPiece>())
      piece->SetTileRef(nullptr);
    listener->OnNeighborTileDestroy.RemoveAll(this);
    // Destroyed at once, because PrepareArea calls this method and then looks for the same
    // components on the cells.
    DestroyImmediate(listener);
  }
  nearListeners.clear();
  for (const auto& detector : nearDetectors) {
    if (!detector) continue;
    RemoveAll(this, detector->OnDestroyEffectEnter, detector->OnDestroyEffectStay,
              detector->OnDestroyEffectExit);
    DestroyImmediate(detector);
  }
  nearDetectors.clear();
}

void MatchesListenerAction::CountHit() {
  ++currentMatches;
  ShowCount();
  OnMatchReceived();
  if (currentMatches < Data().numMatches) return;
  // The finish is not raised here, as tiles may still be falling and matching; OnStableBoard
  // raises it afterwards.
  SetPendingAction(true);
  OnMatchesCompleted();
}

void MatchesListenerAction::OnNeighbourDestroyed(Ref<NeighbourMatchesListener>,
                                                 Ref<Match3BoardPiece>, Ref<AbstractTile> tile) {
  if (!IsExecuting() || !tile || std::ranges::count(tilesAffected, tile) > 0) return;
  const auto match = tile->GetMyMatch();
  if (tile->IsMatched() && match && match->NumberOfTilesWithinMatch() > 2) {
    const TileList& matched = match->GetMatch();
    // The whole match is remembered, so a match of four with two tiles beside the character is
    // reported twice and counts once.
    tilesAffected.insert(tilesAffected.end(), matched.begin(), matched.end());
    CountHit();
    return;
  }
  const std::string destroyer = tile->destroyedBy();
  const auto owner = Character();
  const std::string me = owner ? owner->characterName : "";
  // Tiles destroyed outside such a match count by the name of their destroyer, once a move for
  // each name. Tiles that name no destroyer, or that this character destroyed itself, are left
  // out.
  if (destroyer.empty() || tile->WasDestroyedBy(me) ||
      std::ranges::count(charactersAffected, destroyer) > 0) {
    return;
  }
  charactersAffected.push_back(destroyer);
  CountHit();
}

void MatchesListenerAction::OnEffectEnter(Ref<DestroyEffect> effect) {
  // An effect can cross several cells, each with its own detector, and can also strike the
  // character's board piece. The list turns all of that into one hit.
  if (!IsExecuting() || !effect || std::ranges::count(destroyEffectAffected, effect) > 0) return;
  destroyEffectAffected.push_back(effect);
  CountHit();
}

void MatchesListenerAction::OnFakeDestroy() {
  if (!auxiliarTile || !Character()) return;
  // Reports from the auxiliary tile are not checked against a list, so each one counts.
  CountHit();
  auxiliarTile->SetCantBeTarget(false);
}

void MatchesListenerAction::OnUpdate() {
#ifndef NDEBUG
  if (Input::WasKeyReleased(KeyOf('p'))) CountHit();
#endif
}

// Runs at a new move and at a stable board, so a character that counted in one move can count
// again in the next.
void MatchesListenerAction::ForgetMove() {
  tilesAffected.clear();
  destroyEffectAffected.clear();
  charactersAffected.clear();
}

void MatchesListenerAction::OnStableBoard() {
  ForgetMove();
  // Short of the target, the count is kept and carries over to the next move.
  if (currentMatches < Data().numMatches) return;
  // Surplus hits are dropped: 5 received for a target of 3 still leave 0 for the next round. The
  // reset and the release come before the finish, so the script goes on with the cells already
  // given back. The counter keeps its last reading until OnEnter shows the new count.
  currentMatches = 0;
  ReleaseArea();
  const std::string& state = Data().waitForAnimation;
  const auto owner = Character();
  // Without a state name or a character there is nothing to wait for.
  if (state.empty() || !owner) {
    RaiseOnFinishAction();
    return;
  }
  const Ref<MatchesListenerAction> self = this;
  owner->DoWhenAnimatorState(state, [self] {
    if (self) self->RaiseOnFinishAction();
  });
}

}  // namespace quillmoor
