/*
 * Counts the tiles cleared by the cascade that follows a move, then plays the animation whose
 * range in the character's move table fits the total. Destroyed tiles add to the tally, and a
 * stable board settles it and starts afresh. Updates of the lose condition can trigger a nervous
 * tic, while the system's frame update drives the regular ones. Playback goes through the system's
 * animator, which may refuse.
 */
#include "game/match3/specials/character/CharacterReactions.h"

#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/Match.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

using AnimationType = NivoraInGameCharacterConfig::AnimationType;

void CharacterReactions::Follow(bool follow) {
  // Old subscriptions go first, so a second `Follow(true)` does not double a handler.
  RemoveAll(this, Match3Logic::OnStableBoard, AbstractTile::OnTileGameObjectDestroyed);
  if (_loseCondition) _loseCondition->OnLoseConditionUpdated.RemoveAll(this);
  if (!follow) return;

  Match3Logic::OnStableBoard.Add(this, &CharacterReactions::HandleOnStableBoard);
  AbstractTile::OnTileGameObjectDestroyed.Add(this, &CharacterReactions::HandleOnTileDestroyed);
  _loseCondition = Match3Manager::Instance()->LoseCondition().As<AbstractLoseConditionNivora>();
  if (!_loseCondition) return;
  _loseCondition->OnLoseConditionUpdated.Add(this,
                                             &CharacterReactions::HandleOnLoseConditionUpdated);
}

void CharacterReactions::UpdateTics() {
  if (!_loseCondition || !_system->characterAnimator) return;
  _system->characterAnimator->UpdateTicAnimation(_loseCondition->IsCharacterNervous());
}

bool CharacterReactions::Play(AnimationType type, bool force) {
  return _system->characterAnimator && _system->characterAnimator->PlayAnimation(type, force);
}

std::vector<NivoraInGameCharacterConfig::MoveTypeConfig> CharacterReactions::MoveTypes() const {
  const auto& character = _system->selectedCharacter;
  if (!character || !character->nivoraCharacter) return {};
  return character->nivoraCharacter->moveTypeConfigs;
}

void CharacterReactions::HandleOnTileDestroyed(Ref<AbstractTile> tile) {
  const Shared<Match> match = tile->GetMyMatch();
  // Tiles of one match share its UID, so the match counts once. The first match is recorded here
  // although the next line ignores it, or its remaining tiles would count it later. With a first
  // match of 3 and cascades of 4 and 5, the tally is 9.
  const bool isNewMatch = match && _matchesProcessed.insert(match->GetUID()).second;
  if (!std::exchange(_hasIgnoredFirstMatch, true) || !isNewMatch) return;

  _tilesMatched += match->NumberOfTilesWithinMatch();
  if (_hasPlayedReactionAnimation) return;
  // The best reaction cannot be outdone, so it need not wait for the cascade's end.
  for (const auto& move : MoveTypes()) {
    if (move.animationType != AnimationType::BestMove) continue;
    if (_tilesMatched >= move.minimumTilesCleared)
      _hasPlayedReactionAnimation = Play(move.animationType);
    return;
  }
}

void CharacterReactions::HandleOnStableBoard() {
  // Leaving before the resets keeps the tally of a cascade that is still running.
  if (!Match3Manager::Instance()->logic->IsBoardStable()) return;
  const int cleared = std::exchange(_tilesMatched, 0);
  _hasIgnoredFirstMatch = false;
  if (std::exchange(_hasPlayedReactionAnimation, false)) return;
  for (const auto& move : MoveTypes()) {
    // The first fitting row wins, so the table's order matters. A maximum of 0 means no upper
    // limit.
    if (cleared < move.minimumTilesCleared) continue;
    if (move.maximumTilesCleared > 0 && cleared > move.maximumTilesCleared) continue;
    Play(move.animationType);
    return;
  }
}

void CharacterReactions::HandleOnLoseConditionUpdated() {
  if (_loseCondition->ShouldCharacterPlayNervousAnimation()) Play(AnimationType::NervousTic);
}

}  // namespace quillmoor
