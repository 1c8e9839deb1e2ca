#include "sdk/compliance/AgeRules.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::compliance {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.ComplianceSdk.Permissions");

std::optional<std::string> TextAsset(const std::string& name) {
  const auto asset = engine::Assets::Find<engine::TextAsset>(name);
  if (!asset) return std::nullopt;
  return asset->text;
}

template <class T>
std::optional<T> ParseAsset(const std::string& name) {
  const std::optional<std::string> text = TextAsset(name);
  if (!text) return std::nullopt;
  return FromJson<T>(*text);
}

}  // namespace

void BaseAgeMapper::Init() {
  if (_regionRules) return;
  const RegionRules rules = LoadCountyRules();
  // A map that is refused leaves no rules at all, rather than the regions read before the fault.
  _regionRules.emplace();
  std::map<std::string, std::shared_ptr<Ages>> map;
  std::shared_ptr<Ages> defaultRule;
  for (const Ages& region : rules.regions.value_or(std::vector<Ages>())) {
    const auto ages = std::make_shared<Ages>(region);
    if (!region.Countries || region.Countries->empty()) {
      if (defaultRule) {
        throw Exception(
            "More than one default section detected (no countries specified) in "
            "age-mapper.json!");
      }
      defaultRule = ages;
      continue;
    }
    for (const std::string& code : *region.Countries) {
      if (map.contains(code)) {
        throw Exception("Country code '" + code +
                        " is defined in two or more regions in the age-mapper.json file.");
      }
      map[code] = ages;
    }
  }
  // Every country that no region lists takes the default region, so there must be one.
  if (!defaultRule) throw Exception("The age map has no default region (no countries specified)");
  _regionRules = std::move(map);
  _defaultRule = std::move(defaultRule);
}

std::shared_ptr<Ages> BaseAgeMapper::ForCountry(const std::string& code) {
  if (_regionRules) {
    if (const auto found = _regionRules->find(code); found != _regionRules->end()) {
      FillFromDefault(*found->second);
      return found->second;
    }
  }
  return _defaultRule;
}

std::vector<std::string> BaseAgeMapper::CountryCodes() const {
  std::vector<std::string> codes;
  if (_regionRules) {
    for (const auto& [code, ages] : *_regionRules) codes.push_back(code);
  }
  return codes;
}

void BaseAgeMapper::FillFromDefault(Ages& ages) const {
  if (!ages.AgeGate) {
    ages.Adult.reset();
    ages.Teen.reset();
    return;
  }
  if (!ages.Adult) ages.Adult = _defaultRule->Adult;
  if (!ages.Teen) ages.Teen = _defaultRule->Teen;
}

RegionRules EngineAgeMapper::LoadCountyRules() {
  std::optional<RegionRules> rules = ParseAsset<RegionRules>("age-map");
  if (!rules) throw Exception("The age map \"age-map\" is not among the game's texts");
  return *rules;
}

void AbstractPermissions::LoadTable() {
  _table = Load();
  // A value that names none of permitted, conditional or restricted is left out, so that the
  // fallback answers for it.
  const auto named = [](PermissionValue value) {
    return value >= PermissionValue::Restricted && value <= PermissionValue::Permitted;
  };
  const auto leaveOutUnnamed = [&](PermissionName name, auto& values) {
    std::erase_if(values, [&](const auto& entry) {
      if (named(entry.second)) return false;
      Log.Warn("The permission table gives " + std::string(engine::EnumName(name)) +
               " a value that names nothing, " + std::to_string(static_cast<int>(entry.second)) +
               ": it is left out");
      return true;
    });
  };
  if (_table) {
    for (auto& [name, data] : *_table) {
      leaveOutUnnamed(name, data.ageGate);
      leaveOutUnnamed(name, data.compliance);
    }
  }
  for (int value = 0; value <= static_cast<int>(PermissionName::ShowCmp); ++value) {
    const auto name = static_cast<PermissionName>(value);
    if (!_table || !_table->contains(name)) {
      Log.Error("Age Gate Permissions missing an entry for " + std::string(engine::EnumName(name)));
    }
  }
}

PermissionValue AbstractPermissions::Check(PermissionName name, AgeClass ageClass,
                                           PermissionValue fallback) const {
  return Lookup(name, &PermissionData::ageGate, ageClass, fallback);
}

PermissionValue AbstractPermissions::Check(PermissionName name, ComplianceOption option,
                                           PermissionValue fallback) const {
  return Lookup(name, &PermissionData::compliance, option, fallback);
}

std::optional<PermissionTable> EnginePermissions::Load() {
  std::optional<PermissionTable> table = ParseAsset<PermissionTable>("permissions");
  if (!table) throw Exception("The permission table \"permissions\" is not among the game's texts");
  return table;
}

std::optional<PermissionTable> Permissions::Load() {
  return ParseAsset<PermissionTable>(ResourceName);
}

}  // namespace sdk::compliance
