#pragma once

#include <memory>

struct bignum_st;
struct bignum_ctx;

/// The random primes of an RSA key, for RsaKey alone.
namespace platform::crypto::detail {

using OwnedNumber = std::unique_ptr<bignum_st, void (*)(bignum_st*)>;

OwnedNumber NewNumber();

/// The Miller-Rabin rounds after which a number that a random search of `bits` bits took for prime
/// is composite with a chance below 2^-128: the bound of Damgard, Landrock and Pomerance for random
/// candidates (9 rounds at 683 bits, 6 at 1024), or 64 where that bound does not hold, the count
/// that answers for any number, chosen by an adversary or not.
int MillerRabinRounds(int bits);

/// Passes `rounds` rounds of Miller-Rabin with random bases. `number` is odd and above 3.
bool PassesMillerRabin(const bignum_st* number, int rounds, bignum_ctx* context);

/// A random prime of exactly `bits` bits whose two highest bits are set, so that the product of
/// primes of so many bits in all has that length or one bit less, and that less one shares no
/// factor with `exponent`, itself a prime. Candidates free of small factors are tested with
/// `MillerRabinRounds(bits)` rounds. The prime is marked for constant-time arithmetic, as a secret.
OwnedNumber RandomPrime(int bits, unsigned long exponent, bignum_ctx* context);

}  // namespace platform::crypto::detail
