#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/specials/character/NivoraInGameCharacterConfig.h"

namespace quillmoor {

class AbstractLoseConditionNivora;
class CharacterSystem;

/// Makes the character cheer a move by how much its cascade cleared, and fret as moves run out.
class CharacterReactions : public Object {
 public:
  explicit CharacterReactions(Ref<CharacterSystem> system) : _system(system) {}

  void Follow(bool follow);
  void UpdateTics();
  /// False too while the character has no model.
  bool Play(NivoraInGameCharacterConfig::AnimationType type, bool force = false);

 private:
  std::vector<NivoraInGameCharacterConfig::MoveTypeConfig> MoveTypes() const;
  void HandleOnTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnStableBoard();
  void HandleOnLoseConditionUpdated();

  Ref<CharacterSystem> _system;
  Ref<AbstractLoseConditionNivora> _loseCondition;
  std::set<int> _matchesProcessed;
  int _tilesMatched = 0;  ///< Without the player's own match.
  bool _hasIgnoredFirstMatch = false;
  bool _hasPlayedReactionAnimation = false;
};

}  // namespace quillmoor
