#pragma once

#include "engine/assets/Assets.h"
#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

class ProgressionWidget;

/// A loading bar over another transition, which does the covering.
class LoadingBarScreenTransition : public LoadingScreenTransition {
  ENGINE_TYPE(LoadingBarScreenTransition, LoadingScreenTransition)

 public:
  void UpdateLoadingProgress(float progress) override;
  void ChangeLoadingBarVisibleState(bool visible);

 protected:
  void ExecuteIntro() override;
  void ExecuteOutro() override;
  void ExecuteIntroPause() override;
  void ExecuteIntroResume() override;

 private:
  void OnCovered();

  Ref<ScreenTransition> _customizedTransition;
  Ref<ProgressionWidget> _loadingBar;
};

/// The picture and name of the place that is being travelled to. Its intro waits for `SetupData`.
class LocationScreenTransition : public LoadingScreenTransition {
  ENGINE_TYPE(LocationScreenTransition, LoadingScreenTransition)

 public:
  /// A message, if there is one, is shown in place of the title.
  void SetupData(AssetReference background, std::string titleKey, std::string message = {});
  void ChangeProgressionWidgetVisivility(bool visible);
  void UpdateLoadingProgress(float progress) override;

 protected:
  void ExecuteIntro() override;
  void ExecuteOutro() override { StartRoutine(Outro()); }
  void ExecuteIntroPause() override { _customizedTransition->Pause(); }
  void ExecuteIntroResume() override { _customizedTransition->Resume(); }

 private:
  Routine Intro();
  Routine Outro();

  Ref<ScreenTransition> _customizedTransition;
  Ref<Image> _background;
  Ref<Text> _locationText;
  Ref<ProgressionWidget> _progressionWidget;
  float _minimumDuration = 0;
  std::string _transitionQuestsBetweenRooms;

  AssetReference _locationBackgroundReference;
  std::string _locationTitleLocKey, _message;
  RoutineHandle _intro;
  bool _setupCompleted = false;
  double _currentTimeStamp = 0;
};

/// Three contained animations; the middle one is scrubbed by the loading progress.
class MetaGameTravelScreenTransition : public LoadingScreenTransition {
  ENGINE_TYPE(MetaGameTravelScreenTransition, LoadingScreenTransition)

 public:
  void SetSprite(Shared<Sprite> sprite);
  void SetMessage(std::string text);
  void UpdateLoadingProgress(float progress) override;

 protected:
  void ExecuteIntro() override { StartRoutine(Intro()); }
  void ExecuteOutro() override { StartRoutine(Outro()); }
  void ExecuteIntroPause() override;
  void ExecuteIntroResume() override;

 private:
  Routine Intro();
  Routine Outro();
  Ref<SelfContainedAnimation> PhaseAnimation() const;

  Ref<Text> _messageText;
  Ref<Image> _background;
  Ref<SelfContainedAnimation> _loadingAnimation, _introAnimation, _outroAnimation;
};

}  // namespace quillmoor
