#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

class ZRAutoMatcherTesterForDatAcquisition;

/// Plays one level again and again for QA: counts the moves of each run, writes the counts so far
/// to a file and reloads the scene for the next run. One lives for the whole process.
class ZRBoardDataAcquisitionController : public Component {
  ENGINE_TYPE(ZRBoardDataAcquisitionController, Component)

 public:
  static constexpr char FOLDER_NAME[] = "StatisticsDataAcquisition";

  static Ref<ZRBoardDataAcquisitionController> Instance();
  /// Where the counts of this process go.
  std::string FilePath() const;
  const std::vector<int>& MovesToWinList() const { return movesToWinList; }

  Ref<ZRAutoMatcherTesterForDatAcquisition> autoMatcherTesterForDatAcquisition;
  bool autoplay = true;
  bool changeColorProbability = false;
  std::vector<float> colorProbability;
  bool setMovesToMax = true;
  bool saveDataToFile = true;
  std::string fileNameSuffix;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RunInit();
  void HandleOnShowBoard(float delay, float duration);
  void OnWinGame();
  void RunCompleted();
  void Unsubscribe();
  void SaveData();
  void RestartScene();

  DateTime runStarTime;
  int startMoves = 0;
  std::string filename;
  int movesToWin = 0;
  std::vector<int> movesToWinList;
};

/// Creates the board data acquisition once, from its template.
class DataAcquisitionSpawner : public Component {
  ENGINE_TYPE(DataAcquisitionSpawner, Component)

 public:
  Ref<SceneObject> dataAcquisition;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
