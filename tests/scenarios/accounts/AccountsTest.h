#pragma once

#include <string>

#include "local/LocalServices.h"
#include "local/backend/GameBackend.h"
#include "scenarios/ScenarioTest.h"

/// A player who reaches the title screen and connects accounts there.
class AccountsTest : public ScenarioTest {
 protected:
  static constexpr char kSocialUser[] = "20002";

  AccountsTest() { engine::Settings::Set("social.userId", kSocialUser); }

  /// Accepts the terms and enters the age.
  void ReachHome(int age) {
    Boot();
    Player().Tap("Accept");
    Player().WaitFor("NivoraAgeGatePopup");
    for (const char digit : std::to_string(age)) Player().Tap(std::string("Key") + digit);
    Player().Tap("Confirm");
    Player().WaitFor("HomeMain");
  }

  /// From the title screen, through the social network's own sheet.
  void ConnectSocialNetwork(std::string_view password = "hearth-pass") {
    Player().Tap("SaveProgress");
    Player().Tap("Social");
    SignInFromTheBenefitsPopup(password);
  }

  /// Connects from the social network's benefits popup, through its own sheet, with the password
  /// that the first sign-in chooses.
  void SignInFromTheBenefitsPopup(std::string_view password = "hearth-pass") {
    Player().Tap("NivoraFacebookBenefitsPopup/Connect");
    Player().WaitFor("Sheet/Password");
    Player().Type(password);
    Player().Tap("Continue as Wren");
  }

  static local::Server& Server() { return local::LocalServices::Current().GetServer(); }
  static local::GameBackend& Backend() { return Server().Get<local::GameBackend>(); }
};
