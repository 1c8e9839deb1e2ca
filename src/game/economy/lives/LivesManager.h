#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

class ILivesPersistenceStrategy;

/// The count of lives, their refill and the countdown of unlimited lives. It goes by the device's
/// clock, also while the game is closed; setting that back neither takes nor gives anything.
class LivesManager {
 public:
  /// The lives that came back (-1 when the clock was set back) and the difference.
  static inline Event<int, int> LifeRegeneratedEvent;

  /// Without a strategy nothing is stored.
  explicit LivesManager(Shared<ILivesPersistenceStrategy> persistenceStrategy)
      : _storage(std::move(persistenceStrategy)) {}
  virtual ~LivesManager() = default;

  void Initialize();
  void Update();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit() { OnApplicationPause(true); }

  bool HasALife() const { return currentLives >= 1 || HasUnlimitedLives(); }
  bool HasEnoughLives(int amount) const { return currentLives >= amount; }
  bool AreLivesMaxed() const { return currentLives >= maxLives; }
  bool HasUnlimitedLives() const { return unlimitedLivesTimeLeft > 0; }
  int GetNumLivesOverMax() const { return std::max(currentLives - maxLives, 0); }

  void ConsumeLife() { ConsumeLives(1); }
  void ConsumeLives(int amount);
  void GainLife(bool allowOverMax) { GainLives(1, allowOverMax); }
  void GainLives(int amount, bool allowOverMax);
  virtual void FillLives() { GainLives(maxLives, false); }
  /// Adds to a running period.
  void GainUnlimitedLives(float duration);
  void ConsumeUnlimitedLives();
  void SaveLives();

  /// Lets that many seconds count towards the refill.
  void CheckForLives(double deltaTime);
  float GetSecondsToNextLife() const { return static_cast<float>(_refillTimer); }
  std::string GetSecondsToNextLifeAsString() const;
  std::string GetSecondsRemainingOfUnlimitedLifeAsString() const;
  /// "09:59", or "01:00:00" from an hour on.
  static std::string GetSecondsAsString(int seconds);

  bool initialized = false;
  int currentLives = 0;  ///< Rewards may take it over `maxLives`.
  int initialLives = 5;
  int maxLives = 5;
  int livesRegenTime = 1500;          ///< Seconds for one life.
  double unlimitedLivesTimeLeft = 0;  ///< A float would swallow a frame's step from a week on.

 protected:
  virtual void ApplyTimeDelta(double deltaTime);

 private:
  void CatchUp();
  void CatchUpUnlimitedLives(DateTime now);
  void SaveRefillTimer(DateTime now);
  void SaveUnlimitedLives(double seconds, DateTime measuredAt);

  Shared<ILivesPersistenceStrategy> _storage;
  double _refillTimer = 1500;
  DateTime _lastTick;
};

}  // namespace quillmoor
