#pragma once

#include "game/tutorials/core/TutorialControllers.h"

namespace quillmoor {

/// Starts tutorials from their data, and gives everything back when one ends or is aborted.
class TutorialSystem : public Component {
  ENGINE_TYPE(TutorialSystem, Component)

 public:
  Event<Ref<TutorialSystem>> TutorialComplete;
  Event<Ref<TutorialSystem>> AbortTutorial;
  /// Ends a running tutorial from the testers' tutorial selector.
  friend class NivoraDebugFTUESelect;

  void Run(Shared<TutorialData> tutorialData, Shared<TutorialDependencies> dependencies);
  /// Aborts every running tutorial, removes the scrim and gives all input back.
  void TutorialSystemAbort();
  void SetDontDestroyOnLoadOnActiveTutorialControllers(bool dontDestroyOnLoad);
  Shared<TutorialSystemData> systemData() const { return _systemData; }
  bool HasActiveTutorial() const { return !_activeTutorialControllers.empty(); }

  /// The UI's input, the board's touches and the back key, all on; and no tutorial's hold on them.
  static void RestoreInput();

 protected:
  void OnDestroy() override;

 private:
  void OnTutorialComplete(Ref<TutorialController> controller);
  void OnTutorialAbort(Ref<TutorialController> controller);
  void DestroyTutorial(Ref<TutorialController> controller);
  void RemoveScrim();

  Shared<TutorialSystemData> _systemData;
  std::vector<Ref<TutorialController>> _activeTutorialControllers;
  bool _dontDestroyOnLoad = false;
};

/// Runs a tutorial straight from its data, without a trigger: for trying one out in a scene.
class TutorialTester : public Component {
  ENGINE_TYPE(TutorialTester, Component)

 public:
  void RunTutorial();

  Shared<TutorialData> tutorialData;
  Ref<TutorialSystem> tutorialSystem;
  bool autoPlay = false;
  Ref<ScrimSystem> scrimSystem;

 protected:
  void Start() override;

 private:
  Shared<TutorialDependencies> CollectDependences() const;
};

}  // namespace quillmoor
