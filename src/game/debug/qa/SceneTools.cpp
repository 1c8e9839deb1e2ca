// Small tools that testers place in test scenes.
#include "game/debug/qa/SceneTools.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/system/Random.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/match3/effects/particles/ParticleSystemManager.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "platform/device/Device.h"

namespace quillmoor {

namespace {

/// The tools stay only while the debug tools are on; the answer is whether it stays.
bool KeepWithDebugTools(Component& tool) {
  if (platform::Device::DebugToolsEnabled()) return true;
  // The caller's Awake goes on running after this, so one with more to do must check the answer
  // and stop.
  Destroy(Ref<Component>(&tool));
  return false;
}

// Counts the whole tree below the parent but not the parent itself: two children, one of them with
// three of its own, give 5.
int CountDescendants(Ref<Transform> parent) {
  int count = 0;
  for (const Ref<Transform>& child : parent->Children()) count += 1 + CountDescendants(child);
  return count;
}

Vec3 RandomInsideUnitSphere() {
  auto& random = Random::Cosmetic();
  // Draws points in the cube around the sphere until one falls inside. About 52 in 100 do, so two
  // tries are usually enough. Pulling outside points inward instead would crowd some directions.
  for (;;) {
    const Vec3 point(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

void CheckActorLoadersEmpty::Awake() { KeepWithDebugTools(*this); }

void CheckActorLoadersEmpty::OnEnable() {
  loaders = FindComponents<ActorLoader>();
  // Starts from zero so that enabling again counts afresh instead of adding to the last total.
  loadedChildren = 0;
  for (const Ref<ActorLoader>& loader : loaders)
    loadedChildren += CountDescendants(loader->transform);
  idleControllers = FindComponents<AbstractIdleActorController>();
}

void ProfileHelper::Awake() { KeepWithDebugTools(*this); }

Vec3 ParticleSystemManagerDemo::PlayPosition(Ref<Camera> camera) {
  // Without a camera the centre is the world's origin. With one at (0, 1, 0) looking along +z, the
  // centre is (0, 1, 6) and the scatter is added to that.
  const Vec3 ahead =
      camera ? camera->transform->Position() + camera->transform->Forward() * 6.f : Vec3{};
  return ahead + RandomInsideUnitSphere();
}

void ParticleSystemManagerDemo::Awake() {
  // A tool that is being removed must not go on to cache its particles.
  if (!KeepWithDebugTools(*this)) return;
  if (_particles) ParticleSystemManager::Instance()->CacheParticleSystem(_particles);
}

// Each enabling adds one more listener, so a press after the second plays twice.
void ParticleSystemManagerDemo::OnEnable() {
  if (_button) _button->onClick.Add(this, &ParticleSystemManagerDemo::Play);
}

void ParticleSystemManagerDemo::Play() {
  if (!_particles) return;
  ParticleSystemManager::Instance()->Play(_particles, PlayPosition(Camera::Main()), false);
}

void TestScreenFish::Awake() { KeepWithDebugTools(*this); }

void TestScreenFish::OnEnable() {
  // Only the start is frozen here; p1 and p2 are read each frame, so moving them bends the flight
  // under way. The timer is not reset, so enabling again carries on from where it stood.
  if (p0) _start = p0->Position();
}

void TestScreenFish::Update() {
  if (!cube || !p1 || !p2) return;
  // Speed is in flights per second: at 0.5 the flight takes two seconds. Halfway, at t = 0.5, the
  // three points weigh 0.25, 0.5 and 0.25.
  if (timer <= 1) {
    timer += Time::DeltaTime() * speed;
    const float t = timer;
    const float u = 1 - t;
    cube->SetPosition(u * u * _start + 2 * u * t * p1->Position() + t * t * p2->Position());
  } else {
    // The last step can carry the timer a little past 1, so the cube is then put exactly on the
    // end point, and it follows p2 from there.
    cube->SetPosition(p2->Position());
  }
}

// Goes from world to screen through one camera and back to world through the other. If either
// camera is missing, the point comes back unchanged.
Vec3 TestScreenFish::OrtographicToScreen(Vec3 position) const {
  if (!orthographicCamera || !perspectiveCamera) return position;
  return perspectiveCamera->ScreenToWorldPoint(orthographicCamera->WorldToScreenPoint(position));
}

void DisplayVersion::Awake() { KeepWithDebugTools(*this); }

/// Logs its canvas's size in pixels every frame.
class PrintPixelWidthAndHeight : public Component {
  ENGINE_TYPE(PrintPixelWidthAndHeight, Component)

 protected:
  void Awake() override { KeepWithDebugTools(*this); }
  void Start() override {
    _canvas = GetComponentInParent<Canvas>();
    // Looked up once at the start; outside a canvas it stays null and Update logs nothing.
    _rect = _canvas ? _canvas->sceneObject->GetComponent<RectTransform>() : nullptr;
  }
  void Update() override {
    if (!_rect) return;
    const Vec2 size = _rect->Size();
    Log::Info("Name : {}\nWidth : {}\nHeight : {}\n", sceneObject->Name(), size.x, size.y);
  }

 private:
  Ref<Canvas> _canvas;
  Ref<RectTransform> _rect;
};

/// Keys 1, 2 and 3 load a cinematic test scene, a map and the home scene behind the loading screen.
class TestLoading : public Component {
  ENGINE_TYPE(TestLoading, Component)

 protected:
  void Awake() override { KeepWithDebugTools(*this); }
  void Update() override {
    // Each pair ties a key to a scene name, and the loop checks them all each frame, so another
    // scene needs only another pair.
    const std::pair<char, const char*> keys[] = {
        {'1', "Cinematic Test"}, {'2', "Map_Sarrowen"}, {'3', "Home"}};
    for (const auto& [key, scene] : keys) {
      if (Input::WasKeyPressed(KeyOf(key)))
        LoadingScreen::PushLoadingScreen()->LoadScene(scene, true);
    }
  }
};

/// Draws its camera's view volume in `color` while the debug tools are on: a box for an
/// orthographic camera, else the frustum.
class CameraFrustumGizmo : public Component {
  ENGINE_TYPE(CameraFrustumGizmo, Component)

 public:
  Color color = Color::White();

 protected:
  void Awake() override {
    if (!platform::Device::DebugToolsEnabled()) Destroy(Ref<Component>(this));
  }
  void LateUpdate() override {
    const auto camera = sceneObject->GetComponent<Camera>();
    if (!camera) return;
    const float aspect = camera->Aspect();
    // Half the width and height of the view at a distance. An orthographic camera ignores the
    // distance, which makes the box. With a 60 degree field of view and an aspect of 2, a distance
    // of 10 gives about 11.55 by 5.77.
    const auto halfAt = [&](float distance) {
      if (camera->orthographic)
        return Vec2(camera->orthographicSize * aspect, camera->orthographicSize);
      const float half = distance * std::tan(glm::radians(camera->fieldOfView / 2));
      return Vec2(half * aspect, half);
    };
    // Corners 0 to 3 are the near end and 4 to 7 the far end, both in the order of the signs
    // below, so corner i lies opposite corner i + 4. The path at the end depends on this
    // numbering.
    std::vector<Vec3> corners;
    for (const float distance : {camera->nearClipPlane, camera->farClipPlane}) {
      const Vec2 half = halfAt(distance);
      for (const Vec2 sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        corners.push_back(transform->TransformPoint(Vec3(sign * half, distance)));
      }
    }
    // The line object is made on the first frame that finds a camera and kept; later frames only
    // renew its colour and points.
    if (!_lines) {
      const auto object = SceneObject::Create("Frustum");
      object->transform->SetParent(transform, false);
      _lines = object->AddComponent<LineRenderer>();
      _lines->widthMultiplier = 0.03f;
    }
    // Sixteen points give fifteen segments for the twelve edges. Sides 1-5, 2-6 and 3-7 are drawn
    // twice, since one unbroken line cannot cover a box without retracing three edges.
    _lines->startColor = _lines->endColor = color;
    // Both ends and the four edges between them, as one path.
    _lines->positions = {corners[0], corners[1], corners[2], corners[3], corners[0], corners[4],
                         corners[5], corners[1], corners[5], corners[6], corners[2], corners[6],
                         corners[7], corners[3], corners[7], corners[4]};
  }

 private:
  Ref<LineRenderer> _lines;
};

/// Kept for the scenes that carry them; they do nothing.
class QuestInspector : public Component {
  ENGINE_TYPE(QuestInspector, Component)
};
class CaptureScreenshot : public Component {
  ENGINE_TYPE(CaptureScreenshot, Component)
};

ENGINE_DESCRIBE(PrintPixelWidthAndHeight) {}
ENGINE_DESCRIBE(TestLoading) {}
ENGINE_DESCRIBE(CameraFrustumGizmo) { ENGINE_FIELDS(color); }
ENGINE_DESCRIBE(QuestInspector) {}
ENGINE_DESCRIBE(CaptureScreenshot) {}
// The findings are left out of the description; OnEnable fills them from the scene.
ENGINE_DESCRIBE(CheckActorLoadersEmpty) {}
ENGINE_DESCRIBE(ProfileHelper) {}
ENGINE_DESCRIBE(ParticleSystemManagerDemo) {
  ENGINE_FIELDS(_particles, _button);
  ENGINE_METHODS(Play);
}
ENGINE_DESCRIBE(TestScreenFish) {
  ENGINE_FIELDS(p0, p1, p2, cube, orthographicCamera, perspectiveCamera, timer, speed, maxDistance);
}
ENGINE_DESCRIBE(DisplayVersion) { ENGINE_FIELDS(_displayText); }

}  // namespace quillmoor
