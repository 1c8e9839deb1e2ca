#pragma once

#include <cstddef>

namespace engine {

/// The pages of the program's and its libraries' code that are in memory. Start-up runs a little
/// of nearly every page of them once: each class registers itself from its own file, and each
/// library runs its own initialisers, as the graphics driver's shader compiler does for every pass
/// and target it knows. The system reads code in blocks of several pages around each one run, so
/// after start-up nearly all of it is in memory, and stays so, though most is never run again.
class CodePages {
 public:
  /// Hands back what is in memory of the mappings of files that hold code (the program's and each
  /// library's code, and their read-only data) and have never been written to. The system reads a
  /// page again from the file, or from its cache, where it is next run or read, so only what runs
  /// from then on comes back. A mapping written to (the tables that the loader relocates) keeps
  /// its pages, as does a file that holds no code (the content's pack, the fonts). Returns the
  /// bytes that were in memory and handed back; on a system that cannot tell, nothing is done.
  static std::size_t HandBack();
  /// Hands back again once what is in memory of mapped files has grown by `growth` bytes since it
  /// was last handed back, as it does while the graphics driver compiles what a new screen draws
  /// with: most of that runs once. Cheap to ask each frame; nothing where nothing was handed back.
  static std::size_t HandBackOnceGrown(std::size_t growth);
};

}  // namespace engine
