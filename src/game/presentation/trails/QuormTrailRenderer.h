#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// Draws a tapering ribbon through the places where its object has lately been.
class QuormTrailRenderer final : public Component {
  ENGINE_TYPE(QuormTrailRenderer, Component)

 public:
  static constexpr int MAX_HISTORY = 128;

  Shared<Mesh> mesh;

  /// How long a point lives, in seconds.
  float time() const { return _time; }
  void Clear();
  /// Recolours the gradient and keeps its opacity.
  void SetColor(Color color);
  void IncrementPointIndex(int amount = 1);
  void RegenMesh();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct PointData {
    Vec3 position{};
    float time = -1;  ///< Negative for an empty slot.

    bool ValidPoint(float now, float duration) const { return time >= 0 && time >= now - duration; }
  };

  Ref<MeshRenderer> _meshRenderer;
  float _time = 1.5f;
  float _startWidth = 1;
  float _endWidth = 0.5f;
  Gradient _colorGradient;
  float _minVertexDistance = 0.1f;
  bool _stretchUVs = false;
  bool _orientToMainCamera = true;

  Ref<Transform> _mainCameraTransform;
  std::array<PointData, MAX_HISTORY> _points;
  std::array<Vec3, MAX_HISTORY> _validPoints{};
  int _pointsIndex = 0;
  Vec3 _lastPoint{};
};

}  // namespace quillmoor
