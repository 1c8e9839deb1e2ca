#pragma once

#include "game/Game.h"

namespace quillmoor {

class PerformanceControllerData;

/// Switches for optimisations, all on unless its data says otherwise.
class PerformanceController : public Component {
  ENGINE_TYPE(PerformanceController, Component)

 public:
  /// Takes the switches of the data, once start-up has ended. The gravity rate stays as it is.
  void InitComponent();

  static inline bool singletonFindObjectsOptimized = true;
  static inline bool portalGetComponentOptimized = true;
  static inline bool isBlockedCheckOptimized = true;
  static inline bool storefrontCanvasesOptimized = true;
  static inline bool localizationOptimized = true;
  static inline bool diagonalFallOptimized = true;
  /// Seconds in which gravity looks once at every resting tile.
  static inline float gravityUpdateRate = 0.1f;

 private:
  Shared<PerformanceControllerData> _data;
};

}  // namespace quillmoor
