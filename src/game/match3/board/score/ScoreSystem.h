#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The level's score, its coins, and the multiplier that grows with every wave of a cascade.
class ScoreSystem : public Component {
  ENGINE_TYPE(ScoreSystem, Component)

 public:
  static inline Event<> OnScoreUpdated;
  /// Installed by a live event that changes the coins of a level's end.
  static inline std::function<int(int)> CoinAmountModifier;

  int Multiplier = 1;
  int MaxMultiplier = 15;
  int LevelCoins = 0;

  void InitComponent();
  void Reset();

  int Score() const { return _score; }
  void SetScore(int score);
  /// Returns the new score.
  int AddScore(int newScore, bool multiplied);
  /// The multiplier adds a fixed bonus for each step; it does not scale the points.
  virtual int CalculateNewPoints(int newBasePoints, bool applyMultiplier) const;

  void IncreaseMultiplier();
  void ResetMultiplier();
  void ResetCountDown() { _timeToWait = _multiplierWait; }

  std::string GetScoreString() const { return FormatScore(_score); }
  /// Groups thousands with the separator of the player's language.
  static std::string FormatScore(int score);

 private:
  void HandleOnAddScore(int points) { AddScore(points, true); }
  void HandleOnAnyTileDestroyed();
  Routine CountDownMultiplier();

  int _score = 0;
  float _multiplierWait = 0.5f;
  float _timeToWait = 0;
  RoutineHandle _countDown;
};

}  // namespace quillmoor
