#include "engine/audio/SoundDevice.h"

#include <SDL.h>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoundDevice> SoundDevice::Open(VoiceMixer& mixer) {
  SDL_AudioSpec format{};
  format.freq = kSampleRate;
  format.format = AUDIO_S16SYS;
  format.channels = 2;
  format.samples = 512;
  format.userdata = &mixer;
  format.callback = [](void* source, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(source)->Mix(
        {reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 2});
  };

  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const SDL_AudioDeviceID id = hasDriver ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (id == 0) {
    Log::Warning("Playing without sound: {}", SDL_GetError());
    return nullptr;
  }
  SDL_PauseAudioDevice(id, 0);
  return std::make_unique<SoundDevice>(id);
}

SoundDevice::~SoundDevice() { SDL_CloseAudioDevice(_id); }

void SoundDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(_id, paused); }

}  // namespace engine
