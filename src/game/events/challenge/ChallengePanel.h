#pragma once

#include <optional>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

class ChallengeLine;
class ChallengeService;
class Mission;

/// The column of a challenge popup's missions, one line a slot. It updates the lines one after
/// another, so that the popup's track can move between completions, and replaces each completed
/// line by the next mission's.
class ChallengePanel : public Component {
  ENGINE_TYPE(ChallengePanel, Component)

 public:
  Event<> OnChallengeCompleted, OnAllChallengeUpdatesCompleted;

  void Initialize(Shared<ChallengeService> challengeService, int maxChallenges,
                  bool hasCompletedAChallenge);
  /// Updates the next line, or ends the pass.
  void ContinueChallengeProgressUpdate();
  bool IsNewChallengeAvailable() const;
  bool AreAnyMissionsLeftToComplete() const;
  std::optional<DateTime> GetNextChallengeUnlockTime() const;
  void DebugForceCompleteMission(Shared<Mission>) {}
  void DebugForceNewMission(Ref<ChallengeLine>) {}

  const std::vector<Ref<ChallengeLine>>& lines() const { return _challengeLines; }
  const std::vector<Shared<Mission>>& missions() const { return _missions; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  /// The service's missions, each in its saved slot where that is free and in range.
  void PlaceMissions(std::vector<Shared<Mission>> missions);
  void GatherNewMissions();
  Ref<ChallengeLine> CreateLine(Shared<Mission> mission, float delay, int slot);
  void HandleOnLineComplete(Ref<ChallengeLine> line);
  void HandleOnLineFlipped(Ref<ChallengeLine> line);
  void HandleOnLineStepDone(Ref<ChallengeLine> line);
  void ReplaceLine(Ref<ChallengeLine> completed, Shared<Mission> mission);
  void HandleOnNewMissionsGenerated();
  void FinishPass();

  Ref<Transform> _challengeLineParent;
  Ref<ChallengeLine> _challengeLinePrefab;
  float _challengeLineSlideInDelay = 0.5f;
  float _challengeLineSlideInDelayPerLine = 0.1f;

  Shared<ChallengeService> _challengeService;
  int _maxChallenges = 0;
  bool _hasCompletedAChallenge = false;
  bool _built = false;
  std::vector<Shared<Mission>> _missions;  ///< By slot; empty slots hold none.
  std::vector<Ref<ChallengeLine>> _challengeLines;
  std::vector<Ref<ChallengeLine>> _completedChallengeLines;
  std::vector<Ref<ChallengeLine>> _challengeLinesBeingReplaced;
  int _challengesAdded = 0;
  int _nextChallengeLineIndexToAnimate = 0;
};

/// One mission of the panel: its words, icon and bar. A finished line fills, flips to its back and
/// reports; an empty slot shows its back with the time to the next mission.
class ChallengeLine : public Component {
  ENGINE_TYPE(ChallengeLine, Component)

 public:
  enum class ChallengeLineAnimationState { OffScreen, OnScreen, Flipped };
  static constexpr char SLIDE_IN[] = "SlideIn";
  static constexpr char ON_SCREEN_IDLE[] = "OnScreenIdle";
  static constexpr char FLIP_OVER[] = "FlipOver";
  static constexpr char ON_SCREEN_IDLE_FLIPPED[] = "OnScreenIdleFlipped";
  static constexpr char CHALLENGE_INDEX[] = "challengeIndex";
  static constexpr char CHALLENGE_COMPLETE_KEY[] = "event.challenge_challenge_complete";
  static constexpr char NEW_CHALLENGE_IN_KEY[] = "event.challenge_new_challenge_in";

  Event<> OnSlideInAnimationComplete;
  Event<Ref<ChallengeLine>> OnFlipOverAnimationComplete, OnChallengeProgressUpdateComplete,
      OnChallengeComplete;

  void Initialize(Ref<ChallengePanel> challengePanel, Shared<Mission> mission, float slideInDelay,
                  int slot);
  void UpdateProgress();
  void CheckChallengeProgress();
  void FlipChallengeLine();
  void SpawnFakeChallengeLineToSlideOver();
  void SetupForNewMissionSlideOver();
  void SetChallengeIndexFromSiblingIndex();
  void OnChallengeLineSlideInComplete();
  void OnStartFlipParticles();
  void OnChallengeLineFlipComplete();
  void OnDebugCompleteButtonPressed() {}
  void OnDebugForceNewChallengeButtonPressed() {}

  const Shared<Mission>& challengeMission() const { return _mission; }
  int challengeIndex() const { return _challengeIndex; }
  bool isChallengeComplete() const { return _isChallengeComplete; }
  ChallengeLineAnimationState animationState() const { return _currentAnimationState; }
  std::string backText() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine SlideIn();
  void OnBarFinished(float value);
  void Complete();
  void Play(const char* state);

  std::string _challengeLineSlideIn;
  Ref<Transform> _challengeLineBackgroundTransform;
  Ref<Image> _iconImage;
  Ref<Text> _challengeText;
  Ref<ProgressBar> _challengeProgressSlider;
  Ref<Text> _challengeProgressSliderText, _challengeProgressSliderCompleteText;
  Ref<Animator> _challengeLineAnimator;
  Ref<Text> _challengeCompleteText;
  Ref<SceneObject> _challengeCompleteEffect;
  Ref<LayoutElement> _challengeLayoutElement;
  std::vector<Ref<ParticleSystem>> _flipOverParticles;
  Ref<SceneObject> _debugCompleteButton, _debugForceNewChallengeButton;

  Ref<ChallengePanel> _challengePanel;
  Shared<Mission> _mission;
  float _slideInDelay = 0;
  int _challengeIndex = 0;
  TimeSpan _timeUntilNextChallenge;
  bool _isChallengeComplete = false;
  bool _isChallengeLineBeingReplaced = false;
  bool _started = false;
  bool _waitingForBar = false;
  ChallengeLineAnimationState _currentAnimationState = ChallengeLineAnimationState::OffScreen;
  Ref<ChallengeLine> _fakeLine;
};

}  // namespace quillmoor
