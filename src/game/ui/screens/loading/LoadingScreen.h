#pragma once

#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

/// The picture and quote behind which scenes change:
/// `LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::GAME_SCENE, true)`.
class LoadingScreen : public LoadingScreenTransition {
  ENGINE_TYPE(LoadingScreen, LoadingScreenTransition)

 public:
  /// After the outro of any loading screen.
  static inline Event<> OutroFinished;
  /// After the last queued scene has loaded; for a level, after its character has.
  Event<> SceneLoaded;

  /// The one that is up already, else a new one whose intro has begun.
  static Ref<LoadingScreen> PushLoadingScreen();
  static Ref<LoadingScreen> GetActiveLoadingScreen();

  /// Queues the scene, which loads once the screen is covered. Without a quote's text key, one is
  /// drawn at random. Unless it pops itself, the screen stays until its transition is popped.
  bool LoadScene(std::string nextScene, bool popTransitionOnComplete, std::string tumboQuote = {});
  /// Forgets the level that was being waited for, which has failed to load.
  void AbandonLevel();
  void UpdateLoadingProgress(float) override {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  void ExecuteIntro() override;
  void ExecuteOutro() override;
  void ExecuteIntroPause() override { _customizedTransition->Pause(); }
  void ExecuteIntroResume() override { _customizedTransition->Resume(); }

 private:
  void OnCovered();
  void OnUncovered();
  void ShowQuote(std::string key);
  Routine LoadQueuedScenes();
  void HandleOnCharacterLoaded();
  void PopWhenLoaded();

  Ref<ScreenTransition> _customizedTransition;
  Ref<Text> _tumboQuoteText;
  std::vector<std::string> _tumboQuotesStrings;  ///< Text keys.
  Ref<Image> _loadingImage;
  std::vector<Shared<Sprite>> _loadingImages;
  std::string _loadingScreenAudio;

  std::deque<std::string> _nextScenes;
  bool _isAwaitingCharacter = false;
};

}  // namespace quillmoor
