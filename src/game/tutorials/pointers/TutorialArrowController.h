#pragma once

#include "game/Game.h"

namespace quillmoor {

class ScrimSystem;

/// The arrow that points at a control lifted above the scrim. Its art points left.
class TutorialArrow : public Component {
  ENGINE_TYPE(TutorialArrow, Component)

 public:
  enum class Direction { Up, Right, Down, Left };

  /// Only stored: the controller places the arrow.
  void SetDirection(Direction direction) { _direction = direction; }
  Direction direction() const { return _direction; }

 private:
  Ref<Image> _image;
  Direction _direction = Direction::Left;
  Vec3 _arrowTargetPos{};
};

/// How a tutorial step wants its arrow: the way it points, and a nudge in canvas units.
struct TutorialArrowConfigurationData {
  ENGINE_STRUCT(TutorialArrowConfigurationData)

  TutorialArrow::Direction arrowDirection = TutorialArrow::Direction::Left;
  Vec3 arrowPositionOffset{};
};

/// Places arrows beside controls, over the scrim, and takes them all away again.
class TutorialArrowController : public Component {
  ENGINE_TYPE(TutorialArrowController, Component)

 public:
  /// Without `data` the arrow stands at the middle of the control's right edge, pointing at it.
  void AddTutorialArrow(Ref<RectTransform> arrowReceiver, Ref<ScrimSystem> scrimSystem,
                        const TutorialArrowConfigurationData* data = nullptr);
  void RemoveAllTutorialArrows(Ref<ScrimSystem> scrimSystem);

  Ref<ScrimSystem> scrimSystem() const { return _scrimSystem; }
  Ref<RectTransform> arrowReceiver() const { return _arrowReceiver; }
  const std::vector<Ref<TutorialArrow>>& arrowInstances() const { return _arrowInstances; }

 private:
  Ref<TutorialArrow> _arrowPrefab;
  Ref<ScrimSystem> _scrimSystem;
  Ref<RectTransform> _arrowReceiver;
  std::vector<Ref<TutorialArrow>> _arrowInstances;
};

}  // namespace quillmoor
