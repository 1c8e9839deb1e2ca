/*
 * Converts bytes to and from Base64, hex and gzip. The decoders return no value for malformed
 * input, while a zlib stream that cannot be set up throws std::bad_alloc. Both gzip directions
 * share Drain, which pumps a stream through a fixed buffer; the caller sets the stream up and ends
 * it.
 */
#include "platform/crypto/Encoding.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <new>

#include "engine/text/Strings.h"

namespace platform {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
          .avail_in = static_cast<uInt>(input.size())};
}

/// Runs `step` (deflate or inflate) until it ends, fails or has made more than `limit` bytes.
std::optional<std::string> Drain(z_stream& stream, int (*step)(z_streamp, int), int flush,
                                 std::size_t limit) {
  std::string output;
  std::array<char, 1 << 15> buffer;
  int status = Z_OK;
  // The limit is tested between steps, so the output may pass it by up to one buffer of 32768
  // bytes before it is refused. Truncated input ends the loop too, as zlib then reports
  // Z_BUF_ERROR.
  while (status == Z_OK && output.size() <= limit) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    status = step(&stream, flush);
    output.append(buffer.data(), buffer.size() - stream.avail_out);
  }
  if (status != Z_STREAM_END || output.size() > limit) return std::nullopt;
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Emits each full group of six bits and carries the rest over. "M" is 77, or 01001101: 010011
    // gives "T", and the 01 left over is filled up to 010000 below, giving "Q" and, padded,
    // "TQ==".
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
      text += kAlphabet[bits >> (bitCount - 6) & 0x3F];
    }
  }
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 0x3F];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  std::size_t symbols = 0;
  int padding = 0;
  for (const char symbol : text) {
    if (engine::strings::kWhiteSpace.find(symbol) != text.npos) continue;
    ++symbols;
    if (symbol == '=') {
      ++padding;
      continue;
    }
    const std::size_t value = kAlphabet.find(symbol);
    // Once padding has begun, only more padding or white space may follow.
    if (value == text.npos || padding > 0) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // The cast keeps the low eight bits, dropping those already written: "TQ" gives 19 and 16,
      // so bits is 1232, and 1232 >> 4 is 77, "M".
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  // Padding counts as symbols, so "TQ" without its "==" is refused; empty text passes and gives no
  // bytes.
  if (symbols % 4 != 0 || padding > 2) return std::nullopt;
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
    unsigned char byte = 0;
    // Checking the end pointer refuses a half-read pair such as "1g", where parsing stops after
    // the 1.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  std::optional<std::string> packed = Drain(stream, deflate, Z_FINISH, std::string::npos);
  // Runs before value(), which throws if packing failed, so the stream's memory is released either
  // way.
  deflateEnd(&stream);
  return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t limit) {
  z_stream stream = StreamOver(bytes);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  std::optional<std::string> plain = Drain(stream, inflate, Z_NO_FLUSH, limit);
  inflateEnd(&stream);
  return plain;
}

}  // namespace platform
