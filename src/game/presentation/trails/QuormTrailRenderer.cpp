/*
 * Records the object's world positions in a ring buffer and rebuilds a ribbon mesh from the recent
 * ones each LateUpdate. The slot at the current index follows the object, and moving far enough
 * advances the index and so freezes the point behind it. Drawing walks back from that slot, newest
 * first, dropping expired and empty slots. Once the ring is full, new points overwrite the oldest.
 */
#include "game/presentation/trails/QuormTrailRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/presentation/trails/QuormTrailMeshHelper.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuormTrailRenderer) {
  ENGINE_FIELDS(_meshRenderer, _time, _startWidth, _endWidth, _colorGradient, _minVertexDistance,
                _stretchUVs, _orientToMainCamera);
}

void QuormTrailRenderer::Awake() {
  if (const Ref<Camera> camera = Camera::Main(); camera && _orientToMainCamera) {
    _mainCameraTransform = camera->transform;
  }
  if (!_meshRenderer) _meshRenderer = GetOrAddComponent<MeshRenderer>();
  _meshRenderer->mesh = mesh = MakeShared<Mesh>();
  _lastPoint = transform->Position();
  IncrementPointIndex();
}

void QuormTrailRenderer::LateUpdate() {
  const Vec3 position = transform->Position();
  if (Distance(_lastPoint, position) >= _minVertexDistance) {
    _lastPoint = position;
    IncrementPointIndex();
  }
  // Rewritten every frame, even without a new slot, so the ribbon's head stays on the object and
  // does not age while it rests.
  _points[_pointsIndex] = {position, Time::Now()};
  RegenMesh();
}

void QuormTrailRenderer::Clear() {
  // Default points carry a negative time, which ValidPoint rejects. The history is emptied even
  // before Awake has made the mesh.
  _points.fill({});
  if (!mesh) return;
  mesh->Clear();
  _meshRenderer->SetEnabled(false);
}

void QuormTrailRenderer::SetColor(Color color) {
  if (_colorGradient.keys.empty()) _colorGradient.keys.emplace_back();
  for (GradientKey& key : _colorGradient.keys) key.color = color.WithAlpha(key.color.a);
}

void QuormTrailRenderer::IncrementPointIndex(int amount) {
  // The remainder of a negative number is negative in C++, so it is lifted before the second
  // modulo: from 0, a step of -1 gives -1, then 127.
  _pointsIndex = ((_pointsIndex + amount) % MAX_HISTORY + MAX_HISTORY) % MAX_HISTORY;
}

void QuormTrailRenderer::RegenMesh() {
  const float now = Time::Now();
  const Mat4 toLocal = transform->WorldToLocal();
  size_t count = 0;
  for (int age = 0; age < MAX_HISTORY; ++age) {
    // Age 0 is the head. Adding the size keeps the index positive: at index 2, age 3 reads slot
    // 127.
    const PointData& point = _points[(_pointsIndex - age + MAX_HISTORY) % MAX_HISTORY];
    // Survivors are packed at the front of the array to form one unbroken span. With a lifetime of
    // 1.5, at time 10 a point from 8.5 stays and one from 8.4 goes.
    if (point.ValidPoint(now, _time)) _validPoints[count++] = toLocal * Vec4(point.position, 1);
  }
  // Without a main camera transform, the ribbon is oriented by this object's own forward
  // direction.
  const Ref<Transform> viewer = _mainCameraTransform ? _mainCameraTransform : transform;
  QuormTrailMeshHelper::GenerateLine(std::span(_validPoints).first(count), *mesh,
                                     transform->InverseTransformDirection(-viewer->Forward()),
                                     _startWidth, _endWidth, _colorGradient, _stretchUVs);
  // A single point makes no strip, so a resting object shows no ribbon once its older points
  // expire.
  _meshRenderer->SetEnabled(count > 1);
}

}  // namespace quillmoor
