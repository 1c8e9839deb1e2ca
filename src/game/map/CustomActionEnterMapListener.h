#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

/// When a scripted map event may play: for which levels, how often and after what.
struct MapEventData {
  ENGINE_STRUCT(MapEventData)

  enum class FlowAction {
    None,
    Planet,
    Event,
    EventComplete,
    EventStart,
    EventStartSlow,
    EventCheckpointCompleted
  };
  enum class RangeType { None, OnlyOne, Ranged };
  enum class OccurrenceType { None, Once, AnyTime, AfterWinLastLevel, CompletedWorld };
  enum class TriggerType { None, AfterWin, AfterUnlock, IsUnlocked, AfterLose };

  FlowAction flowAction = FlowAction::Planet;
  RangeType range = RangeType::None;
  int startLevelNumber = 0;
  int endLevelNumber = 0;
  OccurrenceType ocurrence = OccurrenceType::None;
  TriggerType trigger = TriggerType::AfterWin;
  bool blockMapFlow = false;

  MapEventData Copy() const { return *this; }
};

/// A keyed map animation: the calls that start it and when it may play.
struct CustomActionEnterMap {
  ENGINE_STRUCT(CustomActionEnterMap)

  std::string custom_action_key;
  MapEventData progresionValidation;
  CallList<> actions;

  CustomActionEnterMap Copy() const;
};

/// A map animation tied to a level number.
struct ParActionLevelNumber {
  ENGINE_STRUCT(ParActionLevelNumber)

  CustomActionEnterMap customAction;
  int levelNumber = 0;
};

/// Plays the scripted map events that belong to level numbers, one after another, each until the
/// scene's animation reports its key as done.
class CustomActionEnterMapListener : public Component {
  ENGINE_TYPE(CustomActionEnterMapListener, Component)

 public:
  /// With the key of the map animation that has ended.
  static inline Event<const std::string&> OnActionCompleted;

  std::vector<ParActionLevelNumber> customUnlockGateActions;
  std::vector<CustomActionEnterMap> programmedUnlockGateActions;
  int gateOpened = 0;
  std::string currentActionKey;
  bool currenActionCompleted = false;

  static void CallOnActionCompleted(const std::string& key) { OnActionCompleted(key); }
  /// For the scene's clips and bindings.
  void ReportActionCompleted(std::string key) { CallOnActionCompleted(key); }
  static bool EvaluateWinLoseTrigger(const MapEventData& data, bool haveWon, bool haveLost);

  void HandleOnGateOpened(std::string chapter, std::string coreMemoryKey, int levelIndex);
  bool ValidateEvent(const CustomActionEnterMap& action) const;
  bool WasPlayedOnce(const CustomActionEnterMap& action) const;
  int GetFarthestLevel() const;
  Routine PlayProgrammedEvents(std::vector<CustomActionEnterMap> actions, Action<> lastAction);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnCustomActionCompleted(const std::string& key);
  void OnAutoMovingEnded(bool forced);
  void OpenGateLevelInfo();

  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
