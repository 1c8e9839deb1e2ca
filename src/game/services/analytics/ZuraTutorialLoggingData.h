#pragma once

#include "game/services/analytics/ZuraTutorialStepData.h"

namespace quillmoor {

/// One measured tutorial: its steps, in order.
class ZuraTutorialOrderData : public Asset {
  ENGINE_TYPE(ZuraTutorialOrderData, Asset)

 public:
  static constexpr char TitleScreen[] = "title_screen";
  static constexpr char PlayButtonTapped[] = "play_button_tapped";
  static constexpr char AgeGateViewed[] = "age_gate_viewed";
  static constexpr char AgeInputted[] = "age_inputted";

  std::vector<Shared<ZuraTutorialStepData>> stepOrder;

  int GetStepIndex(const ZuraTutorialStepData& step) const;
  Shared<ZuraTutorialStepData> GetStepDataFromZuraId(const std::string& zuraId) const;
  Shared<ZuraTutorialStepData> GetRoundStartFtueStep(int levelNumber) const;
  Shared<ZuraTutorialStepData> GetRoundEndFtueStep(int levelNumber) const;
  Shared<ZuraTutorialStepData> GetDialogueStartStep(const std::string& dialogueId) const;
  Shared<ZuraTutorialStepData> GetDialogueEndStep(const std::string& dialogueId) const;

 private:
  Shared<ZuraTutorialStepData> FindFirst(
      const std::function<bool(const ZuraTutorialStepData&)>& matches) const;
};

/// Which tutorial steps the analytics log, and how they are named there.
class ZuraTutorialLoggingData : public Asset {
  ENGINE_TYPE(ZuraTutorialLoggingData, Asset)

 public:
  std::vector<Shared<ZuraTutorialOrderData>> tutorials;

  /// Of each tutorial that lists it, its first step with that id.
  std::vector<Shared<ZuraTutorialStepData>> GetStepsFromZuraId(const std::string& zuraId) const;
  /// From 1, as the last tutorial that lists the step places it; 0 when none does.
  int GetStepNumberFromData(const ZuraTutorialStepData& step) const;
};

}  // namespace quillmoor
