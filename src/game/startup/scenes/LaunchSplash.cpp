/*
 * Shows a queue of splash pictures while the next scene loads behind them. The front of `textures`
 * is on screen, and a size of 1 marks the last picture. Control passes between clips and code: the
 * end of the "in" clip starts Idle, which waits and triggers "out", and the end of that clip drops
 * the picture and triggers "in" for the next.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "game/Game.h"

namespace quillmoor {

/// The older splash: an animator plays each picture in and out, and its clips call back.
class LaunchSplash : public Component {
  ENGINE_TYPE(LaunchSplash, Component)

 public:
  void AnimationInEnded() { StartRoutine(Idle()); }
  void AnimationOutEnded();
  const std::string& LevelToLoad() const { return nextSceneName; }

 protected:
  // The object must outlive the scene change, since the last picture plays out after the next
  // scene may activate; AnimationOutEnded then destroys it.
  void Awake() override { sceneObject->KeepAcrossScenes(); }
  void Start() override;

 private:
  static constexpr float kLastIdleTime = 0.2f;
  static constexpr float kHeldLoadProgress = 0.9f;

  Routine Idle();
  Routine AnimationOutStart();

  std::vector<Shared<Sprite>> textures;
  Ref<Image> splashImage;
  float idleTime = 1;
  bool tapToSkip = false;
  std::string nextSceneName;
  SceneLoad _nextScene;
};

ENGINE_DESCRIBE(LaunchSplash) {
  type.FullName("UI.LaunchSplash").Requires<Animator>();
  ENGINE_FIELDS(textures, splashImage, idleTime, tapToSkip, nextSceneName);
  ENGINE_METHODS(AnimationInEnded, AnimationOutEnded);
}

void LaunchSplash::Start() {
  _nextScene = Scenes::Load(LevelToLoad());
  // Holds the loaded scene back until AnimationOutStart reaches the last picture.
  _nextScene.SetAllowActivation(false);
  splashImage->SetSprite(textures.at(0));
}

Routine LaunchSplash::Idle() {
  // With three pictures and an idleTime of 1, the waits are 1, 1 and 0.2 seconds.
  const float until = Time::Now() + (textures.size() == 1 ? kLastIdleTime : idleTime);
  co_await Until(
      [=, this] { return Time::Now() >= until || (tapToSkip && Input::WasPointerPressed()); });
  co_await AnimationOutStart();
}

Routine LaunchSplash::AnimationOutStart() {
  if (textures.size() == 1) {
    // The last picture starts to leave only when the load has come far enough, checked every 0.05
    // seconds.
    _nextScene.SetAllowActivation(true);
    while (_nextScene.Progress() < kHeldLoadProgress) co_await Seconds(0.05);
  }
  GetComponent<Animator>()->SetTrigger("out");
}

void LaunchSplash::AnimationOutEnded() {
  if (textures.size() <= 1) return Destroy(sceneObject);
  textures.erase(textures.begin());
  splashImage->SetSprite(textures.front());
  GetComponent<Animator>()->SetTrigger("in");
}

}  // namespace quillmoor
