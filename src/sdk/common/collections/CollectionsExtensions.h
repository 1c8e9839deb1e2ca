#pragma once

#include <cstdlib>
#include <vector>
#include "sdk/common/json/JsonExtensions.h"

namespace sdk {

/// Copies every pair of `other` into `map`; `resolver(existing, incoming)` settles a shared key.
template <class Map, class Other, class Resolver>
void Merge(Map& map, const Other& other, Resolver resolver) {
  for (const auto& [key, value] : other) {
    const auto existing = map.find(key);
    map[key] = existing == map.end() ? value : resolver(existing->second, value);
  }
}

/// The values of `other` win.
template <class Map, class Other>
void Merge(Map& map, const Other& other) {
  for (const auto& [key, value] : other) map[key] = value;
}

template <class T>
std::vector<T> ListMergeResolver(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// Consecutive chunks of `chunkSize` items; a size of 0 gives a single chunk.
template <class T>
std::vector<std::vector<T>> Partition(const std::vector<T>& values, int chunkSize) {
  std::vector<std::vector<T>> chunks;
  for (const T& value : values) {
    if (chunks.empty() || std::ssize(chunks.back()) == std::llabs(chunkSize)) chunks.emplace_back();
    chunks.back().push_back(value);
  }
  return chunks;
}

}  // namespace sdk
