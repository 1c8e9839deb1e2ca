/*
 * Random primes of an exact bit length are found here for RSA keys. RandomPrime draws an odd
 * start, steps past numbers with small factors by plain integer arithmetic, and gives the first
 * one left to PassesMillerRabin, with as many rounds as MillerRabinRounds finds enough for that
 * length. The table of small primes is built on the first call and shared by later ones.
 */
#include "platform/crypto/RsaPrimes.h"

#include <openssl/bn.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/crypto/OpenSsl.h"

namespace platform::crypto::detail {
namespace {

/// The odd primes below 2^14. A candidate divisible by one of them is passed over without a test,
/// which leaves about one odd number in nine to test.
const std::vector<std::uint32_t>& SmallPrimes() {
  static const std::vector<std::uint32_t> primes = [] {
    constexpr std::uint32_t kBelow = 1 << 14;
    std::vector<bool> composite(kBelow);
    std::vector<std::uint32_t> found;
    for (std::uint32_t number = 3; number < kBelow; number += 2) {
      if (composite[number]) continue;
      found.push_back(number);
      // Smaller multiples have a smaller prime factor and are marked already, and the double step
      // skips even ones: 3 marks 9, 15, 21.
      for (std::uint32_t multiple = number * number; multiple < kBelow; multiple += 2 * number) {
        composite[multiple] = true;
      }
    }
    return found;
  }();
  return primes;
}

/// How far a search steps from its random start before it starts again elsewhere.
constexpr BN_ULONG kLongestStep = 1 << 20;

}  // namespace

OwnedNumber NewNumber() { return Own(BN_new(), BN_free); }

int MillerRabinRounds(int bits) {
  constexpr int kAnyNumber = 64;
  const double k = bits;
  // This is the logarithm of a known bound on the chance that a random odd number passing this
  // many rounds is composite, valid up to a ninth of the bits. 1024 bits need 6 rounds, at about
  // -133. 256 bits stay just above -128 even at 28 rounds and get 64, since 4^-64 is 2^-128 for
  // any number.
  for (int rounds = 3; rounds <= k / 9; ++rounds) {
    const double log2Chance =
        1.5 * std::log2(k) + rounds - 0.5 * std::log2(rounds) + 2 * (2 - std::sqrt(rounds * k));
    if (log2Chance <= -128) return rounds;
  }
  return kAnyNumber;
}

// The number must be odd and at least 5, or the search for twos or the draw of a base would break
// down.
bool PassesMillerRabin(const BIGNUM* number, int rounds, BN_CTX* context) {
  // number - 1 = odd * 2^twos
  const OwnedNumber less = NewNumber(), odd = NewNumber(), base = NewNumber(), value = NewNumber();
  const OwnedNumber baseRange = NewNumber();
  Require(BN_sub(less.get(), number, BN_value_one()) == 1, "Cannot test a prime");
  const int twos = [&] {
    int count = 0;
    while (!BN_is_bit_set(less.get(), count)) ++count;
    return count;
  }();
  Require(BN_rshift(odd.get(), less.get(), twos) == 1 && BN_copy(baseRange.get(), less.get()) &&
              BN_sub_word(baseRange.get(), 2) == 1,
          "Cannot test a prime");
  const auto montgomery = Own(BN_MONT_CTX_new(), BN_MONT_CTX_free);
  Require(BN_MONT_CTX_set(montgomery.get(), number, context) == 1, "Cannot test a prime");
  for (int round = 0; round < rounds; ++round) {
    // A base from 2 to number - 2.
    Require(BN_priv_rand_range_ex(base.get(), baseRange.get(), 0, context) == 1 &&
                BN_add_word(base.get(), 2) == 1 &&
                BN_mod_exp_mont(value.get(), base.get(), odd.get(), number, context,
                                montgomery.get()) == 1,
            "Cannot test a prime");
    if (BN_is_one(value.get()) || BN_cmp(value.get(), less.get()) == 0) continue;
    bool reachedLess = false;
    for (int square = 1; square < twos && !reachedLess; ++square) {
      Require(BN_mod_sqr(value.get(), value.get(), number, context) == 1, "Cannot test a prime");
      // One reached without passing number - 1 proves a composite: for 561 and base 2, the values
      // run 263, 166, 67, 1.
      if (BN_is_one(value.get())) return false;
      reachedLess = BN_cmp(value.get(), less.get()) == 0;
    }
    if (!reachedLess) return false;
  }
  return true;
}

// The length must be above 14 bits, as the small primes themselves are passed over.
OwnedNumber RandomPrime(int bits, unsigned long exponent, BN_CTX* context) {
  const std::vector<std::uint32_t>& small = SmallPrimes();
  const int rounds = MillerRabinRounds(bits);
  std::vector<std::uint32_t> remainders(small.size());
  OwnedNumber candidate = NewNumber();
  BN_set_flags(candidate.get(), BN_FLG_CONSTTIME);
  for (;;) {
    Require(BN_priv_rand_ex(candidate.get(), bits, BN_RAND_TOP_TWO, BN_RAND_BOTTOM_ODD, 0,
                            context) == 1,
            "Cannot draw a random number");
    // Remainders are taken once for each start, so a step costs only small additions: remainder 1
    // modulo 3 rules out step 2.
    for (std::size_t index = 0; index < small.size(); ++index) {
      const BN_ULONG remainder = BN_mod_word(candidate.get(), small[index]);
      Require(remainder != static_cast<BN_ULONG>(-1), "Cannot search for a prime");
      remainders[index] = static_cast<std::uint32_t>(remainder);
    }
    const BN_ULONG exponentRemainder = BN_mod_word(candidate.get(), exponent);
    // Steps of two from the random start to the first number free of small factors, which is
    // tested; a number that fails starts the search again elsewhere.
    BN_ULONG step = 0;
    const auto hasSmallFactor = [&] {
      // Here the exponent would divide the prime less one, leaving no private exponent.
      if ((exponentRemainder + step) % exponent == 1) return true;
      for (std::size_t index = 0; index < small.size(); ++index) {
        if ((remainders[index] + step) % small[index] == 0) return true;
      }
      return false;
    };
    while (step < kLongestStep && hasSmallFactor()) step += 2;
    if (step >= kLongestStep) continue;
    Require(BN_add_word(candidate.get(), step) == 1, "Cannot search for a prime");
    // Adding the step can carry into one more bit, so the length is checked again.
    if (BN_num_bits(candidate.get()) == bits && PassesMillerRabin(candidate.get(), rounds, context))
      return candidate;
  }
}

}  // namespace platform::crypto::detail
