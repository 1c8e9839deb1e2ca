#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/harness/ErrorWatch.h"
#include "apps/shared/HeadlessGame.h"
#include "engine/scene/SceneObject.h"

namespace harness {

/// What the monkey found wrong: an error the game logged, or a screen that took no input.
class MonkeyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays one start of the game at random through its real input: taps on buttons and anywhere,
/// drags on the board and elsewhere, the back key, trips to the background and jumps of the wall
/// clock. The same seed and the same game make the same run.
class Monkey {
 public:
  /// Without a tap, a drag or a move being taken for this long, the screen counts as stuck.
  static constexpr double kStuckSeconds = 60;

  /// A restless monkey pokes at everything; a keen one mostly plays the level that it is in, well
  /// enough to win some, and so gets further into the game.
  enum class Mood { restless, keen };

  Monkey(apps::HeadlessGame& game, std::uint64_t seed, Mood mood, const ErrorWatch& errors);

  /// Acts until that much game time has passed, or the game asked to quit. Returns straight after
  /// an action, so that whatever it set off is still under way. Throws a MonkeyFailure.
  void Play(double seconds);

  /// Prints each action as it is taken.
  bool tells = false;
  /// Numbers the lines that it prints.
  std::string name;

  int Steps() const { return _steps; }
  /// Game time played, the background excluded.
  double Seconds() const;
  /// Of every action taken, with where it was taken.
  std::uint64_t Digest() const { return _digest; }

 private:
  void Act();
  void TapAControl();
  /// What a keen monkey taps among the controls within reach, if it is set on one.
  engine::Ref<engine::SceneObject> Purposeful(
      const std::vector<engine::Ref<engine::SceneObject>>& controls);
  void TapAnywhere();
  void DragAnywhere();
  void MoveOnTheBoard();
  void SwapAtRandom();
  void GoToTheBackground();
  void JumpTheClock();
  void Idle(double seconds);

  /// Fails on a logged error or a long stretch of a screen that takes no input.
  void Check();
  void Fail(const std::string& what);
  void Note(const std::string& action);

  double Uniform(double low, double high);
  int Below(int count);
  bool Chance(double probability) { return Uniform(0, 1) < probability; }

  apps::HeadlessGame& _game;
  const ErrorWatch& _errors;
  std::mt19937_64 _random;
  Mood _mood;
  int _firstFrame;
  int _steps = 0;
  std::uint64_t _digest = 0xcbf29ce484222325;
  double _lastResponsive = 0;  ///< Seconds of game time.
};

}  // namespace harness
