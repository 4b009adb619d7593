#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// A test-only AMF3 writer: each call appends one piece of the stream, so tests can build valid
/// files and also cut, bend or repeat pieces. No reference tables are kept: references are
/// written by index where a test wants them.
class Amf3Writer {
 public:
  const std::string& bytes() const { return out_; }

  Amf3Writer& raw(const std::string& bytes) {
    out_ += bytes;
    return *this;
  }
  Amf3Writer& byte(std::uint8_t b) {
    out_ += static_cast<char>(b);
    return *this;
  }
  /// A U29 (values up to 2^29 - 1).
  Amf3Writer& u29(std::uint32_t v) {
    if (v < 0x80) return byte(static_cast<std::uint8_t>(v));
    if (v < 0x4000) return byte(0x80 | (v >> 7)).byte(v & 0x7F);
    if (v < 0x200000) return byte(0x80 | (v >> 14)).byte(0x80 | ((v >> 7) & 0x7F)).byte(v & 0x7F);
    return byte(0x80 | (v >> 22)).byte(0x80 | ((v >> 15) & 0x7F)).byte(0x80 | ((v >> 8) & 0x7F)).byte(v & 0xFF);
  }
  /// Text without a marker (member names, class names): inline.
  Amf3Writer& name(const std::string& text) {
    u29(static_cast<std::uint32_t>(text.size()) << 1 | 1);
    return raw(text);
  }
  /// Text without a marker: a reference to the string table.
  Amf3Writer& nameRef(std::uint32_t index) { return u29(index << 1); }
  Amf3Writer& undefined() { return byte(0x00); }
  Amf3Writer& null() { return byte(0x01); }
  Amf3Writer& boolean(bool v) { return byte(v ? 0x03 : 0x02); }
  Amf3Writer& integer(std::int32_t v) { return byte(0x04).u29(static_cast<std::uint32_t>(v) & 0x1FFFFFFF); }
  Amf3Writer& number(double v) { return byte(0x05).float64(v); }
  Amf3Writer& string(const std::string& text) { return byte(0x06).name(text); }
  Amf3Writer& stringRef(std::uint32_t index) { return byte(0x06).nameRef(index); }
  Amf3Writer& date(double ms) { return byte(0x08).u29(1).float64(ms); }
  Amf3Writer& xml(const std::string& text) { return byte(0x0B).name(text); }
  Amf3Writer& xmlDocument(const std::string& text) { return byte(0x07).name(text); }
  Amf3Writer& byteArray(const std::string& bytes) { return byte(0x0C).name(bytes); }
  /// An object reference after a marker of the object table's kinds.
  Amf3Writer& objectRef(std::uint8_t marker, std::uint32_t index) { return byte(marker).u29(index << 1); }
  /// The head of an array: dense count; then named members (name + value) and endMembers, then
  /// the dense values.
  Amf3Writer& arrayHead(std::uint32_t dense) { return byte(0x09).u29(dense << 1 | 1); }
  /// The head of an object with inline traits; then the sealed values, then (dynamic) named
  /// members and endMembers.
  Amf3Writer& objectHead(const std::string& className, const std::vector<std::string>& sealed, bool dynamic) {
    byte(0x0A).u29(static_cast<std::uint32_t>(sealed.size()) << 4 | (dynamic ? 8 : 0) | 3).name(className);
    for (const std::string& member : sealed)
      name(member);
    return *this;
  }
  /// The head of an object using traits already in the traits table.
  Amf3Writer& objectHeadTraitsRef(std::uint32_t index) { return byte(0x0A).u29(index << 2 | 1); }
  /// An anonymous dynamic object head (then members and endMembers).
  Amf3Writer& dynamicObject() { return objectHead("", {}, true); }
  Amf3Writer& endMembers() { return byte(0x01); }
  Amf3Writer& intVector(const std::vector<std::int32_t>& values) {
    byte(0x0D).u29(static_cast<std::uint32_t>(values.size()) << 1 | 1).byte(0);
    for (std::int32_t v : values)
      bigEndian(static_cast<std::uint32_t>(v), 4);
    return *this;
  }
  Amf3Writer& uintVector(const std::vector<std::uint32_t>& values) {
    byte(0x0E).u29(static_cast<std::uint32_t>(values.size()) << 1 | 1).byte(1);
    for (std::uint32_t v : values)
      bigEndian(v, 4);
    return *this;
  }
  Amf3Writer& doubleVector(const std::vector<double>& values) {
    byte(0x0F).u29(static_cast<std::uint32_t>(values.size()) << 1 | 1).byte(0);
    for (double v : values)
      float64(v);
    return *this;
  }
  /// The head of an object vector (then the element values).
  Amf3Writer& objectVectorHead(std::uint32_t count, const std::string& className) {
    return byte(0x10).u29(count << 1 | 1).byte(0).name(className);
  }
  /// The head of a dictionary (then key, value pairs).
  Amf3Writer& dictionaryHead(std::uint32_t count) { return byte(0x11).u29(count << 1 | 1).byte(0); }

  Amf3Writer& float64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bigEndian(bits, 8);
  }
  Amf3Writer& bigEndian(std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i)
      byte(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }

 private:
  std::string out_;
};

/// The stream as the reader takes it.
inline std::vector<std::uint8_t> amfBytes(const std::string& bytes) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace testing_support
