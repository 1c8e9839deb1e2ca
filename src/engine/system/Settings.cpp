/*
 * Keeps the process's settings as text and converts them when they are read. Files and overrides
 * fill two separate maps, and Find looks in the overrides first, so it does not matter which of
 * the two was filled first. The typed getters go through Find and parse the copy that it returns.
 * ApplyArguments feeds both maps from the command line and hands back the arguments that it does
 * not recognise.
 */
#include "engine/system/Settings.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>

#include "engine/containers/OrderedMap.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

// Hold `mutex` for any access to the maps. It is not recursive, so code that holds it must not
// call Find or Set.
struct SettingsState {
  std::mutex mutex;
  OrderedMap<std::string, std::string> fromFiles;
  OrderedMap<std::string, std::string> overrides;
};

SettingsState& State() {
  static SettingsState& state = *new SettingsState;  // Never freed: destructors read settings.
  return state;
}

struct Assignment {
  std::string key;
  std::string value;
};

// Splits at the first "=", so "a=b=c" gives the key "a" and the value "b=c". The key is trimmed
// but the value is not; LoadFile trims its own.
Assignment ReadAssignment(std::string_view text, std::string_view source) {
  const std::size_t equals = text.find('=');
  if (equals == text.npos || strings::IsBlank(text.substr(0, equals))) {
    throw FormatError(fmt::format("{}: expected KEY=VALUE", source));
  }
  return {strings::Trim(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

std::optional<bool> TryParseSwitch(std::string_view text) {
  const std::string word = strings::ToLower(text);
  if (word == "on" || word == "yes" || word == "1") return true;
  if (word == "off" || word == "no" || word == "0") return false;
  return strings::TryParseBool(word);
}

// Only a missing key gives the fallback; a text that `parse` refuses throws, so a mistyped setting
// does not pass unnoticed.
template <class Value>
Value GetAs(std::string_view key, Value fallback, std::optional<Value> (*parse)(std::string_view),
            std::string_view kind) {
  const std::optional<std::string> text = Settings::Find(key);
  if (!text) return fallback;
  const std::optional<Value> value = parse(*text);
  if (!value) throw FormatError(fmt::format("Setting {}: \"{}\" is not {}", key, *text, kind));
  return *value;
}

// Expects one of the three options that ApplyArguments lets through, and takes any other name for
// `--settings`.
void ApplyOption(std::string_view option, const std::string& value) {
  if (option == "--data-dir") {
    Settings::Set("data.dir", value);
  } else if (option == "--set") {
    const Assignment assignment = ReadAssignment(value, option);
    Settings::Set(assignment.key, assignment.value);
  } else if (!Settings::LoadFile(value)) {
    throw FormatError(fmt::format("Cannot read the settings file {}", value));
  }
}

}  // namespace

std::optional<std::string> Settings::Find(std::string_view key) {
  const std::scoped_lock lock(State().mutex);
  if (const std::string* value = State().overrides.Find(key)) return *value;
  if (const std::string* value = State().fromFiles.Find(key)) return *value;
  return std::nullopt;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return Find(key).value_or(std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) {
  return GetAs(key, fallback, strings::TryParseInt, "an integer");
}

double Settings::GetDouble(std::string_view key, double fallback) {
  return GetAs(key, fallback, strings::TryParseDouble, "a number");
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return GetAs(key, fallback, TryParseSwitch, "true or false");
}

void Settings::Set(std::string_view key, std::string_view value) {
  const std::scoped_lock lock(State().mutex);
  State().overrides[key] = value;
}

// A value from a file under the same key shows again afterwards.
void Settings::Unset(std::string_view key) {
  const std::scoped_lock lock(State().mutex);
  State().overrides.erase(key);
}

void Settings::Clear() {
  const std::scoped_lock lock(State().mutex);
  State().overrides.clear();
  State().fromFiles.clear();
}

bool Settings::LoadFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) return false;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    // Blank and comment lines count too, so that the number in an error is the line's place in the
    // file.
    ++number;
    line = strings::Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    const Assignment assignment = ReadAssignment(line, fmt::format("{}:{}", path, number));
    // Locked line by line, so other threads may see a file half loaded, and the lines before a
    // malformed one stay in force.
    const std::scoped_lock lock(State().mutex);
    State().fromFiles[assignment.key] = strings::Trim(assignment.value);
  }
  return true;
}

std::vector<std::string> Settings::ApplyArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> others;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument != "--set" && argument != "--settings" && argument != "--data-dir") {
      others.push_back(argument);
    } else if (++at < arguments.size()) {
      // The next argument is the value whatever it looks like, even another option's name.
      ApplyOption(argument, arguments[at]);
    } else {
      throw FormatError(fmt::format("{} needs a value", argument));
    }
  }
  return others;
}

}  // namespace engine
