#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One picture of the splash scene.
struct Splash {
  ENGINE_STRUCT(Splash)

  /// Changes only the opacity of its colours.
  void SetAlpha(float alpha) const;

  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Ref<Graphic>> image;
  Color backgroundColor = Color::Black();
  float customAlphaTransitionTime = 1;
  float customDelayAfterAlpha = 2;
};

/// Fades the splash pictures in and out while start-up runs, then opens the next scene. The last
/// picture stays until the game is ready.
class SplashesLauncher : public Component {
  ENGINE_TYPE(SplashesLauncher, Component)

 public:
  static inline Event<> OnStartSplashes;
  static inline Event<> OnFinishSplashes;

  bool isPossibleToSkipSplashes = true;
  bool isCustomForEachSplash = false;
  float alphaTransitionTime = 1;
  float delayAfterAlpha = 2;
  std::vector<Splash> splashes;
  std::string nextLevelName;
  std::string alternativeScene;  ///< For a player who has not entered an age.
  Ref<SceneObject> errorNotice;  ///< Shown when the game cannot start.

  /// For the error notice's button.
  void Quit();

 protected:
  void Awake() override;
  void Start() override { StartRoutine(ChooseSceneWhenReady()); }
  void Update() override;

 private:
  Routine WakeGame();
  Routine ChooseSceneWhenReady();
  void HandleOnWindowManagerInitialized();

  void NextSplash();
  void HideSplash();
  void UpdateAlpha();
  void UpdateDelay();
  bool IsUpdateDelayFinished() const;
  void UpdateFadeOut();
  const Splash& Current() const { return splashes.at(splashCounter); }
  float FadeInTime() const;

  void Leave();
  Routine LoadNextSceneWhenGameInitialized();
  Task<> LoadNextScene();

  std::size_t splashCounter = 0;
  float currentAlpha = 0;
  /// Counts fractions of the fade while the picture comes in, and seconds while it is held.
  float currentAlphaTransitionTime = 0;
  float currentFadeOutTransitionTime = 0;
  bool _isLeaving = false;
};

}  // namespace quillmoor
