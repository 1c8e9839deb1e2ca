#pragma once

#include <chrono>
#include <optional>

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// Times things for the testers and keeps each measurement's samples with their average in a
/// text file of the data folder: the count, one sample a line, then the average.
class StopwatchService : public Object {
 public:
  static constexpr char spawnCinematicFileURL[] = "Logs/SpawnCinematicMilliseconds.txt";
  static constexpr char timeToLoadAndConfigureMetaGameDecoChoiceWindow[] =
      "Logs/TimeToLoadAndConfigMetaGameDecoChoiceMilliseconds.txt";

  void StartStopwatch();
  /// The whole milliseconds since the start; none without one.
  std::optional<std::int64_t> StopStockwatch();
  /// Adds a sample; a line that is not a number leaves the file as it was and throws.
  static void AppendLongToFile(const std::string& fileURL, std::int64_t toAppend);

 private:
  std::optional<std::chrono::steady_clock::time_point> _stopwatch;
};

/// Reports a won level's turns, time and score to the testers' tracking sheet, an address that
/// is the setting "qa.trackerUrl". It gives the level 999 moves at its start.
class GameplayTracker : public Component {
  ENGINE_TYPE(GameplayTracker, Component)

 public:
  /// The endpoint, a setting, followed by the query that `track` fills in this order.
  static std::string API_TRACKER_URL();
  /// The address with its query; every value is escaped.
  std::string TrackerAddress() const;
  void Match3Logic_OnStartGame(int boardIndex);
  void Match3Logic_OnWinGame();
  void track();
  void onDestroy();

  std::string player;
  std::string version;
  int level = 0;
  int turns = 0;
  int score = 0;
  float time = 0;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  float _startedAt = 0;
};

/// A level auditor's label sheet: the level's title, file and difficulty, and whether wind blows.
class LevelAuditorCanvas : public Component {
  ENGINE_TYPE(LevelAuditorCanvas, Component)

 public:
  void SetText(const std::string& text);
  void SetLevelFilename(const std::string& filename);
  /// One picture of each character's selection button under `_characterInfoParent`.
  void SetCharacters(const std::vector<Shared<CharacterConfigData>>& characters);
  void SetLevelInfo(const LevelInfo& levelInfo);
  /// Whether any cell falls another way than down.
  static bool LevelContainsWind(const LevelInfo& levelInfo);

  Ref<Text> _titleLabel;
  Ref<Text> _levelFilenameLabel;
  Ref<Text> _difficultyLabel;
  Ref<Transform> _characterInfoParent;
  Ref<SceneObject> _windIndicator;
};

/// Switches the language once its fonts have loaded; the window goes back at once.
class NivoraDebugLanguageSelectionPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugLanguageSelectionPopup, NivoraWindowLogic)

 public:
  void OnConfirmPressed();
  void OnBackPressed();

  Ref<Dropdown> _dropdown;

 protected:
  void Start() override;

 private:
  Task<> LoadAndSwitch(int index);
};

/// A colour for debug messages.
class DebugReporter : public Component {
  ENGINE_TYPE(DebugReporter, Component)

 public:
  /// Red, green, blue and opacity, two hexadecimal digits each.
  std::string GetColorHexValue() const;
  void LogString(const std::string&) {}

  Color messageColor{1, 0, 1, 1};
  bool trackOnEnable = true;
  bool trackOnDisable = true;
  bool useProfileHelper = false;
};

}  // namespace quillmoor
