#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Finds the level's camera for a layer, carries points from one camera to another, and blends one
/// camera into another. `KelvaneUtils` inherits these.
struct CameraHelpers {
  static inline Event<> OnFinishedBlending;
  static inline float smoothTime = 2;  ///< The seconds that a blend takes.

  /// With `enable`, a camera that had to be searched for is also switched on.
  static Ref<Camera> GetCameraLayer(int layer, bool enable = false);
  /// Where `to` shows what `from` shows at `point`.
  static Vec3 SameViewportPoint(Vec3 point, const Camera& from, const Camera& to);
  /// Moves an object to another layer without moving it on the screen.
  static void ChangeLayerInSameViewportPosition(Ref<SceneObject> object, int newLayer, float z);
  static void ChangeLayerToChildren(Ref<Transform> root, int layer);
  static Vec3 OrtographicToPerspective(Vec3 position);
  static Vec3 PerspectiveToOrtographic(Vec3 position);

  static void CopyCameraProperties(const Camera& from, Camera& to);
  /// Keeps a hidden copy of the first camera it is given.
  static void CreateBackupIfNotExists(Ref<Camera> camera);
  static Ref<Camera> GetBackup();

  static void InitBlending(Ref<Camera> camera);
  /// One frame of the blend; true on the frame that completes it.
  static bool BlendCameraProperties(Ref<Camera> blended, Ref<Camera> target);
  static void ResetBlend();
  static bool IsCloseEnough();
};

}  // namespace quillmoor
