#pragma once

#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"

namespace quillmoor {

/// Chooses the board pieces that the later steps of the act work on: tiles of the kinds sought,
/// in the zones given, preferring those of a possible move; then fills up from the zones.
class SelectTargetsBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(SelectTargetsBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  static inline Event<const std::vector<Ref<Match3BoardPiece>>&> OnTargetsSelected;

  bool lockTargets = true;
  int ammountOfTargets = 0;
  std::vector<SpecificSenderData> seekTargetsData;
  bool useAllBoard = false;
  std::vector<FilterInZone> zoneFilters;
  bool priorizeTilesInPossibleMatch = false;
  bool targetNormalTilesWhenNoTarget = false;

  void DoAction() override;

  void UpdateAmountOfTargets();
  std::vector<Ref<Match3BoardPiece>> GetTargetBoardPieces();
  bool IsPieceInZones(Ref<Match3BoardPiece> piece) const;
  void LockTargets();
  bool HasPendingSpawn() const;
  int GetTargetsAmmountLimitedByDropWinCondition() const;

  /// The rule by which a tile answers a seek entry.
  static bool Satisfies(const SpecificSenderData& entry, Ref<AbstractTile> tile);

 private:
  Routine SelectTargets();
};

/// Chooses the characters of the act: every object tagged as a character target.
class SelectCharacterTargetsBaseBehaviourActor : public AbstractBaseBehaviourActor {
  ENGINE_TYPE(SelectCharacterTargetsBaseBehaviourActor, AbstractBaseBehaviourActor)

 public:
  std::string targetCharacterTag = "CharacterTarget";

  void DoAction() override;
  std::vector<Ref<Transform>> GetTargetCharacters() const;

 private:
  Routine SelectCharacters();
};

}  // namespace quillmoor
