#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::amf {

/// The kinds of an AMF3 value, one per marker.
enum class Type : std::uint8_t {
  Undefined,
  Null,
  Boolean,  ///< the false and true markers
  Integer,  ///< a 29-bit signed integer
  Double,
  String,
  XmlDocument,  ///< text
  Date,         ///< milliseconds since 1970 in number
  Array,        ///< dense elements and associative members
  Object,       ///< class name, sealed then dynamic members
  Xml,          ///< text
  ByteArray,    ///< bytes in text
  IntVector,
  UIntVector,
  DoubleVector,
  ObjectVector,  ///< elements, the element class name in className
  Dictionary,    ///< key-value entries of any kinds
};

struct Value;
/// Values are shared: a reference in the stream gives the same node again. The reader never makes
/// a cycle (a reference to a value that is still being read is refused), so the tree is acyclic.
using ValuePtr = std::shared_ptr<const Value>;

/// One decoded AMF3 value; only the fields of its type are set.
struct Value {
  Type type = Type::Undefined;
  bool boolean = false;
  std::int32_t integer = 0;
  double number = 0;   ///< Double, Date
  std::string text;    ///< String, Xml, XmlDocument, ByteArray (raw bytes)
  std::string className;  ///< Object (empty when anonymous), ObjectVector
  bool fixedLength = false;  ///< vectors
  std::vector<ValuePtr> elements;  ///< Array (dense part), ObjectVector
  std::vector<std::pair<std::string, ValuePtr>> members;  ///< Array (associative part), Object
  std::vector<std::pair<ValuePtr, ValuePtr>> entries;     ///< Dictionary
  std::vector<std::int32_t> ints;
  std::vector<std::uint32_t> uints;
  std::vector<double> doubles;
};

/// Bounds on what one read may build; exceeding one refuses the input.
struct Limits {
  /// Containers inside containers, the outermost value counting 1.
  std::size_t maxDepth = 64;
  /// Bytes of text copied into the tree plus 16 per node: string references copy their text, so
  /// this keeps a small input from growing into a huge tree.
  std::size_t maxTreeBytes = std::size_t{64} << 20;
};

/// The outcome of a read: the value, or null with the reason and the byte offset where it failed.
struct ReadResult {
  ValuePtr value;
  std::string error;
  std::size_t offset = 0;
  /// True when a value was read.
  bool ok() const { return value != nullptr; }
};

/// Reads the first AMF3 value of the bytes (bytes after it are ignored), with the three reference
/// tables (strings, objects, traits). Refused: truncation, a reference out of range or to a value
/// still being read, externalizable traits, text that is not UTF-8, an unknown marker, and
/// anything beyond the limits. Counts are checked against the bytes left before anything is made.
ReadResult read(std::span<const std::uint8_t> bytes, const Limits& limits = {});

/// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool validUtf8(std::string_view text);

}  // namespace engine::amf
