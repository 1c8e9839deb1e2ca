#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// How a language and region write numbers and dates. The defaults are the invariant culture.
struct Culture {
  static const Culture& Invariant();
  /// By a name such as "de-DE" or "fr"; an empty or unknown name gives the invariant culture.
  static const Culture& Get(std::string_view name);
  /// The culture of texts shown to the player. Invariant until it is set.
  static const Culture& Current();
  static void SetCurrent(std::string_view name);

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  /// Negative, 0 or positive, in this culture's alphabetical order.
  int Compare(std::string_view a, std::string_view b) const;

  std::string name;      ///< "de-DE"
  std::string language;  ///< "de"
  std::string region;    ///< "DE"
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string currencySymbol = "¤";
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longDatePattern = "dddd, dd MMMM yyyy";
  std::string shortTimePattern = "HH:mm";
  std::string longTimePattern = "HH:mm:ss";
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> shortMonthNames;
  std::array<std::string, 7> dayNames;  ///< From Sunday.
  std::array<std::string, 7> shortDayNames;
};

}  // namespace engine
