#pragma once

#include "game/match3/board/BoardCoord.h"
#include "game/match3/flow/states/EngineState.h"

namespace quillmoor {

/// Puts the chosen boosts on the board and adds the stored bonus moves: at the start of a level,
/// and after an extra-moves offer that came with boosts. They are charged once play has really
/// begun.
class ApplyBoostsState : public EngineState {
  ENGINE_TYPE(ApplyBoostsState, FSMState)

 public:
  static constexpr const char* CAME_FROM_EXTENDER_PARAMETER = "IsFromExtender";
  static constexpr float BOOST_SPAWN_DELAY = 0.1f;

  void Enter(const ValueMap& parameters) override;

 private:
  using Boosts = std::vector<Shared<InGameBoostConfig>>;

  Routine ApplyBoosts(bool isPreLevel);
  Routine PlaceBoosts(Boosts boosts);
  TileList FindTargets(const std::string& boostType, const std::set<BoardCoord>& usedCells) const;
  Routine AddBonusMoves();
  void HandleOnAnyTileDestroyed();

  // Applied, and not yet charged.
  Boosts _selectedBoosts, _unlimitedBoosts;
  int _bonusMoves = 0;
  bool _useSpawnZones = true;
  bool _applyingPreLevelBoosts = true;
};

}  // namespace quillmoor
