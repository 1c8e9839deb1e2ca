/*
 * Gives several kinds of board obstacle their own flying copy on top of FakeProjectile, adding the
 * sprites, sounds and landing work that the kind needs. Callers first hand a copy its sprite,
 * target point or sound cue through the small setters, then launch it. The quilt, troll ball and
 * wood carving override HandleOnBezierAnimationFinished to add their own step to the base's
 * flight. The quilt and troll ball also expose static events, so a listener needs no handle to a
 * single copy.
 */
#pragma once

#include "game/match3/effects/projectiles/FakeProjectile.h"

namespace quillmoor {

// Only Ref handles to these two types appear below, so forward declarations are enough and users
// of this header do not pull in the obstacle code.
class QuiltsController;
class TrollBallStructure;

/// A bell's note.
class FakeProjectileBell : public FakeProjectile {
  ENGINE_TYPE(FakeProjectileBell, FakeProjectile)

 public:
  void PlayFakeBellObjectiveLaunch() { PlayAudioEvent(_fakeBellObjectiveLaunch); }

 private:
  std::string _fakeBellObjectiveLaunch;
};

/// A quilt, which swells, rocks and shrinks in thirds of its flight.
class FakeProjectileQuilts : public FakeProjectile {
  ENGINE_TYPE(FakeProjectileQuilts, FakeProjectile)

 public:
  // One event serves all quilt copies, so a listener hears of a collection whichever copy raises
  // it.
  static inline Event<> QuiltsCollected;

  void SetFakeQuiltsSpriteRenderer(Shared<Sprite> sprite);
  void SetQuiltsController(Ref<QuiltsController> controller) { _quiltsController = controller; }
  // Keeps the point by value: a target that moves after this call is not followed.
  void SetQuiltDestination(Vec3 point) { _fakeQuiltDestination = point; }
  void PlayFakeQuiltsObjectiveLaunch(bool startedChainReaction);
  void StartFakeQuiltSpriteRenderer();

 protected:
  void HandleOnBezierAnimationFinished() override;

 private:
  std::string _fakeQuiltsFirstObjectiveLaunch;
  std::string _fakeQuiltsFlourishObjectiveLaunch;
  Ref<SceneObject> _quiltHitHudEffect;
  float _fakeQuiltSpriteRotationLimit = 45;
  float _fakeQuiltSpriteScaleMax = 4;
  float _fakeQuiltSpriteScaleMin = 0.75f;
  bool _scaleFakeQuilt = false;
  Ref<QuiltsController> _quiltsController;
  // Holds its empty initial value until SetQuiltDestination is called, so the setter belongs
  // before the flight.
  Vec3 _fakeQuiltDestination{};
};

/// A piece of a splitter.
class FakeProjectileSplitters : public FakeProjectile {
  ENGINE_TYPE(FakeProjectileSplitters, FakeProjectile)

 public:
  void SetCorrectSplittersSpriteChoice(int index) { ChooseSprite(_splittersSpriteChoices, index); }
  /// Nothing for an index out of range.
  Ref<Transform> GetSplitterParticle(int index) const;
  void SetProperAudioCue(int currentAudioCue);
  void PlayFakeSplitterObjectiveLaunch() { PlayAudioEvent(_fakeSplitterObjectiveLaunch); }
  void PlaySplitterImpactAudio() { PlayAudioEvent(_fakeSplitterImpactSound); }
  /// Hides the piece, and removes the copy once its trail has faded.
  void Land(float lingerSeconds);

 private:
  // Sprites, particles and sounds sit in three separate lists. Nothing in the class ties their
  // lengths together, so an index that fits one need not fit another.
  std::vector<Shared<Sprite>> _splittersSpriteChoices;
  std::vector<Ref<Transform>> _splittersParticleSystemsChoices;
  std::vector<std::string> _fakePieceSplitterSounds;
  std::string _fakeSplitterObjectiveLaunch;
  std::string _fakeSplitterImpactSound;
};

/// One of three troll balls, with a second, upper flight. The first of them counts for all.
class FakeProjectileTrollBall : public FakeProjectile {
  ENGINE_TYPE(FakeProjectileTrollBall, FakeProjectile)

 public:
  static inline Event<> OnTrollBallsCollected;

  void SendFakeTrollBall(Ref<TrollBallStructure> structure, float distanceToTarget,
                         float sendToHUDTime, int trollBallSent);

 protected:
  void HandleOnBezierAnimationFinished() override;

 private:
  Ref<BezierCurveAnimator> _extraFakeTrollBezierCurveAnimatorTop;
  Ref<SpriteRenderer> _extraFakeTrollSpriteRendererTop;
  float _extraFakeTrollRotation = -45;
  std::string _fakeTrollBallHitHud;
  // Starts at -1, so a copy that has not been sent cannot be taken for the first ball.
  int _trollBallSent = -1;
};

// A piece of a troll crystal, whose look is picked by index from its own sprite list and whose
// renderer can be faded on request.
class FakeProjectileTrollCrystal : public FakeProjectile {
  ENGINE_TYPE(FakeProjectileTrollCrystal, FakeProjectile)

 public:
  void SetCorrectTrollCrystalSpriteChoice(int index) {
    ChooseSprite(_trollCrystalSpriteChoices, index);
  }
  void FadeSpriteRenderer();

 private:
  std::vector<Shared<Sprite>> _trollCrystalSpriteChoices;
  float _spriteRendererFadeAmount = 0;
  float _spriteRendererFadeTime = 0.5f;
};

/// A wood carving, which counts its own goal down.
class FakeProjectileWoodCarvingTile : public FakeProjectile {
  ENGINE_TYPE(FakeProjectileWoodCarvingTile, FakeProjectile)

 public:
  // The goal is identified by this exact text, so a goal renamed in the level data has to be
  // renamed here too.
  static constexpr const char* WOOD_CARVING_OBSTACLE_GOAL = "obstacle_woodCarving_1";

  void SetWoodCarvingDestination(Vec3 point) { _fakeWoodCarvingDestination = point; }

 protected:
  void HandleOnBezierAnimationFinished() override;

 private:
  Ref<SceneObject> _woodCarvingTileHitHudEffect;
  Vec3 _fakeWoodCarvingDestination{};
};

}  // namespace quillmoor
