// The shared dialogs say nothing of their own: each is shown with the words of one of its callers.
#include "apps/harness/gallery/windows/WindowStage.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

// The map of values is empty: the context is all that tells this dialog from another caller's, so
// changing it changes whose words are pictured.
const Registered<WindowStage> kDialog({
    .name = "DialogPopup",
    .parameters = [] { return WindowViewConfiguration::With({}, WindowContext::Dialog_QuitApp); },
});

const Registered<WindowStage> kDialogOk({
    .name = "DialogOkPopup",
    .parameters =
        [] { return WindowViewConfiguration::With({}, WindowContext::DialogOk_PowerUpBought); },
});

const Registered<WindowStage> kConfirmation({
    .name = "ConfirmationPopup",
    .parameters =
        [] {
          // The dialog's own logic class builds the configuration, so the parameter names need not
          // be repeated here. The texts go in as header, body and button label, and the two empty
          // callbacks do nothing when called.
          return ConfirmationPopupWindowLogic::CreateConfirmationConfiguration(
              Localized("content_update_error_header"), Localized("content_update_error_body"),
              Localized("retry"), [] {}, [] {});
        },
});

const Registered<WindowStage> kLocked({
    .name = "ConfirmationSmallPopup",
    .backdrop = Backdrop::village,
    .parameters =
        [] {
          // The description is the one value passed, already localized.
          return WindowViewConfiguration::With({{"description", Localized("complete_to_unlock")}});
        },
});

const Registered<WindowStage> kUpdate({
    .name = "UpdateAppPopup",
    .parameters =
        [] {
          // The values are found by name, and the compiler does not check the spelling or capitals
          // of these keys. Each empty lambda is wrapped in Action<> because a bare lambda has a
          // type of its own.
          return WindowViewConfiguration::With(
              {{"header", Localized("update_app_recommended_header")},
               {"description", Localized("update_app_recommended_body")},
               {"OnConfirmation", Action<>([] {})},
               {"OnDecline", Action<>([] {})}});
        },
});

}  // namespace
}  // namespace harness
