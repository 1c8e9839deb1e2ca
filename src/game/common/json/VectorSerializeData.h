#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A 2D vector as stored documents hold it: `{"x": 1, "y": 2}`.
struct Vector2SerializeData {
  ENGINE_STRUCT(Vector2SerializeData)

  Vector2SerializeData(float x = 0, float y = 0) : x(x), y(y) {}
  Vector2SerializeData(Vec2 vector) : x(vector.x), y(vector.y) {}

  Vec2 ToVector2() const { return {x, y}; }

  float x, y;
};

/// A 3D vector as stored documents hold it.
struct Vector3SerializeData {
  ENGINE_STRUCT(Vector3SerializeData)

  Vector3SerializeData(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}
  Vector3SerializeData(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

  Vec3 ToVector3() const { return {x, y, z}; }

  float x, y, z;
};

}  // namespace quillmoor
