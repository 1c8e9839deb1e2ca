#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/spawners/ProbabilitySpawnerController.h"

namespace quillmoor {

class SplittersMatch3AmbianceAudioComponent;

/// Keeps the standings of a level's splitters: how many of each size, and how many points they
/// are worth against what the goal still asks. It lets the splitter spawner add one only while
/// the board can use it, and keeps the cells where pieces may not land.
class SplittersController : public AbstractBoardController, public ISplitterPoints {
  ENGINE_TYPE(SplittersController, AbstractBoardController)

 public:
  static constexpr const char* SPLITTER_TILE_PREFAB_NAME = "NVTile_Splitters";

  void InitComponent() override;
  bool CanInterfereWithSpawnRules(int tileType) override;
  int MissingSplitterPoints() const override;

  void AddSplitterOffLimitBoardPositions(int row, int col);
  void RemoveAllSplitterOffLimitBoardPositions() { _splitterOffLimitBoardPositions.clear(); }
  bool IsOffLimitSplitterBoardPiece(int row, int col) const {
    return _splitterOffLimitBoardPositions.contains({row, col});
  }
  void SetSplitterSpawnerInformation(int most, int least, bool turnLimit, int turns,
                                     Shared<TileSpawnRule> rule);
  void RemoveSplittersTileSpawnerController();

  void IncreaseTotalSplitterAmount(int layers);
  void DecreaseTotalSplitterAmount(int currentLayer);
  void ReCountCurrentSplitterStandings();
  bool CanSpawnASplitter();
  void SetProperSplitterAudioLoop();
  /// The cue to play now, 0 to 2; each call moves on to the next.
  int GetCurrentAudioTargetCue() { return NextCue(_currentAudioTargetCue); }
  int GetCurrentAudioCollectCue() { return NextCue(_currentAudioCollectCue); }

  bool splittersObjectiveComplete() const { return _splittersObjectiveComplete; }
  int currentSplitterPointsOnBoard() const { return _currentSplitterPointsOnBoard; }
  int currentSplitterPointsRemaining() const { return _currentSplitterPointsRemaining; }
  bool splitterControllerHasLoaded() const { return _splitterControllerHasLoaded; }

 protected:
  void OnDestroy() override;

 private:
  static int NextCue(int& cue);
  void HandleOnUserMove();
  void ReadPointsRemaining();
  void FadeOutAmbience();

  Ref<SplittersTileSpawnerController> _splittersTileSpawnerController;
  Ref<SplittersMatch3AmbianceAudioComponent> _splitterMatch3AmbianceAudioComponent;
  float _splitterAudioDelayFloat = 0.1f;

  std::set<std::pair<int, int>> _splitterOffLimitBoardPositions;
  bool _offLimitSplittersHaveStartedLoaded = false;
  Ref<ObjectiveInfoView> _splitterObjectiveInfoView;
  bool _splittersObjectiveComplete = false;
  bool _splitterControllerHasLoaded = false;
  int _maxSplitterLimitOnBoard = 1, _minSplitterLimitOnBoard = 1;
  int _totalSplittersCurrentlyOnBoard = 0;
  int _currentSplitter3LayerAmount = 0, _currentSplitter2LayerAmount = 0,
      _currentSplitter1LayerAmount = 0;
  int _currentSplitterPointsOnBoard = 0;
  int _currentSplitterPointsRemaining = -1;
  bool _allowSplitterSpawn = false;
  bool _waitForSpawnTurnLimit = false;
  int _fixedTurnCountBeforeNextSpawn = 0, _currentTurnSpawnCount = 0;
  int _currentAudioTargetCue = 0, _currentAudioCollectCue = 0;
};

}  // namespace quillmoor
