#pragma once

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

struct ScreenResolutionHelper {
  static constexpr float THIN_ASPECT_RATIO = 2;
  static bool IsThinResolution();
};

enum class ScreenOrientation { Portrait, LandscapeLeft };

/// Reports each change of the screen's size.
class OrientationListener : public PersistentSingleton<OrientationListener> {
  ENGINE_TYPE(OrientationListener, PersistentSingleton<OrientationListener>)

 public:
  static inline Event<ScreenOrientation> OnOrientationChanged;
  static ScreenOrientation GetCurrentOrientation();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Vec2 _screenSize{};
};

/// Moves an element on very wide screens, and shrinks a column that holds many badges.
class UIPositionModifier : public Component {
  ENGINE_TYPE(UIPositionModifier, Component)

 public:
  enum class DeviceType { UNIVERSAL, IPHONE_X };

  DeviceType type = DeviceType::UNIVERSAL;
  Vec3 positionOffset{};
  bool scaleBadges = false;
  Vec3 badgeScaleSize{0.8f};
  float badgeScaleSpacing = 15;
  int maxBadgesOnView = 2;

 protected:
  void Awake() override { Update(); }
  void Update() override;

 private:
  bool _hasAppliedOffset = false;
  int _lastBadgeCount = 0;
};

}  // namespace quillmoor
