#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One of a journey's hearts: whole or broken, highlighted when it is the one at stake.
class OffMapEventLive : public Component {
  ENGINE_TYPE(OffMapEventLive, Component)

 public:
  void Init(Shared<Sprite> heart, bool burst, bool highlight, bool showRays);

  Ref<Image> heartImage;
  Ref<SceneObject> raysGameobject;
  Ref<Animator> animator;
};

/// The row of a journey's hearts.
class OffMapEventLivesContainer : public Component {
  ENGINE_TYPE(OffMapEventLivesContainer, Component)

 public:
  void Initialize(int maxLives, int currentLives, Shared<Sprite> offmapBrokenHeartImage,
                  Shared<Sprite> offmapHealtyHeartImage, bool highlightCurrent, bool showRays);
  /// Makes the hearts anew: the first `currentLives` whole, the others broken.
  void CreateLives(int currentLives);
  /// Shows the hearts again for that many lives, bursting when `burst`.
  void ResetWidget(int currentLives, bool burst);

  Ref<SceneObject> offmapLivePrefab;
  Shared<Sprite> offmapBrokenHeartImage, offmapHealtyHeartImage;
  int maxLives = 0;

 private:
  std::vector<Ref<OffMapEventLive>> _lives;
  bool _highlightCurrent = false;
  bool _showRays = false;
};

}  // namespace quillmoor

namespace quillmoor {

class EventInstanceMatch3OffMap;

/// The journey's hearts on its map, with the countdown to their refill while it runs.
class OffMapEventLivesWidget : public Component {
  ENGINE_TYPE(OffMapEventLivesWidget, Component)

 public:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateTimer();
  void StartTimer();
  void StopTimer();
  void ResetLivesContainer();

  Ref<OffMapEventLivesContainer> _livesContainer;
  Ref<TimerWidget> _timerWidget;
  Ref<Animator> _timerAnimator;

 private:
  Task<> LivesRefilledSequence();

  Shared<TimeService> _timeService;
  Shared<EventInstanceMatch3OffMap> _eventInstance;
};

}  // namespace quillmoor
