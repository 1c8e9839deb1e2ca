#pragma once

#include "game/Game.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// A fast, careless player for stress tests: on every stable board it fires groups of swaps,
/// mostly real matches picked at random, some random swaps of neighbours, while the level can be
/// neither won nor lost. Once its swaps or its time are spent, the level may end again.
class ZRAutoMatcherTesterBase : public Component {
  ENGINE_TYPE(ZRAutoMatcherTesterBase, Component)

 public:
  int switchesBeforeStoppingForStableBoard = 0;
  int switchesBeforeTheGameCanBeEnded = 0;
  float secondsBeforeTestCanFinish = 180;
  bool canWinOnTestEnd = false;
  bool canLoseOnTestEnd = false;
  int maxSwitchesAtTheSameTime = 0;
  float chanceToDoFailSwitch = 0;     ///< Percent.
  float chanceToIncludeTriggers = 0;  ///< Percent.
  float timeBetweenSwitchesGroup = 0.1f;
  bool testColliderOfTileToSwap = false;
  bool testCollidersOfAllTilesOnStableBoard = false;
  bool disableSpawnersMasks = false;
  float forcedTimeScale = 1;

  int currentTotalSwitches() const { return _currentTotalSwitches; }
  /// Whether the test is over and the level may end again.
  bool HasFinished() const { return _finished; }
  /// Whether it holds the level's win and lose locks.
  bool HoldsLocks() const { return _holdsLocks; }

  /// Picks among the matches that share no tile with those chosen in this group; none when none.
  std::optional<PossibleMatch> PossibleMatchChooser(PossibleMatchList& list);

  /// Casts a ray at the tile from in front of the board and reads whose collider it meets first,
  /// as a tester checks that a piece can be touched; play is not changed. The piece met, if any.
  static Ref<AbstractTile> TestTileCollider(Ref<AbstractTile> tile);
  /// Every piece on the board; how many probes met the very piece they were cast at.
  static int TestAllTileColliders();

 protected:
  void StartTest();
  void StopTest();
  virtual bool GuardsSwitchesInProgress() const { return false; }
  /// Whether a forced time scale above 1 lifts the frame-rate cap too.
  virtual bool LiftsFrameCap() const { return false; }

  void TakeLocks();
  void HandleOnShowBoard(float delay, float duration);
  void HandleOnStableBoard();
  Routine LogicChain();
  Routine SwitcherControl();
  bool LaunchMatchSwitch(const PossibleMatch& possibleMatch);
  void LaunchRandomSwitch();
  void WinLoseUnlockerControl();

  std::vector<PossibleMatch> chosenPossibleMatches;
  int currentSwitchesSinceStableBoard = 0;
  int _currentTotalSwitches = 0;
  float initialTimeOnStart = 0;
  float currentTotalSeconds = 0;
  bool isDoingSwitches = false;
  float originalTimeScale = 1;
  bool _holdsLocks = false;
  bool _finished = false;
};

/// Starts when it wakes and stops when it is destroyed.
class ZRAutoMatcherTester : public ZRAutoMatcherTesterBase {
  ENGINE_TYPE(ZRAutoMatcherTester, ZRAutoMatcherTesterBase)

 protected:
  void Awake() override { StartTest(); }
  void OnDestroy() override { StopTest(); }
  bool GuardsSwitchesInProgress() const override { return true; }
};

/// The same, driven by the board data acquisition.
class ZRAutoMatcherTesterForDatAcquisition : public ZRAutoMatcherTesterBase {
  ENGINE_TYPE(ZRAutoMatcherTesterForDatAcquisition, ZRAutoMatcherTesterBase)

 public:
  ZRAutoMatcherTesterForDatAcquisition() { switchesBeforeTheGameCanBeEnded = 100000; }
  void Init();
  void Terminate();

 protected:
  bool LiftsFrameCap() const override { return true; }
};

}  // namespace quillmoor
