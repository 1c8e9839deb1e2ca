#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A reaction of the scenery at a share of the level's goals done; it fires once.
struct ReactionToPercentage {
  ENGINE_STRUCT(ReactionToPercentage)

  float normalizedPercentage = 0;  ///< 0 to 1.
  std::string parameterKey;        ///< The animator parameter it sets.
  std::string parameterValue;      ///< A whole number.
  bool consumed = false;

  bool IsConsumed() const { return consumed; }
  /// Whether the level's progress has come this far; never outside a level.
  bool PercentageIsReached() const;
  void React(const Action<>& action = {});
};

/// Whether the level's engine has started, so that the scenery may start at once.
bool LevelEngineReady();
/// The level's progress, from 0 to 1, or nothing outside a level.
std::optional<float> LevelProgress();

/// Looks at the level's progress every half second and fires each reaction once it is reached.
class WinPercentageReactor : public Component {
  ENGINE_TYPE(WinPercentageReactor, Component)

 public:
  std::vector<ReactionToPercentage> reactions;
  float waitSeconds = 0.5f;

  void InitComponent();
  virtual void CustomReaction(ReactionToPercentage& reaction) {}

 private:
  Routine Evaluate();
};

/// A reactor that sets an integer of its animator.
class OrbalonArrivingWinPercentageReactor : public WinPercentageReactor {
  ENGINE_TYPE(OrbalonArrivingWinPercentageReactor, WinPercentageReactor)

 public:
  Ref<Animator> myAnimator;

  void CustomReaction(ReactionToPercentage& reaction) override;
};

/// Starts the reactor beside it once the level has loaded, and closes the scene at the win.
class OrbalonArrivingController : public Component {
  ENGINE_TYPE(OrbalonArrivingController, Component)

 public:
  Ref<Animator> myAnimator;

  void InitComponent();
  void HandleOnWin();
  /// From the clip: back to the level map.
  void ExitKestrixAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnLevelLoaded();
};

/// The objective panel's clip: it shows its picture when told, and goes after ten seconds.
class ObjectivePanelAnimController : public Component {
  ENGINE_TYPE(ObjectivePanelAnimController, Component)

 public:
  Ref<Renderer> kt5Renderer;

  void EnableRender();

 protected:
  void Start() override;
};

/// The win celebration's clip: it plays by the level's difficulty, and goes after ten seconds.
class WinCelebrationController : public Component {
  ENGINE_TYPE(WinCelebrationController, Component)

 public:
  Ref<Animator> myAnimator;
  std::string difficultyParameter = "WinType";
  Ref<Renderer> kt5Renderer;
  Ref<ParticleSystem> fireParticle;

  void EnableRender();
  void StartFire();
  void StopFire();

 protected:
  void Awake() override;
  void Start() override;
};

/// Hands its object to the level controller that picks such things up.
class AssetToBePickedUpByController : public Component {
  ENGINE_TYPE(AssetToBePickedUpByController, Component)

 public:
  static inline Event<Ref<SceneObject>> OnSendAssetForController;

 protected:
  void Start() override;
};

}  // namespace quillmoor
