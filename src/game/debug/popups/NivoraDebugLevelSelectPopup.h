#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace engine {
class ToggleGroup;
}  // namespace engine

namespace quillmoor {

class LevelNodeInfo;

/// A row of the level select: the level's number and file, and a mark once it is won.
class NivoraDebugLevelSelectToggle : public Component {
  ENGINE_TYPE(NivoraDebugLevelSelectToggle, Component)

 public:
  const std::string& displayName() const { return _displayName; }
  void SetDisplayName(std::string name);
  bool completed() const { return _completed; }
  void SetCompleted(bool completed);

  Ref<Text> textComponent;
  Ref<SceneObject> checkmarkObject;
  Shared<LevelNodeInfo> levelNodeInfo;
  int levelIndex = 0;

 private:
  std::string _displayName;
  bool _completed = false;
};

/// Lists every level of a map, marks those won, pages through the maps and starts any level
/// through the pre-level popup, as the village's play button would.
class NivoraDebugLevelSelectPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugLevelSelectPopup, NivoraWindowLogic)

 public:
  static constexpr char kWindowId[] = "NivoraDebugLevelSelect";

  void OnPreviousMapPressed();
  void OnNextMapPressed();
  void OnPlayPressed();
  void OnBackPressed();

  std::string selectedMapName() const;
  const std::vector<Ref<SceneObject>>& Rows() const { return _createdLevelSelectToggles; }

  Ref<RectTransform> scrollRectContentTransform;
  Ref<SceneObject> levelSelectTogglePrefab;
  Ref<ToggleGroup> toggleGroup;
  Ref<Text> mapNameText;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void BuildLevelListForSelectedMap();
  void StepMap(int step);
  Task<> SetLevelInfoAndOpenPreLevelScreen();
  void OpenPreLevelScreen();
  void OnPreLevelPlayPressed();

  std::vector<Ref<SceneObject>> _createdLevelSelectToggles;
  std::vector<std::string> _mapNames;
  int _selectedMapIndex = -1;
  Shared<MemoryCard> _memoryCard;
  bool _hasAddedPlayButtonHandler = false;
};

}  // namespace quillmoor
