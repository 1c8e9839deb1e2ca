#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Log.h"
#include "engine/system/Library.h"

namespace engine {
namespace {

constexpr const char* kDisplayLibrary = "libSDL2-2.0.so.0";

/// The calls of the display library that play sound, opened with the first device rather than at
/// the program's start, as the window's are.
// clang-format off
#define ENGINE_SOUND_CALLS(X) \
  X(InitSubSystem) X(QuitSubSystem) X(GetError) X(OpenAudioDevice) X(PauseAudioDevice) \
  X(CloseAudioDevice)
// clang-format on

ENGINE_DISPLAY_LIBRARY_CALLS(SoundCalls, ENGINE_SOUND_CALLS);

const SoundCalls* OpenSound() {
  return Library::Open<SoundCalls>(kDisplayLibrary, &SoundCalls::Find);
}

const SoundCalls& Sdl() { return *OpenSound(); }

using SoundLibraryHandler = void (*)(const char* file, int line, const char* function, int error,
                                     const char* format, ...);
const char* (*soundLibraryErrorText)(int error) = nullptr;

void LogSoundLibraryMessage(const char* file, int line, const char* function, int error,
                            const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const char* reason = error != 0 && soundLibraryErrorText ? soundLibraryErrorText(error) : nullptr;
  Log::Info("Sound library, {}:{} ({}): {}{}{}", file ? file : "?", line, function ? function : "?",
            text, reason ? ": " : "", reason ? reason : "");
}

// The system's sound library, where there is one, prints its complaints on the terminal: a page
// of them on a machine without a sound card. They go to the log as information instead, and what
// they mean for the player is the warning that `Open` gives. The driver loads the same library
// later and finds the handler in place; it is never unloaded, so the handler stays valid.
void RouteLibraryMessages() {
  [[maybe_unused]] static const bool routed = [] {
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (library == nullptr) return false;
    const auto setHandler =
        reinterpret_cast<int (*)(SoundLibraryHandler)>(dlsym(library, "snd_lib_error_set_handler"));
    soundLibraryErrorText = reinterpret_cast<const char* (*)(int)>(dlsym(library, "snd_strerror"));
    return setHandler != nullptr && setHandler(&LogSoundLibraryMessage) == 0;
  }();
}

}  // namespace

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

  if (!OpenSound()) {
    Log::Warning("Playing without sound: {} cannot be opened", kDisplayLibrary);
    return nullptr;
  }
  RouteLibraryMessages();
  const bool hasDriver = Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
  const SDL_AudioDeviceID id =
      hasDriver ? Sdl().OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (id == 0) {
    Log::Warning("Playing without sound: {}", Sdl().GetError());
    if (hasDriver) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Sdl().PauseAudioDevice(id, 0);
  return std::make_unique<SoundDevice>(id);
}

// The driver goes with the device, so that the next device opened picks its driver afresh.
SoundDevice::~SoundDevice() {
  Sdl().CloseAudioDevice(_id);
  Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool paused) { Sdl().PauseAudioDevice(_id, paused); }

}  // namespace engine
