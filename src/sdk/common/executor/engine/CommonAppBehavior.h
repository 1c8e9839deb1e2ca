#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace sdk {

/// The application's events, as the SDKs see them. There is no quit event: save on pause.
class ICommonAppBehavior {
 public:
  virtual ~ICommonAppBehavior() = default;
  virtual bool IsPaused() const = 0;

  engine::Event<> OnUpdate;
  engine::Event<> OnLateUpdate;
  engine::Event<> OnFixedUpdate;
  engine::Event<> OnPause;
  engine::Event<> OnResume;
  engine::Event<const std::string&> OnNativeMessage;
};

/// Paused and resumed by hand; it has no frames of its own.
class CommonAppBehavior : public ICommonAppBehavior {
 public:
  bool IsPaused() const override { return _paused; }
  void Pause();
  void Resume();

 private:
  bool _paused = false;
};

/// Driven by the engine, through a component on the SDK's scene object.
class EngineCommonAppBehavior final : public engine::Object, public CommonAppBehavior {
 public:
  explicit EngineCommonAppBehavior(engine::Ref<engine::SceneObject> sceneObject);
};

/// Passes the engine's callbacks on to an app behaviour.
class EngineThreadComponent final : public engine::Component {
  ENGINE_TYPE(EngineThreadComponent, engine::Component)

 public:
  void ReceiveNativeMessage(std::string message);

  engine::Ref<EngineCommonAppBehavior> Me;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace sdk
