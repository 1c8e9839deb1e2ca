/*
 * Keeps the count of lives, the refill timer and the unlimited time, moving them on by the clock.
 * Update feeds in the time between ticks, and CatchUp feeds in the time since the last stored
 * stamp, after a start or a resume. Both go through CheckForLives, so each must leave _lastTick at
 * the present or time would count twice. Initialize has to come first; until then Update and the
 * pause handler do nothing.
 */
#include "game/economy/lives/LivesManager.h"

#include "game/economy/Amounts.h"
#include "game/economy/lives/LivesPersistence.h"

namespace quillmoor {

void LivesManager::Initialize() {
  _lastTick = DateTime::UtcNow();
  currentLives =
      _storage && _storage->HasLastLives() ? _storage->LoadLastLives(initialLives) : initialLives;
  SaveLives();
  // The timer must be loaded before CatchUp, which takes the time away off it.
  if (_storage) _refillTimer = _storage->LoadLastRegenTime(0);
  CatchUp();
  initialized = true;
}

void LivesManager::Update() {
  if (!initialized) return;
  const DateTime now = DateTime::UtcNow();
  const double step = (now - std::exchange(_lastTick, now)).TotalSeconds();
  CheckForLives(step);
  if (!HasUnlimitedLives()) return;
  unlimitedLivesTimeLeft -= std::max(step, 0.0);
  if (!HasUnlimitedLives()) ConsumeUnlimitedLives();
}

// A resume counts from the stamp that the pause stored. Without storage it does nothing, and the
// next Update takes the whole pause as one step.
void LivesManager::OnApplicationPause(bool paused) {
  if (!initialized || !_storage) return;
  if (!paused) return CatchUp();
  const DateTime now = DateTime::UtcNow();
  SaveRefillTimer(now);
  SaveUnlimitedLives(unlimitedLivesTimeLeft, now);
}

void LivesManager::ConsumeLives(int amount) {
  currentLives = std::max(currentLives - amount, 0);
  SaveLives();
}

void LivesManager::GainLives(int amount, bool allowOverMax) {
  if (amount < 0) return;
  const int sum = SaturatedSum(currentLives, amount);
  // Lives already above the limit are kept: with a limit of 5, 4 + 3 gives 5, but 7 + 1 stays 7.
  currentLives = sum > maxLives && !allowOverMax ? std::max(currentLives, maxLives) : sum;
  SaveLives();
}

void LivesManager::GainUnlimitedLives(float duration) {
  // CatchUp can leave a negative rest, which must not shorten the new period.
  unlimitedLivesTimeLeft = std::max(unlimitedLivesTimeLeft, 0.0) + duration;
  SaveUnlimitedLives(unlimitedLivesTimeLeft, DateTime::UtcNow());
}

void LivesManager::ConsumeUnlimitedLives() {
  unlimitedLivesTimeLeft = 0;
  SaveUnlimitedLives(0, DateTime::MinValue());
}

void LivesManager::SaveLives() {
  if (_storage) _storage->SaveLastLives(currentLives);
}

void LivesManager::CheckForLives(double deltaTime) {
  if (AreLivesMaxed()) {
    // Holding the timer full while nothing is missing gives the next lost life its whole wait.
    _refillTimer = livesRegenTime;
  } else {
    ApplyTimeDelta(deltaTime);
  }
}

// With 1500 seconds per life, 600 on the timer and 3700 passed, two whole periods fit and 700
// remain. The timer falls to -100, which gives a third life and leaves 1400.
void LivesManager::ApplyTimeDelta(double deltaTime) {
  int gained = static_cast<int>(std::floor(deltaTime / livesRegenTime));
  _refillTimer -= std::fmod(deltaTime, livesRegenTime);
  if (_refillTimer <= 0) {
    ++gained;
    _refillTimer += livesRegenTime;
  }
  const int diff = std::min(gained, maxLives - currentLives);
  if (diff == 0) return;
  if (diff > 0) currentLives += diff;
  LifeRegeneratedEvent(diff > 0 && diff <= maxLives ? diff : -1, diff);
}

void LivesManager::CatchUp() {
  if (!_storage) return;
  const DateTime now = DateTime::UtcNow();
  CatchUpUnlimitedLives(now);
  // Whatever the time away comes to, the next tick must not count it again.
  _lastTick = now;
  const int secondsAway =
      Saturated((now - _storage->LoadLastLivesUpdateTime(now)).Ticks() / TimeSpan::TicksPerSecond);
  // A clock set back also lands here, leaving lives, timer and stamp alone.
  if (secondsAway < 1) return;
  CheckForLives(secondsAway);
  SaveRefillTimer(now);
  SaveLives();
}

void LivesManager::CatchUpUnlimitedLives(DateTime now) {
  DateTime measuredAt = _storage->LoadUnlimitedLivesPurchaseTime(DateTime::MinValue());
  if (now < measuredAt) {
    measuredAt = now;
    _storage->SaveUnlimitedLivesPurchaseTime(now);
  }
  const float stored = _storage->LoadUnlimitedLivesTime(0);
  // Computed afresh from the stored pair, so repeated calls do not subtract twice: 3600 stored 600
  // seconds ago gives 3000.
  if (stored > 0) unlimitedLivesTimeLeft = stored - (now - measuredAt).TotalSeconds();
}

void LivesManager::SaveRefillTimer(DateTime now) {
  _storage->SaveLastLivesUpdateTime(now);
  _storage->SaveLastRegenTime(GetSecondsToNextLife());
}

void LivesManager::SaveUnlimitedLives(double seconds, DateTime measuredAt) {
  if (!_storage) return;
  _storage->SaveUnlimitedLivesTime(static_cast<float>(seconds));
  _storage->SaveUnlimitedLivesPurchaseTime(measuredAt);
}

std::string LivesManager::GetSecondsToNextLifeAsString() const {
  return GetSecondsAsString(static_cast<int>(_refillTimer));
}

std::string LivesManager::GetSecondsRemainingOfUnlimitedLifeAsString() const {
  return GetSecondsAsString(Saturated(static_cast<std::int64_t>(unlimitedLivesTimeLeft)));
}

// Hours do not wrap at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string LivesManager::GetSecondsAsString(int seconds) {
  seconds = std::max(seconds, 0);
  const std::string clock = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  return seconds < 3600 ? clock : fmt::format("{:02}:{}", seconds / 3600, clock);
}

}  // namespace quillmoor
