/*
 * Does arithmetic on polynomials with coefficients 0 and 1 by editing sets of exponents. Addition
 * is the symmetric difference of two sets; multiplication and remainder are built from shifts and
 * that addition, and the greatest common divisor from remainders.
 */
#include "sdk/common/data/rabin/Polynomial.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace sdk::rabin {

const Polynomial Polynomial::X(Degrees{1});
const Polynomial Polynomial::ONE(Degrees{0});

Polynomial Polynomial::createFromLong(int64_t bits) {
  Polynomial result;
  for (int exponent = 0; exponent < 64; ++exponent) {
    if ((bits >> exponent) & 1) result._degrees.insert(exponent);
  }
  return result;
}

Polynomial Polynomial::operator^(const Polynomial& that) const {
  Polynomial result = *this;
  for (const int64_t exponent : that._degrees) {
    // A term present in both cancels, since 1 + 1 = 0 here.
    if (result._degrees.erase(exponent) == 0) result._degrees.insert(exponent);
  }
  return result;
}

Polynomial Polynomial::operator&(const Polynomial& that) const {
  Polynomial result = *this;
  std::erase_if(result._degrees, [&](int64_t exponent) { return !that.hasDegree(exponent); });
  return result;
}

Polynomial Polynomial::operator|(const Polynomial& that) const {
  Polynomial result = *this;
  result._degrees.insert(that._degrees.begin(), that._degrees.end());
  return result;
}

Polynomial Polynomial::multiply(const Polynomial& that) const {
  Polynomial product;
  // (x + 1)(x + 1) gives x^2 + x, then adds x + 1: the x terms cancel and x^2 + 1 stays.
  for (const int64_t exponent : _degrees) product = product ^ that.shiftLeft(exponent);
  return product;
}

Polynomial Polynomial::mod(const Polynomial& divisor) const {
  if (divisor.isEmpty()) throw std::domain_error("Division by the zero polynomial");
  Polynomial remainder = *this;
  while (remainder.degree() >= divisor.degree()) {
    // Cancels the leading term, so the degree falls at each step; zero has degree -1 and ends the
    // loop. For x^3 + 1 modulo x^2 + 1, adding x^3 + x leaves x + 1.
    remainder = remainder ^ divisor.shiftLeft(remainder.degree() - divisor.degree());
  }
  return remainder;
}

// Euclid's algorithm: the pair becomes the divisor and the remainder until the remainder is zero.
// With one operand zero, the result is the other.
Polynomial Polynomial::gcd(Polynomial that) const {
  Polynomial result = *this;
  while (!that.isEmpty()) result = std::exchange(that, result.mod(that));
  return result;
}

Polynomial Polynomial::shiftLeft(int64_t shift) const {
  Polynomial result;
  for (const int64_t exponent : _degrees) result._degrees.insert(exponent + shift);
  return result;
}

int64_t Polynomial::toLong() const {
  uint64_t bits = 0;
  for (const int64_t exponent : _degrees) {
    if (exponent < 64) bits |= uint64_t{1} << exponent;
  }
  return static_cast<int64_t>(bits);
}

std::string Polynomial::toHexString() const {
  std::string text;
  // Zero still gives one digit, "0". For exponents 5, 2 and 0, degree 5 starts at digit 1: "2",
  // then "5".
  for (int64_t digit = std::max<int64_t>(degree(), 0) / 4; digit >= 0; --digit) {
    int value = 0;
    for (int bit = 0; bit < 4; ++bit) value |= hasDegree(digit * 4 + bit) << bit;
    text += "0123456789ABCDEF"[value];
  }
  return text;
}

std::string Polynomial::toPolynomialString() const {
  std::string text;
  for (const int64_t exponent : _degrees) {
    if (!text.empty()) text += " + ";
    text += exponent == 0 ? "1" : "x^" + std::to_string(exponent);
  }
  return text;
}

}  // namespace sdk::rabin
