/*
 * Turns names and labels into waits and taps on a headless game. The waiting methods all rest on
 * WaitUntil, which takes turns between testing a condition and stepping the game. Locate also asks
 * that the target has stopped moving, and every tap by name goes through it. The two start-up
 * sequences at the end are built from these calls.
 */
#include "apps/shared/Player.h"

#include <fmt/format.h>

#include "apps/shared/Onlooker.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace apps {

using namespace engine;

namespace {

/// Looking costs more than a frame does, and no player reacts faster than this.
constexpr int kFramesBetweenLooks = 4;
/// A button that only bobs or pulses moves less than this between looks, in pixels.
constexpr float kRestingDrift = 4;

}  // namespace

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
  // A condition that already holds costs no game time. A patience of 30 allows 1800 frames, so the
  // condition is tested 451 times, the last time just before the throw.
  for (int frames = 0; !condition(); frames += kFramesBetweenLooks) {
    if (frames >= patience * HeadlessGame::kFramesPerSecond) {
      throw std::runtime_error(fmt::format("waited {} s in vain for {}\n{}", patience, what,
                                           Onlooker::DescribeScreen()));
    }
    _game.Step(kFramesBetweenLooks);
  }
}

void Player::WaitForFirstWindow() {
  WaitUntil("the first window", [] { return !Onlooker::Controls().empty(); });
}

void Player::WaitFor(std::string_view nameOrLabel) {
  WaitUntil(fmt::format("\"{}\"", nameOrLabel), [&] { return Onlooker::Sees(nameOrLabel); });
}

void Player::WaitUntilGone(std::string_view nameOrLabel) {
  WaitUntil(fmt::format("\"{}\" to go", nameOrLabel), [&] { return !Onlooker::Sees(nameOrLabel); });
}

void Player::WaitForText(std::string_view text) {
  WaitUntil(fmt::format("the text \"{}\"", text), [&] { return Onlooker::Reads(text); });
}

void Player::WaitForScene(std::string_view name) {
  WaitUntil(fmt::format("the scene \"{}\"", name),
            [&] { return static_cast<bool>(Scenes::Find(name)); });
}

Vec2 Player::Locate(std::string_view nameOrLabel) {
  std::optional<Vec2> point;
  WaitUntil(fmt::format("\"{}\" to be within reach", nameOrLabel), [&] {
    // Keeps the previous look, so two looks in a row must both find the target less than 4 pixels
    // apart. A popup seen at heights 200, 260 and 262 is accepted at the third look. One look
    // without a reachable point starts this over.
    const std::optional<Vec2> before = std::exchange(point, Onlooker::TapPoint(nameOrLabel));
    return before && point && Distance(*before, *point) < kRestingDrift;
  });
  return *point;
}

void Player::Type(std::string_view text) {
  engine::Input::InjectText(text);
  _game.DeliverInput();
}

void Player::PassTheTermsAndAgeGate() {
  // Each tap waits until its target is reachable and at rest, so the keypad need not be there yet
  // when the terms are accepted.
  for (const std::string_view name :
       {"Accept", "Key3", "Key7", "Delete", "Key4", "Key9", "Confirm"})
    Tap(name);
}

void Player::TakeTheWelcomeReward() {
  WaitFor("RoomUnlockedPopup");
  // The chest opens at a tap, and its prizes fly off at the next.
  const std::string hint = quillmoor::Localized("tap_to_continue");
  // Allows 8 rounds of half a second. The hint may be out of reach in some of them, which then
  // only let time pass; the wait below throws if the popup still stays.
  for (int tap = 0; tap < 8 && Onlooker::Sees("RoomUnlockedPopup"); ++tap) {
    if (const auto point = Onlooker::TapPoint(hint)) _game.Tap(*point);
    _game.StepSeconds(0.5);
  }
  WaitUntilGone("RoomUnlockedPopup");
}

}  // namespace apps
