#pragma once

#include <vector>
#include "sdk/common/json/JsonTable.h"
#include "sdk/compliance/ComplianceTypes.h"

namespace sdk::compliance {

/// The age rules of one region: whether the age gate applies, and from which ages a player is an
/// adult or a teen.
class Ages {
 public:
  bool AgeGate = true;
  std::optional<int> Adult;
  std::optional<int> Teen;
  /// Missing or empty for the default region.
  std::optional<std::vector<std::string>> Countries;

  void DescribeJson(JsonTable& table) {
    table.Member("countries", Countries)
        .Member("ageGate", AgeGate)
        .Member("adult", Adult)
        .Member("teen", Teen);
  }
};

struct RegionRules {
  std::optional<std::vector<Ages>> regions;
  void DescribeJson(JsonTable& table) { table.Member("regions", regions); }
};

/// Maps a country to its age rules.
class IAgeMapper {
 public:
  virtual ~IAgeMapper() = default;
  virtual void Init() = 0;
  virtual std::shared_ptr<Ages> ForCountry(const std::string& code) = 0;
};

class BaseAgeMapper : public IAgeMapper {
 public:
  /// Builds the table once; a configuration error throws, and later calls do not retry.
  void Init() override;
  /// The country's region completed from the default region, or the default region.
  std::shared_ptr<Ages> ForCountry(const std::string& code) override;
  std::vector<std::string> CountryCodes() const;

 protected:
  virtual RegionRules LoadCountyRules() = 0;

 private:
  void FillFromDefault(Ages& ages) const;

  std::shared_ptr<Ages> _defaultRule;
  std::optional<std::map<std::string, std::shared_ptr<Ages>>> _regionRules;
};

/// Reads the text asset "age-map".
class EngineAgeMapper final : public BaseAgeMapper {
 protected:
  RegionRules LoadCountyRules() override;
};

/// One permission's value per age class, and the value that applies once the player opts out of
/// a consent option.
struct PermissionData {
  std::map<AgeClass, PermissionValue> ageGate;
  std::map<ComplianceOption, PermissionValue> compliance;
  void DescribeJson(JsonTable& table) {
    table.Member("ageGate", ageGate).Member("compliance", compliance);
  }
};

using PermissionTable = std::map<PermissionName, PermissionData>;

/// Per permission: permitted, conditional or restricted.
class IPermissions {
 public:
  virtual ~IPermissions() = default;
  virtual PermissionValue Check(PermissionName name, AgeClass ageClass,
                                PermissionValue fallback) const = 0;
  virtual PermissionValue Check(PermissionName name, ComplianceOption option,
                                PermissionValue fallback) const = 0;
};

class AbstractPermissions : public IPermissions {
 public:
  PermissionValue Check(PermissionName name, AgeClass ageClass,
                        PermissionValue fallback) const override;
  PermissionValue Check(PermissionName name, ComplianceOption option,
                        PermissionValue fallback) const override;

 protected:
  /// Loads the table and logs each permission that it lacks; subclasses call it from their
  /// constructor.
  void LoadTable();
  virtual std::optional<PermissionTable> Load() = 0;

 private:
  template <class Key>
  PermissionValue Lookup(PermissionName name,
                         std::map<Key, PermissionValue> PermissionData::* column, Key key,
                         PermissionValue fallback) const {
    if (!_table) return fallback;
    const auto entry = _table->find(name);
    if (entry == _table->end()) return fallback;
    const auto& values = entry->second.*column;
    const auto value = values.find(key);
    return value == values.end() ? fallback : value->second;
  }

  std::optional<PermissionTable> _table;
};

/// Reads the text asset "permissions".
class EnginePermissions final : public AbstractPermissions {
 public:
  EnginePermissions() { LoadTable(); }

 protected:
  std::optional<PermissionTable> Load() override;
};

/// The library's own copy of the table.
class Permissions final : public AbstractPermissions {
 public:
  static constexpr const char* ResourceName = "Orvane.ComplianceSdk.permissions.json";
  Permissions() { LoadTable(); }

 protected:
  std::optional<PermissionTable> Load() override;
};

}  // namespace sdk::compliance
