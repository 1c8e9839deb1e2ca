/*
 * Turns a place into a list of distances, one per reference set, to points drawn from a secret
 * seed. LoadSeed supplies the seed from disk, the constructor derives the digest and the points
 * from it, and Embed measures against those points. The digest covers just the seed, the dimension
 * and the size, so changing the generator or the order of draws would make embeddings incomparable
 * although their digests are equal.
 */
#include "sdk/analytics/client/GeoDistanceEmbedder.h"

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::analytics {
namespace {

namespace files = platform::files;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const Logger& Log() { return LoggerManager::GetLogger("Orvane.AnalyticsSdk.GeoPersistence"); }

}  // namespace

std::string AnalyticsGeoDistanceEmbedder::LoadSeed(const std::string& folder) {
  try {
    files::CreateFolder(folder);
  } catch (const platform::IoError&) {
    Log().Error("Could not create GeoPersistence storage directory " + folder);
  }
  const std::string path = files::Join(folder, "geoDistanceEmbedderSeed");
  const auto stored = files::TryRead(path);
  if (!stored && files::Exists(path)) Log().Warn("There was a problem reading the file " + path);

  std::string seed = stored.value_or("");
  if (seed.starts_with(kByteOrderMark)) seed.erase(0, kByteOrderMark.size());
  // A blank file counts as no seed; spaces around a real seed are kept, since they enter the hash.
  if (seed.find_first_not_of(" \t\r\n") == seed.npos) seed = platform::crypto::RandomGuid();
  try {
    files::Write(path, std::string(kByteOrderMark) + seed, files::Access::OwnerOnly);
  } catch (const platform::IoError&) {
    Log().Warn("There was a problem writing the file " +
               path);  // Never the seed: it is the secret.
  }
  return seed;
}

AnalyticsGeoDistanceEmbedder::AnalyticsGeoDistanceEmbedder(const std::string& uniqueSeed,
                                                           int dimension, int size)
    : _digest(platform::ToHex(
          platform::crypto::Md5(fmt::format("{}|{}|{}", uniqueSeed, dimension, size)))),
      _referenceSets(dimension, std::vector<Coordinate>(size)) {
  uint32_t seed = 0;
  for (const unsigned char byte : platform::crypto::Md5(uniqueSeed).substr(0, 4))
    seed = seed << 8 | byte;
  PseudoRandom random(seed);
  for (auto& set : _referenceSets) {
    // Braces fix the order of the draws, latitude before longitude. A draw of 0.5 gives 12.5 for
    // the first and 0 for the second.
    for (Coordinate& point : set) point = {random.Uniform(-50, 75), random.Uniform(-150, 150)};
  }
}

double AnalyticsGeoDistanceEmbedder::Distance(Coordinate p, Coordinate q) {
  using std::cos, std::sin;
  constexpr double Deg2Rad = std::numbers::pi / 180;
  const double from = p.Latitude * Deg2Rad, to = q.Latitude * Deg2Rad;
  const double apart = (q.Longitude - p.Longitude) * Deg2Rad;
  // y and x are the sine and cosine of the central angle; atan2 keeps its precision for very near
  // and for opposite points, where asin or acos would lose it. From (0, 0) to (0, 90), y is 1 and
  // x is 0, a quarter circle of about 10,008 km.
  const double y =
      std::hypot(cos(to) * sin(apart), cos(from) * sin(to) - sin(from) * cos(to) * cos(apart));
  const double x = sin(from) * sin(to) + cos(from) * cos(to) * cos(apart);
  return std::atan2(y, x) * EARTH_RADIUS_KM;
}

std::vector<double> AnalyticsGeoDistanceEmbedder::Embed(Coordinate p) const {
  std::vector<double> distances;
  for (const auto& set : _referenceSets) {
    // Starts at infinity so that the first point replaces it; a set without points keeps infinity.
    double& nearest = distances.emplace_back(std::numeric_limits<double>::infinity());
    for (const Coordinate point : set) nearest = std::min(nearest, Distance(p, point));
  }
  return distances;
}

}  // namespace sdk::analytics
