#include "engine/core/CodePages.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(__linux__)

namespace {

struct Mapping {
  std::uintptr_t from = 0;
  std::uintptr_t to = 0;
  bool writable = false;
  bool executable = false;
  bool isPrivate = false;
  std::size_t resident = 0;
  /// Pages of it that were written to since it was mapped, in memory or swapped out: it differs
  /// from its file there, and the file could not give them back.
  std::size_t written = 0;
  std::string file;
};

/// A field of a mapping's entry, in bytes, where `line` is that field.
std::size_t Kilobytes(const char* line, std::size_t nameLength) {
  return static_cast<std::size_t>(std::strtoull(line + nameLength, nullptr, 10)) * 1024;
}

std::vector<Mapping> ReadMappings() {
  std::vector<Mapping> mappings;
  FILE* smaps = std::fopen("/proc/self/smaps", "re");
  if (!smaps) return mappings;
  char line[4096];
  while (std::fgets(line, sizeof line, smaps)) {
    std::uintptr_t from = 0, to = 0;
    char permissions[5] = "";
    int end = 0;
    if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s%n", &from, &to, permissions,
                    &end) == 3 &&
        end > 0) {
      Mapping& mapping = mappings.emplace_back();
      mapping.from = from;
      mapping.to = to;
      mapping.writable = permissions[1] == 'w';
      mapping.executable = permissions[2] == 'x';
      mapping.isPrivate = permissions[3] == 'p';
      const char* file = line + end;
      while (*file == ' ') ++file;
      mapping.file.assign(file, std::strcspn(file, "\n"));
      continue;
    }
    if (mappings.empty()) continue;
    if (std::strncmp(line, "Rss:", 4) == 0) mappings.back().resident = Kilobytes(line, 4);
    if (std::strncmp(line, "Anonymous:", 10) == 0) mappings.back().written += Kilobytes(line, 10);
    if (std::strncmp(line, "Swap:", 5) == 0) mappings.back().written += Kilobytes(line, 5);
  }
  std::fclose(smaps);
  return mappings;
}

/// What is in memory of mapped files and shared memory, in bytes, from `/proc/self/statm`.
std::size_t FilesResident() {
  FILE* statm = std::fopen("/proc/self/statm", "re");
  if (!statm) return 0;
  unsigned long size = 0, resident = 0, shared = 0;
  const bool read = std::fscanf(statm, "%lu %lu %lu", &size, &resident, &shared) == 3;
  std::fclose(statm);
  return read ? shared * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

/// What `FilesResident` gave after code was last handed back: right after it, or, where it was
/// handed back for having grown, at the next look, once what runs each frame has come back.
std::size_t filesAfterHandBack = 0;
bool settling = false;

}  // namespace

std::size_t CodePages::HandBackOnceGrown(std::size_t growth) {
  if (std::exchange(settling, false)) {
    filesAfterHandBack = FilesResident();
    return 0;
  }
  if (filesAfterHandBack == 0 || FilesResident() < filesAfterHandBack + growth) return 0;
  const std::size_t handedBack = HandBack();
  settling = true;
  return handedBack;
}

std::size_t CodePages::HandBack() {
  const std::vector<Mapping> mappings = ReadMappings();
  std::set<std::string> holdCode;
  for (const Mapping& mapping : mappings) {
    if (mapping.executable && mapping.file.starts_with('/')) holdCode.insert(mapping.file);
  }
  std::size_t handedBack = 0;
  for (const Mapping& mapping : mappings) {
    // A private mapping's pages that were never written to are the file's own, so the system
    // reads them again as they were; a written one's would come back as the file has them.
    if (!mapping.isPrivate || mapping.writable || mapping.written > 0 || !mapping.resident ||
        !holdCode.contains(mapping.file)) {
      continue;
    }
    if (madvise(reinterpret_cast<void*>(mapping.from), mapping.to - mapping.from, MADV_DONTNEED) ==
        0) {
      handedBack += mapping.resident;
    }
  }
  filesAfterHandBack = FilesResident();
  return handedBack;
}

#else

std::size_t CodePages::HandBack() { return 0; }
std::size_t CodePages::HandBackOnceGrown(std::size_t) { return 0; }

#endif

}  // namespace engine
