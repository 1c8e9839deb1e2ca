#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A cover over a change of scene: an intro until the screen is hidden, then an outro.
class ScreenTransition : public Component {
  ENGINE_TYPE(ScreenTransition, Component)

 public:
  using Listener = Action<Ref<ScreenTransition>>;

  Event<Ref<ScreenTransition>> onIntroComplete, onOutroComplete;
  bool isActive = false;  ///< False while paused, and from the start of the outro.
  bool isPlayingIntro = false;
  bool isPlayingOutro = false;

  bool isPlaying() const { return isActive && (isPlayingIntro || isPlayingOutro); }

  void PlayIntro();
  void PlayOutro();
  void Pause();
  void Resume();
  void CompleteIntro();
  void CompleteOutro();

  /// Called once, at the next completion.
  void AddIntroCompleteListener(Listener listener);
  void AddOutroCompleteListener(Listener listener);

  /// End when the phase is not playing: at once if it is over. Ask for the outro after the pop.
  Task<> IntroCompleted();
  Task<> OutroCompleted();

 protected:
  virtual void ExecuteIntro() = 0;
  virtual void ExecuteOutro() = 0;
  virtual void ExecuteIntroPause() {}
  virtual void ExecuteIntroResume() {}
  virtual void ExecuteOutroPause() { ExecuteIntroPause(); }
  virtual void ExecuteOutroResume() { ExecuteIntroResume(); }

 private:
  Event<Ref<ScreenTransition>> _onceIntro, _onceOutro;
};

enum class LoadingStage { NotStarted, IntroCompleted, Loading, FinishedLoading, Completed };

/// A transition that shows how far the loading is.
class LoadingScreenTransition : public ScreenTransition {
  ENGINE_TYPE(LoadingScreenTransition, ScreenTransition)

 public:
  LoadingStage loadingStage() const { return _loadingStage; }
  virtual void UpdateLoadingProgress(float progress) = 0;

 protected:
  LoadingStage _loadingStage = LoadingStage::NotStarted;
};

/// `co_await TransitionScreenAsyncOperation(transition, true)` waits for its intro, and with false
/// for its outro. It is done at once for a phase that is over, and for no transition.
class TransitionScreenAsyncOperation {
 public:
  TransitionScreenAsyncOperation(Ref<ScreenTransition> transition, bool intro);
  Task<> AsTask() const { return _completed; }

 private:
  Task<> _completed;
};

}  // namespace quillmoor
