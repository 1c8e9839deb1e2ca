#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// Where the lives manager keeps its state.
class ILivesPersistenceStrategy {
 public:
  virtual ~ILivesPersistenceStrategy() = default;
  virtual bool HasLastLives() const = 0;
  virtual int LoadLastLives(int defaultValue) const = 0;
  virtual void SaveLastLives(int value) = 0;

  /// When the lives were last brought up to date, and the refill timer at that moment.
  virtual DateTime LoadLastLivesUpdateTime(DateTime defaultValue) const = 0;
  virtual void SaveLastLivesUpdateTime(DateTime value) = 0;
  virtual float LoadLastRegenTime(float defaultValue) const = 0;
  virtual void SaveLastRegenTime(float value) = 0;

  /// When the unlimited time was last measured, and the seconds left at that moment.
  virtual DateTime LoadUnlimitedLivesPurchaseTime(DateTime defaultValue) const = 0;
  virtual void SaveUnlimitedLivesPurchaseTime(DateTime value) = 0;
  virtual float LoadUnlimitedLivesTime(float defaultValue) const = 0;
  virtual void SaveUnlimitedLivesTime(float value) = 0;
};

/// In the save record, which always has a value.
class LivesPersistenceStrategyMemoryCard : public ILivesPersistenceStrategy {
 public:
  explicit LivesPersistenceStrategyMemoryCard(Shared<MemoryCard> memoryCard)
      : _card(std::move(memoryCard)) {}

  bool HasLastLives() const override { return LoadLastLives(-1) >= 0; }
  int LoadLastLives(int) const override;
  void SaveLastLives(int value) override;
  DateTime LoadLastLivesUpdateTime(DateTime) const override;
  void SaveLastLivesUpdateTime(DateTime value) override;
  float LoadLastRegenTime(float) const override;
  void SaveLastRegenTime(float value) override;
  DateTime LoadUnlimitedLivesPurchaseTime(DateTime) const override;
  void SaveUnlimitedLivesPurchaseTime(DateTime value) override;
  float LoadUnlimitedLivesTime(float) const override;
  void SaveUnlimitedLivesTime(float value) override;

 private:
  Shared<MemoryCard> _card;
};

/// In the device's preferences.
class LivesPersistenceStrategyPreferences : public ILivesPersistenceStrategy {
 public:
  bool HasLastLives() const override;
  int LoadLastLives(int defaultValue) const override;
  void SaveLastLives(int value) override;
  DateTime LoadLastLivesUpdateTime(DateTime defaultValue) const override;
  void SaveLastLivesUpdateTime(DateTime value) override;
  float LoadLastRegenTime(float defaultValue) const override;
  void SaveLastRegenTime(float value) override;
  DateTime LoadUnlimitedLivesPurchaseTime(DateTime defaultValue) const override;
  void SaveUnlimitedLivesPurchaseTime(DateTime value) override;
  float LoadUnlimitedLivesTime(float defaultValue) const override;
  void SaveUnlimitedLivesTime(float value) override;

  void RemoveLastLives();
  void RemoveLastLivesUpdateTime();
  void RemoveLastRegenTime();
};

}  // namespace quillmoor
