#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

/// A sparkle under every finger, also while input is locked.
class TouchVfxController : public Component {
  ENGINE_TYPE(TouchVfxController, Component)

 protected:
  void Awake() override {
    touchInputFxAssetRef.Load<SceneObject>().Then(this, [this](Ref<SceneObject> effect) {
      _effect = effect;
      if (!effect) return;
      const auto touches = BraskInputManager::Instance();
      touches->FingerDownUnblocked.Add(this, &TouchVfxController::OnFingerDown);
      touches->FingerMoveUnblocked.Add(this, &TouchVfxController::OnFingerMove);
      touches->FingerUpUnblocked.Add(this, &TouchVfxController::OnFingerUp);
    });
  }

  void OnDestroy() override { touchInputFxAssetRef.Release(); }

 private:
  void OnFingerDown(const InputFingerEventArgs& args) {
    OnFingerUp(args);
    const auto free =
        std::ranges::find(_pool, false, [](auto effect) { return effect->ActiveSelf(); });
    const Ref<SceneObject> effect =
        free != _pool.end() ? *free : _pool.emplace_back(Instantiate(_effect, canvas->transform));
    _activeSet[args.fingerEvent.Finger->Index] = effect;
    OnFingerMove(args);
    effect->SetActive(true);
  }

  void OnFingerMove(const InputFingerEventArgs& args) {
    if (const auto effect = _activeSet.GetOr(args.fingerEvent.Finger->Index)) {
      RectOf(effect)->SetAnchoredPosition(args.fingerEvent.Position / canvas->ScaleFactor());
    }
  }

  void OnFingerUp(const InputFingerEventArgs& args) {
    const auto effect = _activeSet.GetOr(args.fingerEvent.Finger->Index);
    if (!_activeSet.erase(args.fingerEvent.Finger->Index)) return;
    const auto particles = effect->GetComponentInChildren<ParticleSystem>();
    CallAfter(effect, RealSeconds(particles ? particles->duration : 0),
              [effect] { effect->SetActive(false); });
  }

  Ref<Canvas> canvas;
  AssetReference touchInputFxAssetRef;
  Ref<SceneObject> _effect;
  std::vector<Ref<SceneObject>> _pool;
  OrderedMap<int, Ref<SceneObject>> _activeSet;
};

ENGINE_DESCRIBE(TouchVfxController) { ENGINE_FIELDS(canvas, touchInputFxAssetRef); }

}  // namespace quillmoor
