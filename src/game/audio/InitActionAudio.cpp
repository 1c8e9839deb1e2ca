#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Initialises the audio manager.
class InitActionAudio : public InitAction {
  ENGINE_TYPE(InitActionAudio, InitAction)

 public:
  InitActionAudio() : InitAction({"InitActionAssetLoader"}) {}

  Routine Perform() override;

 private:
  static constexpr float kTimeout = 5;
};

ENGINE_DESCRIBE(InitActionAudio) { type.FullName("Pelvar.Quillmoor.Init.InitActionAudio"); }

Routine InitActionAudio::Perform() {
  co_await WaitAtMost(kTimeout, "the audio manager", [] { return bool(AudioManager::Instance()); });
  if (const auto audio = AudioManager::Instance()) audio->Init();
  OnComplete();
}

}  // namespace quillmoor
