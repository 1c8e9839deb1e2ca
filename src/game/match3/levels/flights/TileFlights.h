#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The timing of one flight.
struct TweenMoveProperties {
  float moveSpeed = 10;
  float moveDelay = 0.1f;          ///< The length of the pop before an arc.
  float scaleUpOffsetPos = -0.5f;  ///< The height of the pop, or of the arc.
  float scaleSpeed = 1.25f;
  float scaleMultiplier = 1.3f;
  bool speedBased = true;
  float finalScaleMultiplier = 1;
  float finalScaleSpeed = 1.25f;
  bool useFinalScale = false;
};

/// Flies copies of tiles across the screen, while the real tile waits. Destinations are points in
/// the board's space. `KelvaneUtils` inherits these.
struct TileFlights {
  using TweenMoveProperties = quillmoor::TweenMoveProperties;
  /// Gets the copy.
  using FlightCallback = Action<Ref<SceneObject>>;

  // These make the copy, fly it and destroy it. For a tile that has no copy they call nothing, and
  // answer false.
  static bool CreateFakeTileAndMoveTo(Ref<AbstractTile> tile, Vec3 destination,
                                      const TweenMoveProperties& properties, FlightCallback onStart,
                                      FlightCallback onFinish);
  static bool CreateFakeTileAndMoveToArc(Ref<AbstractTile> tile, Vec3 destination,
                                         const TweenMoveProperties& properties,
                                         FlightCallback onStart, FlightCallback onFinish);
  static bool CreateFakeTileAndMoveToArc(Ref<SceneObject> source, Vec3 destination,
                                         const TweenMoveProperties& properties,
                                         FlightCallback onStart, FlightCallback onFinish);
  /// To where the camera of its own layer shows `target`.
  static bool CreateFakeTileAndMoveBetweenCameras(Ref<AbstractTile> tile, Ref<Transform> target,
                                                  const TweenMoveProperties& properties,
                                                  FlightCallback onStart, FlightCallback onFinish);
  /// To where the main camera shows `destination`.
  static bool CreateFakeTileAndMoveBetweenCameras(Ref<AbstractTile> tile, Vec3 destination,
                                                  const TweenMoveProperties& properties,
                                                  FlightCallback onStart, FlightCallback onFinish);
  /// Leaves the copy to `onFinish`.
  static void CreateFakeBoardPieceAndMoveTo(Ref<Match3BoardPiece> piece, Shared<Sprite> sprite,
                                            Ref<SceneObject> prefab, Vec3 destination,
                                            const TweenMoveProperties& properties,
                                            FlightCallback onStart, FlightCallback onFinish);

  // With `configure` the copy stands where its source does, under the level's effects.
  static Ref<SceneObject> CreateFakeTileAndInit(Ref<AbstractTile> tile, bool configure = true);
  static Ref<SceneObject> CreateFakeGameObjectAndInit(Ref<SceneObject> source,
                                                      bool configure = true);
  static Ref<SceneObject> CreateFakeBoardPieceAndInit(Ref<Match3BoardPiece> piece,
                                                      Shared<Sprite> sprite,
                                                      Ref<SceneObject> prefab,
                                                      bool configure = true);

  // Without a copy these call `onFinish` at once.
  /// A pop, then a curved path.
  static void MoveTileTo(Ref<SceneObject> fake, Vec3 destination,
                         const TweenMoveProperties& properties, FlightCallback onStart,
                         FlightCallback onFinish, bool destroyOnFinish);
  /// A hop, then an arc, in the HUD's space.
  static void MoveTileToArc(Ref<SceneObject> fake, Vec3 destination,
                            const TweenMoveProperties& properties, FlightCallback onStart,
                            FlightCallback onFinish, bool destroyOnFinish, bool isShadow = false,
                            Ref<AbstractTile> tile = nullptr);
  /// Along the curve that the copy itself carries.
  static void MoveSCurve(Ref<SceneObject> fake, Vec3 destination,
                         const TweenMoveProperties& properties, FlightCallback onStart,
                         FlightCallback onFinish);

  static tween::Tween DOMoveArc(Ref<Transform> target, Vec3 start, Vec3 end, float xOffset,
                                float arcHeight, float duration);
  static tween::Tween DOMoveNoise(Ref<Transform> target, Vec3 start, Vec3 end, float duration,
                                  float offsetScale, float scrollScale);

  /// The point of the other space that is at the same place on the screen.
  static Vec3 GamePointToUIPoint(Vec3 point);
  static Vec3 UIPointToGamePoint(Vec3 point);
};

}  // namespace quillmoor
