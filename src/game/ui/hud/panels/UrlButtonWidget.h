#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A link that asks before it leaves the game.
class UrlButtonWidget : public Component {
  ENGINE_TYPE(UrlButtonWidget, Component)

 public:
  void SetLink(const std::string& linkText, std::string targetUrl);
  void SetTargetUrl(std::string targetUrl) { _targetUrl = std::move(targetUrl); }
  void OnButtonClicked();

 private:
  Ref<Text> _buttonText;
  std::string _targetUrl;
};

}  // namespace quillmoor
