#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk::compliance {

enum class AgeClass { UnknownAge = 0, Adult = 1, Teen = 2, Child = 3 };
enum class AgeAction { DoNothing = 0, ShowAgeGate = 1, UpdateAge = 2 };
enum class ComplianceOption { DataSharing = 0, PrivacyPolicy = 1 };
enum class ComplianceStatus { OptIn = 0, OptOut = 1 };
enum class PermissionValue { Restricted = 0, Conditional = 1, Permitted = 2 };

/// What the permission table answers for.
enum class PermissionName {
  SocialNetworks = 0,
  EmailCampaigns = 1,
  FirstPartyEmailLogin = 2,
  BehavioralMarketingAdvertising = 3,
  PushNotifications = 4,
  PromotionalLanguage = 5,
  Chat = 6,
  ClubsTeams = 7,
  ShowIdfaConsent = 8,
  ShowCmp = 9,
};

/// The kinds of identifier the compliance web service knows a user by; the name is sent.
enum class IdentifierType {
  Marro = 0,
  BackendId = 1,
  FacebookId = 2,
  FacebookTokenForBusiness = 3,
  AppleIdfv = 4,
  AppleIdfa = 5,
  AndroidId = 6,
  GoogleAdvertisingId = 7,
  AmazonAdvertisingId = 8,
  ICloudKeyChain = 9,
  GooglePlayServices = 10,
  OrvaneId = 11,
  CoppaRestrictedDeviceId = 12,
  ThirdPartyDeviceIdentifier = 13,
  ThirdPartyUserIdentifier = 14,
  SignInWithAppleUserId = 15,
  PlayerId = 16,
};

/// The consent choices: `Permitted` for opted in, `Restricted` for opted out.
using ConsentMap = std::map<ComplianceOption, PermissionValue>;

}  // namespace sdk::compliance
