/*
 * Passes two music requests from the home window on to the AudioManager: Awake subscribes to the
 * window's events, and each handler plays the key that was set for it.
 */
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/ui/screens/home/HomeMainWindow.h"

namespace quillmoor {

/// Plays the title screen's music.
class HomeAudioEvents : public Component {
  ENGINE_TYPE(HomeAudioEvents, Component)

 protected:
  void Awake() override {
    _homeMainWindow->OnPlayTitleMusic.Add(this, &HomeAudioEvents::PlayTitleMusic);
    _homeMainWindow->OnPlayTitleToMetaMusic.Add(this, &HomeAudioEvents::PlayTitleToMetaMusic);
  }

 private:
  void PlayTitleMusic() { Play(_titleMusicAudioKey); }
  void PlayTitleToMetaMusic() { Play(_titleToMetaMusicAudioKey); }
  // Without an AudioManager the request is dropped, not kept for later.
  static void Play(const std::string& key) {
    if (const auto audio = AudioManager::Instance()) audio->PlayMusic(key);
  }

  Ref<HomeMainWindow> _homeMainWindow;
  std::string _titleMusicAudioKey;
  std::string _titleToMetaMusicAudioKey;
};

ENGINE_DESCRIBE(HomeAudioEvents) {
  ENGINE_FIELDS(_homeMainWindow, _titleMusicAudioKey, _titleToMetaMusicAudioKey);
}

}  // namespace quillmoor
