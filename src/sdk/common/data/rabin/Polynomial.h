#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace sdk::rabin {

/// An exact polynomial over GF(2), kept as the set of its exponents. It is slow, and serves only
/// to prepare tables.
class Polynomial {
 public:
  using Degrees = std::set<int64_t, std::greater<>>;

  static const Polynomial X;
  static const Polynomial ONE;

  Polynomial() = default;
  explicit Polynomial(Degrees degrees) : _degrees(std::move(degrees)) {}
  /// The polynomial whose exponents are the positions of the set bits.
  static Polynomial createFromLong(int64_t bits);

  /// The highest exponent; -1 for the zero polynomial.
  int64_t degree() const { return isEmpty() ? -1 : *_degrees.begin(); }
  bool isEmpty() const { return _degrees.empty(); }
  bool hasDegree(int64_t exponent) const { return _degrees.contains(exponent); }

  Polynomial operator^(const Polynomial& that) const;
  Polynomial operator&(const Polynomial& that) const;
  Polynomial operator|(const Polynomial& that) const;
  Polynomial add(const Polynomial& that) const { return *this ^ that; }
  Polynomial subtract(const Polynomial& that) const { return *this ^ that; }
  Polynomial multiply(const Polynomial& that) const;
  Polynomial mod(const Polynomial& divisor) const;
  Polynomial gcd(Polynomial that) const;
  Polynomial shiftLeft(int64_t shift) const;

  /// The terms below x^64, as bits.
  int64_t toLong() const;
  std::string toHexString() const;
  std::string toPolynomialString() const;

  /// Exponents run from the highest down, so comparing the sets compares the polynomials.
  auto operator<=>(const Polynomial&) const = default;

 private:
  Degrees _degrees;
};

}  // namespace sdk::rabin
