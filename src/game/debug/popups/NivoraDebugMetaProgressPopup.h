#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class ArcData;
class NivoraDebugToggle;
class QuestDebugController;

/// A quest's row: its title and whether it counts as complete. Switching one on switches on what
/// it depends on, and switching it off what depends on it.
class NivoraDebugMetaQuestWidget : public Component {
  ENGINE_TYPE(NivoraDebugMetaQuestWidget, Component)

 public:
  static inline Event<Shared<QuestData>> OnQuestHasBeenMarkedComplete;
  static inline Event<Shared<QuestData>> OnQuestHasBeenMarkedIncomplete;

  void Initialize(Shared<QuestData> quest);
  bool questActive() const;
  void SetQuestActive(bool active);
  void OnTogglePressed(bool isOn);
  const Shared<QuestData>& Quest() const { return _questData; }

  Ref<Text> textComponent;
  Ref<SceneObject> checkmarkObject;
  Ref<Toggle> questToggle;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMarkedComplete(Shared<QuestData> quest);
  void OnMarkedIncomplete(Shared<QuestData> quest);

  Shared<QuestData> _questData;
};

/// An arc's row with its quests in the order of their prerequisites.
class NivoraDebugMetaArcWidget : public Component {
  ENGINE_TYPE(NivoraDebugMetaArcWidget, Component)

 public:
  static inline Event<Shared<ArcData>> OnArcHasGainedProgress;
  static inline Event<Shared<ArcData>> OnArcHasLostProgress;

  void Initialize(Shared<ArcData> arc);
  std::vector<Shared<QuestData>> GetAllQuestsInArc() const;
  std::vector<Shared<QuestData>> GetActiveQuestsInArc() const;
  const std::vector<Ref<NivoraDebugMetaQuestWidget>>& QuestWidgets() const { return _questWidgets; }
  const Shared<ArcData>& Arc() const { return _arcData; }
  /// Ready quests first, pass by pass; quests caught in a cycle last, in their order.
  static std::vector<Shared<QuestData>> SortQuestDataByPrerequisites(
      const std::vector<Shared<QuestData>>& quests);

  Ref<Text> textComponent;
  Ref<SceneObject> checkmarkObject;
  Ref<Transform> scrollRectContentTransform;
  Ref<SceneObject> questWidgetPrefab;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnQuestMarkedComplete(Shared<QuestData> quest);
  void OnQuestMarkedIncomplete(Shared<QuestData> quest);
  void OnArcGainedProgress(Shared<ArcData> arc);
  void OnArcLostProgress(Shared<ArcData> arc);
  bool HoldsQuest(const QuestData& quest) const;

  Shared<ArcData> _arcData;
  std::vector<Ref<NivoraDebugMetaQuestWidget>> _questWidgets;
};

/// Rewrites the player's story progress: the arcs of the chapter in progress with a switch for
/// each quest; applying writes the switches into the save, repairs the saved quest graph and
/// loads the village again.
class NivoraDebugMetaProgressPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugMetaProgressPopup, NivoraWindowLogic)

 public:
  void OnApplyPressed();
  void OnBackPressed();
  const std::vector<Ref<NivoraDebugMetaArcWidget>>& ArcWidgets() const { return _arcWidgets; }

  Ref<Transform> scrollRectContentTransform;
  Ref<SceneObject> arcWidgetPrefab;
  Ref<NivoraDebugToggle> _previousRoomsToggle;

 protected:
  void Start() override;

 private:
  void Initialize();
  void BuildArcList(Shared<ChapterData> chapter);
  Task<> Apply();
  Task<> AddPreviousRoomsToArcList();
  Task<> RelinkElements();

  std::vector<Ref<NivoraDebugMetaArcWidget>> _arcWidgets;
  std::vector<Shared<ChapterData>> _chapterDatasUpdated;
  bool _locationCameraInputPreviouslyEnabled = false;
  std::string _activeRomDisplayName;
  Shared<QuestDebugController> _questDebugController;
  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
