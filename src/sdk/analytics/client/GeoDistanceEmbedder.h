#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk::analytics {

/// In degrees.
struct Coordinate {
  double Latitude = 0, Longitude = 0;
};

/// A small generator whose sequence is part of the embedding's definition.
class PseudoRandom {
 public:
  explicit PseudoRandom(uint32_t seed) : _state(seed) {}

  uint32_t Next() { return _state = _state * 2'438'952'949u + 1'013'904'223u; }
  double UnitUniform() { return Next() / 4'294'967'296.0; }
  double Uniform(double min, double max) { return (max - min) * UnitUniform() + min; }

 private:
  uint32_t _state;
};

/// Describes a place by its distances to secret reference points, so that places of one
/// installation can be compared without being revealed.
class AnalyticsGeoDistanceEmbedder {
 public:
  static constexpr double EARTH_RADIUS_KM = 6371.009;

  /// The seed that is kept in the folder, which is made at the first call.
  static std::string LoadSeed(const std::string& folder);
  /// In kilometres, along the great circle.
  static double Distance(Coordinate p, Coordinate q);

  AnalyticsGeoDistanceEmbedder(const std::string& uniqueSeed, int dimension, int size);

  /// Only embeddings with equal digests can be compared.
  const std::string& EmbedderDigest() const { return _digest; }
  /// For each reference set, the distance to its nearest point.
  std::vector<double> Embed(Coordinate p) const;

 private:
  std::string _digest;
  std::vector<std::vector<Coordinate>> _referenceSets;
};

}  // namespace sdk::analytics
