/*
 * Holds the player at a percentage until the required content is there, then starts the game.
 * Awake waits for the game manager, Initialize finds the download service, and
 * BeginRequiredDownloads subscribes to the end of the batch and starts it. A failure offers a
 * retry that goes back to BeginRequiredDownloads, while a success leads to ContinueGame, which
 * acts once. Update merely reads the progress and takes no part in that path.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/match3/config/BlackBoard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/assets/ContentDownloadService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

/// "ContentUpdate": fetches the content that the player cannot play without, counting to 100%, and
/// offers a retry until it has all come. Its scene can start the game by itself.
class NivoraContentUpdateWindowLogic : public WindowLogic {
  ENGINE_TYPE(NivoraContentUpdateWindowLogic, WindowLogic)

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void BeginRequiredDownloads();
  void OnAllRequiredDownloadsComplete(bool failed);
  void ContinueGame();
  // Without a BlackBoard the answer is no, which leads to the main scene and not to the metagame.
  static bool UsesMetaGame() {
    return BlackBoard::IsInstanceValid() && BlackBoard::Instance()->usingMetagame;
  }

  Ref<Text> percentageText;
  Shared<ContentDownloadService> _downloads;
  bool _isGameManagerRegistered = false;
  bool _continued = false;
};

ENGINE_DESCRIBE(NivoraContentUpdateWindowLogic) { ENGINE_FIELDS(percentageText); }

void NivoraContentUpdateWindowLogic::Awake() {
  if (GameManager::isReady) return Initialize();
  _isGameManagerRegistered = true;
  // Subscribed before the manager is started, so the event is not missed if it is raised during
  // that very call.
  GameManager::OnGameManagerReady.Add(this, &NivoraContentUpdateWindowLogic::Initialize);
  GameManager::Instance()->InitGameManager();
}

void NivoraContentUpdateWindowLogic::OnDestroy() {
  // A manager that was ready from the start was never subscribed to. Likewise _downloads is null
  // if the screen goes before Initialize has run.
  if (_isGameManagerRegistered) {
    GameManager::OnGameManagerReady.Remove(this, &NivoraContentUpdateWindowLogic::Initialize);
  }
  if (_downloads) {
    _downloads->OnAllRequiredDownloadsComplete.Remove(
        this, &NivoraContentUpdateWindowLogic::OnAllRequiredDownloadsComplete);
  }
  Base::OnDestroy();
}

void NivoraContentUpdateWindowLogic::Initialize() {
  _downloads = Service::Get<ContentDownloadService>();
  if (!_downloads) {
    Log::Error("The content-update screen has no download service");
    // With no service there is nothing to wait for, so the player is let through and not held at
    // this screen.
    return ContinueGame();
  }
  BeginRequiredDownloads();
}

void NivoraContentUpdateWindowLogic::BeginRequiredDownloads() {
  // Removing first keeps the subscription single however often this is called; with two, one
  // finished batch would be handled twice.
  _downloads->OnAllRequiredDownloadsComplete.Remove(
      this, &NivoraContentUpdateWindowLogic::OnAllRequiredDownloadsComplete);
  _downloads->OnAllRequiredDownloadsComplete.Add(
      this, &NivoraContentUpdateWindowLogic::OnAllRequiredDownloadsComplete);
  // Sent for every attempt, so a player who retries twice sends three start events.
  if (const auto analytics = Service::Get<ZuraService>()) {
    analytics->SendDownloadWallLoadingStartEvent();
  }
  // A batch already under way ends with the same event, which is awaited like our own.
  _downloads->BeginRequiredDownloads(UsesMetaGame());
}

void NivoraContentUpdateWindowLogic::Update() {
  if (!percentageText || !_downloads) return;
  // The cast drops any fraction: 99.9 reads as 99%, and 100% appears only when the value gets
  // there.
  const int percent = static_cast<int>(_downloads->GetRequiredDownloadsPercentComplete());
  percentageText->SetText(fmt::format("{}%", percent));
}

void NivoraContentUpdateWindowLogic::OnAllRequiredDownloadsComplete(bool failed) {
  // Dropped for a failure too; a retry subscribes again.
  _downloads->OnAllRequiredDownloadsComplete.Remove(
      this, &NivoraContentUpdateWindowLogic::OnAllRequiredDownloadsComplete);
  if (!failed) {
    if (const auto analytics = Service::Get<ZuraService>()) {
      analytics->SendDownloadWallLoadingCompleteEvent();
    }
    return ContinueGame();
  }
  if (!WindowManager::Instance()->Initialized) return;
  // The popup can outlast this screen, so the callback holds a reference that it tests before use.
  const auto retry = [self = Ref<NivoraContentUpdateWindowLogic>(this)] {
    if (self) self->BeginRequiredDownloads();
  };
  // Both callbacks are the same retry, so either answer begins the downloads again.
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(Localized("content_update_error_header"),
                                                          Localized("content_update_error_body"),
                                                          Localized("retry"), retry, retry);
}

void NivoraContentUpdateWindowLogic::ContinueGame() {
  // Lets the first call through and turns away later ones, so the next scene is not loaded twice.
  if (std::exchange(_continued, true)) return;
  if (_downloads) _downloads->BeginSuggestedDownloads();
  if (UsesMetaGame()) {
    // With false the loading screen does not pop itself when the metagame has loaded; its
    // transition has to be popped from elsewhere.
    LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
  } else {
    Scenes::Load(QuillmoorConstants::MAIN_SCENE);
  }
}

}  // namespace quillmoor
