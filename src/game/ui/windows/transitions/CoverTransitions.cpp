/*
 * Covers that hide the screen and open it again. Three are ScreenTransitions, which run a phase in
 * a routine and report its end with CompleteIntro or CompleteOutro: one is made of other
 * transitions, one plays a contained animation for each phase, and one plays timelines on a shared
 * director. FullScreenTransition stands apart, as it takes callbacks and moves a material's cutoff
 * itself.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

/// Several transitions, together or one after another; their outros run in reverse order.
class CompositeTransition : public ScreenTransition {
  ENGINE_TYPE(CompositeTransition, ScreenTransition)

 protected:
  void ExecuteIntro() override { StartRoutine(Run(true)); }
  void ExecuteOutro() override { StartRoutine(Run(false)); }

  void ExecuteIntroPause() override {
    // Reaches only the members running now. In a sequence the later ones are held back too,
    // because they wait for the paused one to end.
    for (const auto& member : _activeTransitions) member->Pause();
  }
  void ExecuteIntroResume() override {
    for (const auto& member : _activeTransitions) member->Resume();
  }

 private:
  Routine Run(bool intro) {
    std::vector<Ref<ScreenTransition>> members;
    for (const auto& member : _compositeTransitions) {
      // Empty slots are passed over and a repeated member counts once, at its first place, so that
      // none is played twice in a phase.
      if (member && !std::ranges::count(members, member)) members.push_back(member);
    }
    if (!intro) std::ranges::reverse(members);

    std::vector<Task<>> running;
    for (const auto& member : members) {
      running.push_back(RunMember(member, intro));
      // Members of 1 and 2 seconds take 3 seconds in sequence. Otherwise they overlap, and the
      // wait below lasts as long as the slowest, 2 seconds.
      if (isSequential) co_await running.back();
    }
    co_await WhenAll(running);
    intro ? CompleteIntro() : CompleteOutro();
  }

  Task<> RunMember(Ref<ScreenTransition> member, bool intro) {
    // Listed before it plays and removed once its phase is over, so that a pause or resume finds
    // it for the whole of that time.
    _activeTransitions.push_back(member);
    intro ? member->PlayIntro() : member->PlayOutro();
    co_await TransitionScreenAsyncOperation(member, intro);
    std::erase(_activeTransitions, member);
  }

  bool isSequential = false;
  std::vector<Ref<ScreenTransition>> _compositeTransitions, _activeTransitions;
};

ENGINE_DESCRIBE(CompositeTransition) { ENGINE_FIELDS(isSequential, _compositeTransitions); }

/// One contained animation for each phase.
class SelfContainedAnimationTransition : public ScreenTransition {
  ENGINE_TYPE(SelfContainedAnimationTransition, ScreenTransition)

 protected:
  void ExecuteIntro() override {
    StartRoutine(Run(_introAnimation, &ScreenTransition::CompleteIntro));
  }
  void ExecuteOutro() override {
    // An outro can be asked for while the intro is still playing, and the two must not play at
    // once.
    if (_introAnimation->isPlaying) _introAnimation->Stop();
    StartRoutine(Run(_outroAnimation, &ScreenTransition::CompleteOutro));
  }
  void ExecuteIntroPause() override { _introAnimation->Pause(); }
  void ExecuteIntroResume() override { _introAnimation->Resume(); }
  void ExecuteOutroPause() override { _outroAnimation->Pause(); }
  void ExecuteOutroResume() override { _outroAnimation->Resume(); }

 private:
  Routine Run(Ref<SelfContainedAnimation> animation, void (ScreenTransition::*complete)()) {
    animation->Reset();
    co_await SelfContainedAnimationAsyncOperation(animation);
    (this->*complete)();
  }

  Ref<SelfContainedAnimation> _introAnimation, _outroAnimation;
};

ENGINE_DESCRIBE(SelfContainedAnimationTransition) {
  ENGINE_FIELDS(_introAnimation, _outroAnimation);
}

/// One timeline for each phase, held on its last frame.
class TimelineControlledScreenTransition : public ScreenTransition {
  ENGINE_TYPE(TimelineControlledScreenTransition, ScreenTransition)

 protected:
  void ExecuteIntro() override { Play(_introTimeline, &ScreenTransition::CompleteIntro); }
  void ExecuteOutro() override { Play(_outroTimeline, &ScreenTransition::CompleteOutro); }
  void ExecuteIntroPause() override { _director->Pause(); }
  void ExecuteIntroResume() override {
    // Without a tracker the timeline is over and held on its last frame; resuming the director
    // would move it on from there.
    if (_directorTracker) _director->Resume();
  }

  void OnDestroy() override {
    _introTimeline.Release();
    _outroTimeline.Release();
  }

 private:
  using Completion = void (ScreenTransition::*)();

  void Play(const AssetReference& timeline, Completion complete) {
    if (_directorTracker) {
      _directorTracker.Stop();
      _director->Stop();
      // Stopping the tracker also drops the completion it would have made, so an intro cut short
      // by its outro is completed here.
      if (isPlayingIntro && isPlayingOutro) CompleteIntro();  // Whoever awaits it must go on.
    }
    _directorTracker = StartRoutine(Track(timeline.Load<TimelineAsset>(), complete));
  }

  Routine Track(AssetHandle<TimelineAsset> timeline, Completion complete) {
    _director->SetTimeline(co_await timeline);
    _director->SetTime(0);
    // Applies the first frame at once, in place of the pose left by the timeline before.
    _director->Evaluate();
    // The loop below ends one frame early so that the director is paused before it reaches its
    // end: with 2 seconds and frames of 0.25 it leaves at 1.75, as 1.75 + 0.25 is no longer below
    // 2.
    _director->Play();
    while (_director->Duration() > _director->Time() + Time::DeltaTime()) co_await NextFrame();
    _director->Pause();
    // Cleared before completing, because the completion may start the other phase, and Play would
    // take a set handle for a timeline still running.
    _directorTracker = nullptr;
    (this->*complete)();
  }

  Ref<PlayableDirector> _director;
  AssetReference _introTimeline, _outroTimeline;
  RoutineHandle _directorTracker;
};

ENGINE_DESCRIBE(TimelineControlledScreenTransition) {
  ENGINE_FIELDS(_director, _introTimeline, _outroTimeline);
}

/// A plain cover that a material's "_Cutoff" draws across the screen.
class FullScreenTransition : public Component {
  ENGINE_TYPE(FullScreenTransition, Component)

 public:
  Event<> TransitionComplete;

  void TransitionIn(Action<> onComplete) {
    // A sweep stopped here never gets to its own onComplete.
    _running.Stop();
    _material->SetFloat("_Fade", 1);
    _running = StartRoutine(Sweep(0, 1, std::move(onComplete), nullptr));
  }

  /// Waits for an "in" that is still running.
  void TransitionOut(Action<> onComplete) {
    // The handle of the earlier sweep is passed on before the new one replaces it, so the new
    // sweep can wait for it.
    _running = StartRoutine(Sweep(1, 0, std::move(onComplete), _running));
  }

  void Reset() {
    _material->SetFloat("_Cutoff", 0);
    _material->SetFloat("_Fade", 0);
  }

 protected:
  void Awake() override { Reset(); }

 private:
  Routine Sweep(float from, float to, Action<> onComplete, RoutineHandle before) {
    co_await before;
    for (float cutoff = from; cutoff != to;) {
      co_await NextFrame();
      // Moves by 1 a second, so a full sweep takes one second. MoveTowards stops exactly at the
      // target, which the loop's test for inequality relies on: frames of 0.3 seconds give 0.3,
      // 0.6, 0.9 and 1.
      cutoff = MoveTowards(cutoff, to, Time::DeltaTime());
      _material->SetFloat("_Cutoff", cutoff);
    }
    if (onComplete) onComplete();
    TransitionComplete();
    // Only an "out" resets the material; after an "in" the cover has to stay until it is taken
    // away.
    if (to == 0) Reset();
  }

  Shared<Material> _material;
  RoutineHandle _running;
};

ENGINE_DESCRIBE(FullScreenTransition) {
  ENGINE_FIELDS(_material);
  ENGINE_METHODS(TransitionIn, TransitionOut, Reset);
}

}  // namespace quillmoor
