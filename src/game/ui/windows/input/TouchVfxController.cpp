/*
 * Shows a pooled effect at each finger from its press to its release. Loading the template comes
 * first; only then are the touch manager's events followed. A press takes an inactive effect or
 * makes one, a move places it, and a release forgets the finger at once but leaves the effect
 * active until its particles have played.
 */
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

/// A sparkle under every finger, also while input is locked. The canvas's scale is taken once, as
/// the controller wakes.
class TouchVfxController : public Component {
  ENGINE_TYPE(TouchVfxController, Component)

 public:
  // With a canvas scale factor of 2, the screen point (300, 200) becomes (150, 100).
  Vec2 GetCanvasPointFromScreenPoint(Vec2 point) const { return point * invCanvasScaleFactor; }

 protected:
  void Awake() override {
    invCanvasScaleFactor = 1 / canvas->ScaleFactor();
    activeSet.clear();
    touchInputFxAssetRef.Load<SceneObject>().Then(this, [this](Ref<SceneObject> effect) {
      touchInputFxPrefab = effect;
      // Without a template nothing is subscribed, so the handlers can count on having one.
      if (!effect) return;
      const auto touches = BraskInputManager::Instance();
      touches->FingerDownUnblocked.Add(this, &TouchVfxController::OnFingerDown);
      touches->FingerMoveUnblocked.Add(this, &TouchVfxController::OnFingerMove);
      touches->FingerUpUnblocked.Add(this, &TouchVfxController::OnFingerUp);
    });
  }

  void OnDestroy() override {
    // An effect may already have gone with the canvas it hangs under, hence the test.
    for (const auto& effect : std::exchange(objectPool, {})) {
      if (effect) Destroy(effect);
    }
    touchInputFxAssetRef.Release();
    if (!BraskInputManager::IsInstanceValid()) return;
    const auto touches = BraskInputManager::Instance();
    touches->FingerDownUnblocked.Remove(this, &TouchVfxController::OnFingerDown);
    touches->FingerMoveUnblocked.Remove(this, &TouchVfxController::OnFingerMove);
    touches->FingerUpUnblocked.Remove(this, &TouchVfxController::OnFingerUp);
  }

 private:
  void OnFingerDown(const InputFingerEventArgs& args) {
    // If a finger's release was missed, its old effect is let go first; otherwise the new entry
    // would replace it and leave it active for good.
    OnFingerUp(args);
    const auto free =
        std::ranges::find(objectPool, false, [](auto effect) { return effect->ActiveSelf(); });
    const Ref<SceneObject> effect =
        free != objectPool.end()
            ? *free
            : objectPool.emplace_back(Instantiate(touchInputFxPrefab, canvas->transform));
    effect->transform->SetParent(canvas->transform, false);
    effect->transform->SetLocalScale(Vec3(1));
    effect->transform->SetLocalPosition(Vec3(0));
    activeSet[args.fingerEvent.Finger->Index] = effect;
    // The finger must be in the set by now, because the move looks its effect up there. Activating
    // comes last, so that the effect appears in place.
    OnFingerMove(args);
    effect->SetActive(true);
  }

  void OnFingerMove(const InputFingerEventArgs& args) {
    if (const auto effect = activeSet.GetOr(args.fingerEvent.Finger->Index)) {
      RectOf(effect)->SetAnchoredPosition(GetCanvasPointFromScreenPoint(args.fingerEvent.Position));
    }
  }

  void OnFingerUp(const InputFingerEventArgs& args) {
    const auto effect = activeSet.GetOr(args.fingerEvent.Finger->Index);
    // A release with no effect for its finger ends here, which makes a repeated one harmless.
    if (!activeSet.erase(args.fingerEvent.Finger->Index)) return;
    // Without a particle system the wait is zero seconds.
    const auto particles = effect->GetComponentInChildren<ParticleSystem>();
    CallAfter(effect, RealSeconds(particles ? particles->duration : 0),
              [effect] { effect->SetActive(false); });
  }

  Ref<Canvas> canvas;
  AssetReference touchInputFxAssetRef;
  Ref<SceneObject> touchInputFxPrefab;
  std::vector<Ref<SceneObject>> objectPool;  ///< Made from the template, free while inactive.
  float invCanvasScaleFactor = 1;
  OrderedMap<int, Ref<SceneObject>> activeSet;  ///< By finger.
};

ENGINE_DESCRIBE(TouchVfxController) { ENGINE_FIELDS(canvas, touchInputFxAssetRef); }

}  // namespace quillmoor
