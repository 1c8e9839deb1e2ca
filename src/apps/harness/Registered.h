#pragma once

#include <functional>
#include <map>
#include <string>

namespace harness {

/// Adds an entry to the table of its kind, from the file that implements it:
/// `const Registered<Command> kBench({.name = "bench", ...});`
template <class Entry>
class Registered {
 public:
  Registered(const Entry& entry) { All().emplace(entry.name, entry); }

  /// By name.
  static std::map<std::string, Entry, std::less<>>& All() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
  }

  static const Entry* Find(std::string_view name) {
    auto found = All().find(name);
    return found == All().end() ? nullptr : &found->second;
  }
};

}  // namespace harness
