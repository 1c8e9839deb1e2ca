#pragma once

#include "sdk/common/extensions/StringCase.h"
#include "sdk/common/json/JsonTable.h"

namespace sdk {

// A converter gives one member its own JSON form: `table.Member("ttl", ttl, TimeSpanConverter())`.
// The table deals with null for an optional member.

/// A culture by its name.
struct CultureInfoConverter {
  Json WriteJson(const engine::Culture& culture) const { return culture.name; }
  void ReadJson(const Json& json, engine::Culture& culture) const { Populate(json, culture); }
};

/// Milliseconds since 1970.
struct DateTimeConverter {
  Json WriteJson(engine::DateTime time) const;
  void ReadJson(const Json& json, engine::DateTime& time) const;
};

/// Seconds since 1970.
struct DateTime32Converter {
  Json WriteJson(engine::DateTime time) const;
  void ReadJson(const Json& json, engine::DateTime& time) const;
};

/// Whole milliseconds.
struct TimeSpanConverter {
  Json WriteJson(engine::TimeSpan span) const;
  void ReadJson(const Json& json, engine::TimeSpan& span) const;
};

/// An IPv4 or IPv6 address; reading checks it and gives its usual spelling.
struct IpAddressConverter {
  Json WriteJson(const std::string& address) const { return address; }
  void ReadJson(const Json& json, std::string& address) const;
};

/// An enumeration by name.
struct StringEnumConverter {
  Json WriteJson(Enumeration auto value) const { return engine::EnumName(value); }
  void ReadJson(const Json& json, Enumeration auto& value) const { Populate(json, value); }
};

/// An enumeration by name; whatever cannot be read becomes the member at position `defIdx`.
struct DefaultingStringEnumConverterInt : StringEnumConverter {
  explicit DefaultingStringEnumConverterInt(int index) : defIdx(index) {}

  template <Enumeration E>
  void ReadJson(const Json& json, E& value) const {
    try {
      Populate(json, value);
    } catch (const std::exception&) {
      value = engine::EnumValues<E>().at(defIdx);
    }
  }

  int defIdx;
};

/// An enumeration by name; whatever cannot be read becomes `defVal`.
template <Enumeration E>
struct DefaultingStringEnumConverter : StringEnumConverter {
  explicit DefaultingStringEnumConverter(E fallback) : defVal(fallback) {}

  void ReadJson(const Json& json, E& value) const {
    try {
      Populate(json, value);
    } catch (const std::exception&) {
      value = defVal;
    }
  }

  E defVal;
};

/// An enumeration by name, spelled in the style `sc`. Unless `strict`, any style is read.
struct StringCaseEnumConverter {
  Json WriteJson(Enumeration auto value) const { return ToCase(engine::EnumName(value), sc); }
  template <Enumeration E>
  void ReadJson(const Json& json, E& value) const {
    value = static_cast<E>(ReadIndex(json, engine::EnumInfoOf<E>()));
  }
  int ReadIndex(const Json& json, const engine::EnumInfo& names) const;

  StringCase sc;
  bool strict = true;
};

/// A list of texts that may also come as a lone text.
struct StringOrArrayConverter {
  Json WriteJson(const std::vector<std::string>& texts) const { return Json::ArrayOf(texts); }
  void ReadJson(const Json& json, std::vector<std::string>& texts) const {
    Populate(json.IsArray() || json.IsNull() ? json : Json::Array({json}), texts);
  }
};

/// A member that is held by its interface, and read as a `TConcrete`.
template <class TInterface, class TConcrete>
struct ConcreteTypeConverter {
  Json WriteJson(const std::shared_ptr<TInterface>& value) const {
    return ToJsonTree(std::dynamic_pointer_cast<TConcrete>(value));
  }
  void ReadJson(const Json& json, std::shared_ptr<TInterface>& value) const {
    value = FromJsonTree<std::shared_ptr<TConcrete>>(json);
  }
};

/// A weak reference as its target, or null once that is gone. What it reads stays alive for as
/// long as the converter does.
template <class T>
class WeakReferenceConverter {
 public:
  Json WriteJson(const std::weak_ptr<T>& reference) const { return ToJsonTree(reference.lock()); }
  void ReadJson(const Json& json, std::weak_ptr<T>& reference) const {
    reference = _targets.emplace_back(FromJsonTree<std::shared_ptr<T>>(json));
  }

 private:
  mutable std::vector<std::shared_ptr<T>> _targets;
};

}  // namespace sdk
