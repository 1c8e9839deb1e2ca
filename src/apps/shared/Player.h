#pragma once

#include <string_view>

#include "apps/shared/HeadlessGame.h"

namespace apps {

/// Plays a headless game by names and labels (see `Onlooker`). Each call waits for its subject, and
/// throws with what is on the screen instead when that does not come.
class Player {
 public:
  explicit Player(HeadlessGame& game) : _game(game) {}

  double patience = 30;  ///< Seconds of game time.

  /// Until start-up has come to something that can be tapped.
  void WaitForFirstWindow();
  void WaitFor(std::string_view nameOrLabel);
  void WaitUntilGone(std::string_view nameOrLabel);
  void WaitForText(std::string_view text);
  void WaitForScene(std::string_view name);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition);

  /// Where a tap would reach it, once it has come to rest.
  engine::Vec2 Locate(std::string_view nameOrLabel);
  void Tap(std::string_view nameOrLabel) { _game.Tap(Locate(nameOrLabel)); }
  /// Types into the focused field, as on a keyboard.
  void Type(std::string_view text);

  // A new player's first start.
  /// The terms and the age gate, as an adult who mends a slip on the keypad.
  void PassTheTermsAndAgeGate();
  /// A fresh save opens the first room with its welcome reward: opens its chest and takes it.
  void TakeTheWelcomeReward();

 private:
  HeadlessGame& _game;
};

}  // namespace apps
