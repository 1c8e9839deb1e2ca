/*
 * Keeps a button's label and its target address, and on a click passes the address to
 * DialogPanelWindowLogic, which asks before opening it.
 */
#include "game/ui/hud/panels/UrlButtonWidget.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"

namespace quillmoor {

ENGINE_DESCRIBE(UrlButtonWidget) {
  ENGINE_FIELDS(_buttonText, _targetUrl);
  ENGINE_METHODS(OnButtonClicked);
}

void UrlButtonWidget::SetLink(const std::string& linkText, std::string targetUrl) {
  _buttonText->SetText(linkText);
  SetTargetUrl(std::move(targetUrl));
}

void UrlButtonWidget::OnButtonClicked() { DialogPanelWindowLogic::AskToOpenUrl(_targetUrl); }

}  // namespace quillmoor
