#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class ILogReporter;

/// How many popups one sequence may show at each place.
class PopupServiceConfig : public Asset {
  ENGINE_TYPE(PopupServiceConfig, Asset)

 public:
  int amountOfPopupsBoot = 0;
  int amountOfPopupsMatch3Game = 0;
  int amountOfPopupsRoom = 0;
  int amountOfPopupsOffMapBoot = 0;
};

/// Shows the popups that other systems have for a place of the flow, one after another by priority.
class PopupService : public Object {
 public:
  using Providers = std::vector<Shared<IPopupProvider>>;

  /// Raised at the end of construction.
  static inline Event<Ref<PopupService>> OnPopupServiceInitialized;

  explicit PopupService(Shared<PopupServiceConfig> popupServiceConfig);

  /// Calls `then` with the service at once if it has been made, else once it is. The wait lapses
  /// with `owner`, whose destructor calls `OnPopupServiceInitialized.RemoveAll(this)`.
  static void WhenCreated(ObjectRef owner, Action<Ref<PopupService>> then);

  /// The service keeps a provider until it is unregistered: pass `SharedFrom(this)`.
  void RegisterPopupProvider(Shared<IPopupProvider> provider);
  void UnregisterPopupProvider(Shared<IPopupProvider> provider);

  /// Always leads to `OnDisplaySequenceFinished`, maybe inside this call. A request made while a
  /// sequence runs only ends that sequence.
  void DisplayLocationPopups(PopupLocation popupLocation);
  /// Shows the popups of the last place asked for while they were paused, once they no longer are.
  void DisplayHeldBackPopups();
  /// Joins the running sequence, if there is one.
  void EnqueuePopup(Shared<IPopupProvider> provider);
  Providers GatherValidProvidersForLocation(PopupLocation location) const;
  int GetNumberOfPopUpsToDisplayForLocation(PopupLocation location) const;
  bool hasRunThisBoot() const { return _hasRunThisBoot; }

  Event<> OnDisplaySequenceFinished;
  /// While set, asking for a place's popups shows none; the place is kept for
  /// `DisplayHeldBackPopups`.
  bool pauseAllPopUps = false;
  /// Holds the popups back, as `pauseAllPopUps` does, until each hold is let go: a full-screen
  /// advert holds them so that none opens under it.
  void HoldBack() { ++_holds; }
  void LetGo();

 private:
  bool Held() const { return pauseAllPopUps || _holds > 0; }

  /// By priority; equals keep their order of arrival.
  using Sequence = std::multimap<int, Shared<IPopupProvider>>;

  static Sequence CreateSequence(const Providers& providers);
  void DisplayPopupSequence(PopupLocation location, Sequence sequence);
  void DisplayNextPopup(bool interruptFlow);
  void HandleDisplaySequenceFinished();

  Shared<PopupServiceConfig> _popupServiceConfig;
  Shared<ILogReporter> _logReporter;
  Providers _popupProviders;
  std::optional<Sequence> _sequence;
  int _popupsLeftToDisplay = 0;
  bool _hasRunThisBoot = false;
  std::optional<PopupLocation> _heldBack;
  int _holds = 0;
};

}  // namespace quillmoor
