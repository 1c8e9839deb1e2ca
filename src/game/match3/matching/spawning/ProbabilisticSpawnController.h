#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Chooses the colour of every random tile, and counts the board's tiles by colour. During the free
/// fall it lets in more colours as time passes, so that the cascades die down.
class ProbabilisticSpawnController : public Component {
  ENGINE_TYPE(ProbabilisticSpawnController, Component)

 public:
  int tileTotalCount = 0;
  std::vector<int> TileColorCountNormal;
  std::vector<int> TileColorCountSpecial;

  void InitComponent();

  int GetRandomTileColor() const;
  int GetRandomWeightedTileColor() const;
  /// Among the first `maxColors` entries of the rule in force.
  int GetRandomUnweightedTileColor(int maxColors = std::numeric_limits<int>::max()) const;
  std::vector<int> GetAllSpawnableColors() const;

 private:
  void OnBeginBoardSetup();
  void Count(Ref<AbstractTile> tile, int change);
  void HandleOnFreeFallStateEnter();
  void BuildColorsAhead(const TileSpawnRule& rule, int from) const;
  void HandleOnFreeFallFinished();
  void StartAddingColorsDuringFreeFallState();
  Routine AddColorsOnFreeFall();

  Shared<TileSpawnRule> _currentSpawnRule;
  RoutineHandle _addingColors;
  int _currentFreeFallColors = 0;
  bool _isEnabled = false;
  bool _isInFreeFall = false;
};

}  // namespace quillmoor
