// The compliance SDK's two tables as the game's texts hold them: the age map, which says for each
// region whether the age gate applies and from which ages, and the permission table.

#include "sdk/compliance/AgeRules.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "fuzz/support/Fuzzing.h"

#include <algorithm>

namespace sdk::compliance {
namespace {

constexpr AgeClass kClasses[] = {AgeClass::UnknownAge, AgeClass::Adult, AgeClass::Teen,
                                 AgeClass::Child};
constexpr ComplianceOption kOptions[] = {ComplianceOption::DataSharing,
                                         ComplianceOption::PrivacyPolicy};

/// Holds the input in place of a shipped text while it lives.
class TextInPlace {
 public:
  TextInPlace(const char* name, std::string_view text)
      : _asset(engine::Assets::Find<engine::TextAsset>(name)) {
    fuzz::Require(_asset != nullptr, std::string("The game has no text ") + name);
    _shipped = std::exchange(_asset->text, std::string(text));
  }
  ~TextInPlace() { _asset->text = _shipped; }
  TextInPlace(const TextInPlace&) = delete;
  TextInPlace& operator=(const TextInPlace&) = delete;

 private:
  engine::Shared<engine::TextAsset> _asset;
  std::string _shipped;
};

/// Whether the map is built or refused, every country is answered, also after a refusal, and a
/// region that applies the age gate has the thresholds that the default region lends it.
void ReadAgeMap(std::string_view text) {
  const TextInPlace inPlace("age-map", text);
  EngineAgeMapper mapper;
  bool built = true;
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      mapper.Init();
    } catch (const std::exception& error) {
      fuzz::RequireClear(error, "The age map");
      built = false;
    }
  }
  std::vector<std::string> codes = mapper.CountryCodes();
  // The default region answers for a country that no region lists, which a map may name "ZZ".
  std::string unlisted = "ZZ";
  while (std::ranges::find(codes, unlisted) != codes.end()) unlisted += "Z";
  codes.insert(codes.end(), {"", "ZZ", "DE", unlisted});
  const auto fallback = mapper.ForCountry(unlisted);
  fuzz::Require(!built || fallback, "A built age map has no rules for a country it does not list");
  for (const std::string& code : codes) {
    const auto rules = mapper.ForCountry(code);
    if (!rules || !rules->AgeGate) continue;
    if (fallback && fallback->AgeGate) {
      fuzz::Require(rules->Adult.has_value() == (rules->Adult || fallback->Adult),
                    "A region lost the default region's adult age");
    }
  }
}

/// Every permission is answered for every age class and option, with the fallback where the table
/// has nothing.
void ReadPermissions(std::string_view text) {
  const TextInPlace inPlace("permissions", text);
  std::optional<EnginePermissions> permissions;
  try {
    permissions.emplace();
  } catch (const std::exception& error) {
    return fuzz::RequireClear(error, "The permission table");
  }
  for (int value = 0; value <= static_cast<int>(PermissionName::ShowCmp); ++value) {
    const auto name = static_cast<PermissionName>(value);
    for (const AgeClass ageClass : kClasses) {
      const PermissionValue answer =
          permissions->Check(name, ageClass, PermissionValue::Restricted);
      fuzz::Require(answer >= PermissionValue::Restricted && answer <= PermissionValue::Permitted,
                    "A permission was answered with a value that has no name");
    }
    for (const ComplianceOption option : kOptions) {
      const PermissionValue answer = permissions->Check(name, option, PermissionValue::Permitted);
      fuzz::Require(answer >= PermissionValue::Restricted && answer <= PermissionValue::Permitted,
                    "A permission was answered with a value that has no name");
    }
  }
}

/// The first byte picks the table; the rest is its text.
void ReadAgeRules(std::string_view input) {
  if (input.empty()) return;
  const bool ageMap = static_cast<unsigned char>(input.front()) % 2 == 0;
  input.remove_prefix(1);
  // A table that lacks a permission says which.
  const fuzz::LogWatch watch({"Age Gate Permissions missing an entry"});
  ageMap ? ReadAgeMap(input) : ReadPermissions(input);
}

}  // namespace
}  // namespace sdk::compliance

QUILLMOOR_FUZZ_TARGET(AgeRules, sdk::compliance::ReadAgeRules)
