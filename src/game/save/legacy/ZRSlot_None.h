#pragma once

#include "game/save/record/PlayerSlots.h"

/// The record of the earlier game. Nothing reads or writes it any more.
namespace quillmoor::save::none {

struct UserSlot {
  int age = -1;
};

struct HealthSlot {
  HealthSlot() { UpdateWithRealTime(); }

  /// Makes the refill overdue by a day.
  void UpdateWithRealTime() { timeToRefill = DateTime::UtcNow().AddDays(-1); }

  int lives = 0;
  DateTime timeToRefill;
};

struct LevelSlot {
  int stars = 0;
  int score = 0;
};

/// A track that keeps the result of every level, by position.
struct ProgressionSlot {
  int farthestLevelFinished() const { return static_cast<int>(levels.size()) - 1; }

  std::string name;
  bool isLocked = false;
  std::vector<LevelSlot> levels{};
};

struct ItemsSlot {
  std::vector<PowerUpsSlot> powerUps;
};

struct AnalyticsSlot : LevelFlowSlot {
  bool ftueFinished = false;
  std::vector<ActionTimesSlot> ftueLevelButtonsTimes;
  std::vector<ActionTimesSlot> ftuePlayButtonsTimes;
  int ftueNextStep = 0;
};

struct TutorialsSlot {
  std::vector<std::string> executedTutorialItems;
  std::vector<std::string> executedTutorialGroups;
};

struct StoreSlot {
  std::vector<std::string> productIdsActives;
  std::vector<std::string> bundlesProductIdsPurchased;
};

struct CharactersInMapSlot {
  std::string name;
  int currentLevel = 0;
  int currentXp = 0;
  OrderedMap<int, int> currentMissions;
};

struct GizmetPowerUpSlot {
  std::string name;
  int color = 0;
  int chargeAmmount = 0;
  bool isCharged = false;
  bool isLocked = false;
  bool isActive = false;
};

struct GizmetSlot {
  std::string name;
  std::vector<GizmetPowerUpSlot> gizmetPowerUps{};
};

/// The earlier game's root record.
struct ZRSlot_None {
  Json ToJson() const;

  UserSlot user;
  HealthSlot health;
  OrderedMap<std::string, std::vector<ProgressionSlot>> progression;
  std::vector<PurchaseSlot> purchases;
  ItemsSlot items;
  std::vector<InboxSlot> inbox;
  AnalyticsSlot analytics;
  TutorialsSlot tutorials;
  StoreSlot store;
  std::optional<OrderedMap<std::string, std::vector<CharactersInMapSlot>>> characterSlot;
};

}  // namespace quillmoor::save::none
