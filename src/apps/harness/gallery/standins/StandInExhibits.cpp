// The sheets with which the desktop's stand-ins for the phone's accounts ask for a password.
#include "apps/harness/Registered.h"
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/Player.h"
#include "engine/system/Settings.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/SocialNetwork.h"

namespace harness {
namespace {

const Registered<Exhibit> kSignInSheets({
    .name = "sign-in",
    .list = [] { return std::vector<std::string>{"social-network-sign-in", "apple-sign-in"}; },
    .show =
        [](apps::HeadlessGame& game, const std::string& item) {
          // The platform is set before the first window is awaited, so that code which reads the
          // setting on the way there already finds "apple".
          engine::Settings::Set("device.platform", "apple");
          apps::Player(game).WaitForFirstWindow();
          // Every item but "apple-sign-in" falls to the social network, so a name added to the
          // list needs a branch of its own here.
          if (item == "apple-sign-in") {
            platform::AppleSignIn::Instance()->Login([](const auto&) {});
          } else {
            platform::SocialNetwork::Instance()->LogInWithReadPermissions([](const auto&) {});
          }
          // Neither sheet is answered here, and this second of game time lets it come up.
          game.StepSeconds(1);
        },
});

}  // namespace
}  // namespace harness
