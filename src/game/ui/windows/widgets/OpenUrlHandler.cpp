/*
 * Opens web addresses, from a fixed field or from a link inside a text, and sends both through the
 * same check of the address.
 */
#include "game/ui/windows/widgets/OpenUrlHandler.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "platform/device/AddressOpener.h"

namespace quillmoor {

ENGINE_DESCRIBE(OpenUrlHandler) {
  ENGINE_FIELDS(url);
  ENGINE_METHODS(OpenUrl);
}

bool OpenUrlHandler::Open(std::string_view address) {
  // Only the start of the address is compared, and case counts. The result is the opener's own, so
  // false can also mean that a valid address did not open.
  if (IsValidUrl(address)) return platform::AddressOpener::Open(std::string(address));
  Log::Error("Invalid URL: {}", address);
  return false;
}

/// Opens the link of a text that the pointer goes down on.
class LinkHandler : public Component {
  ENGINE_TYPE(LinkHandler, Component)

 protected:
  void Update() override {
    if (!Input::WasPointerPressed()) return;
    if (const auto link = linkText->LinkAt(Input::PointerPosition())) OpenUrlHandler::Open(*link);
  }

 private:
  Ref<Text> linkText;
};

ENGINE_DESCRIBE(LinkHandler) { ENGINE_FIELDS(linkText); }

}  // namespace quillmoor
