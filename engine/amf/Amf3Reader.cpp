/*
 * Decodes one AMF3 value from a byte span into a tree of Value nodes. read() starts a Reader,
 * whose value() picks a method by the marker byte; container methods call value() again for their
 * contents. Strings, objects and traits are each kept in a table in reading order, because later
 * headers may refer back to them by index, so an entry added too early, too late or not at all
 * would shift later references. Bounds, depth and tree size are checked along the way, and a
 * breach throws Refused, which read() turns into an error text.
 */
#include "engine/amf/Amf3Reader.h"

#include <cstring>
#include <optional>

namespace engine::amf {

namespace {

enum Marker : std::uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDocument = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kIntVector = 0x0D,
  kUIntVector = 0x0E,
  kDoubleVector = 0x0F,
  kObjectVector = 0x10,
  kDictionary = 0x11,
};

// A flat charge per node against maxTreeBytes, not its real size in memory.
constexpr std::size_t kNodeBytes = 16;

// The shape of a class: its name, its fixed member names, and whether free-named members follow
// them.
struct Traits {
  std::string className;
  bool dynamic = false;
  std::vector<std::string> sealed;
};

/// Thrown inside the reader only; read() turns it into a ReadResult.
struct Refused {
  std::string reason;
};

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, const Limits& limits) : bytes_(bytes), limits_(limits) {}

  // Depth counts the containers around this value. Only types that hold other values use it; they
  // pass depth + 1 to their contents.
  ValuePtr value(std::size_t depth) {
    const std::uint8_t marker = byte();
    switch (marker) {
      case kUndefined: return leaf(Type::Undefined);
      case kNull: return leaf(Type::Null);
      case kFalse:
      case kTrue: {
        auto v = node(Type::Boolean);
        v->boolean = marker == kTrue;
        return v;
      }
      case kInteger: {
        auto v = node(Type::Integer);
        v->integer = signedU29(u29());
        return v;
      }
      case kDouble: {
        auto v = node(Type::Double);
        v->number = float64();
        return v;
      }
      case kString: {
        auto v = node(Type::String);
        v->text = string();
        return v;
      }
      case kXmlDocument: return textReference(Type::XmlDocument, true);
      case kXml: return textReference(Type::Xml, true);
      // Arbitrary bytes, so unlike the XML types they are not checked as UTF-8.
      case kByteArray: return textReference(Type::ByteArray, false);
      case kDate: return date();
      case kArray: return array(depth);
      case kObject: return object(depth);
      case kIntVector: return numberVector(Type::IntVector, 4);
      case kUIntVector: return numberVector(Type::UIntVector, 4);
      case kDoubleVector: return numberVector(Type::DoubleVector, 8);
      case kObjectVector: return objectVector(depth);
      case kDictionary: return dictionary(depth);
      default: refuse("unknown marker " + std::to_string(marker));
    }
  }

  std::size_t offset() const { return at_; }

 private:
  [[noreturn]] void refuse(std::string reason) { throw Refused{std::move(reason)}; }

  std::size_t left() const { return bytes_.size() - at_; }

  void need(std::size_t count) {
    // Compared with what is left instead of added to at_, so a huge count cannot overflow. at_
    // never passes the end, which keeps left() from wrapping.
    if (count > left()) refuse("truncated: " + std::to_string(count) + " bytes needed, " +
                               std::to_string(left()) + " left");
  }

  std::uint8_t byte() {
    need(1);
    return bytes_[at_++];
  }

  // Reads a 29-bit number of one to four bytes. The first three give 7 bits each, with the high
  // bit saying that more follow; a fourth gives all 8 bits, 21 + 8 = 29. For example, 0x81 0x00 is
  // (1 << 7) | 0 = 128.
  std::uint32_t u29() {
    std::uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t b = byte();
      if (!(b & 0x80)) return (out << 7) | b;
      out = (out << 7) | (b & 0x7F);
    }
    return (out << 8) | byte();
  }

  // For example, 0x1FFFFFFF becomes -1 and 0x0FFFFFFF stays 268435455.
  static std::int32_t signedU29(std::uint32_t raw) {
    // Bit 28 is the sign of a 29-bit two's complement number.
    return (raw & 0x10000000u) ? static_cast<std::int32_t>(raw) - 0x20000000 : static_cast<std::int32_t>(raw);
  }

  std::uint64_t bigEndian(int count) {
    need(static_cast<std::size_t>(count));
    std::uint64_t out = 0;
    for (int i = 0; i < count; ++i)
      out = (out << 8) | bytes_[at_++];
    return out;
  }

  double float64() {
    // Assembled by value, then copied bit for bit, so the result does not depend on the host's
    // byte order.
    const std::uint64_t bits = bigEndian(8);
    double out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
  }

  void spend(std::size_t treeBytes) {
    // spent_ never exceeds the limit, so the subtraction cannot wrap.
    if (treeBytes > limits_.maxTreeBytes - spent_) refuse("the value grows beyond the tree limit");
    spent_ += treeBytes;
  }

  std::shared_ptr<Value> node(Type type) {
    spend(kNodeBytes);
    auto v = std::make_shared<Value>();
    v->type = type;
    return v;
  }
  ValuePtr leaf(Type type) { return node(type); }

  /// A count read from a header, refused when the bytes left cannot hold that many items.
  std::size_t count(std::uint32_t raw, std::size_t bytesPerItem) {
    const std::size_t n = raw;
    // Dividing avoids the overflow that n * bytesPerItem could have. With 10 bytes left and 4 per
    // item, 2 items pass and 3 are refused.
    if (bytesPerItem && n > left() / bytesPerItem)
      refuse("a count of " + std::to_string(n) + " does not fit in the " + std::to_string(left()) +
             " bytes left");
    return n;
  }

  std::string rawText(std::size_t length, bool utf8) {
    need(length);
    std::string out(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    // Moved before the UTF-8 check, so after that refusal the offset lies just past the bad text.
    at_ += length;
    if (utf8 && !validUtf8(out)) refuse("text that is not UTF-8");
    return out;
  }

  // The low header bit tells inline text from a reference: 0x07 means 3 bytes follow, 0x02 means
  // table entry 1.
  std::string string() {
    const std::uint32_t header = u29();
    if (!(header & 1)) {
      const std::size_t index = header >> 1;
      if (index >= strings_.size()) refuse("string reference " + std::to_string(index) + " out of range");
      // A reference copies the text, so it costs the full length again; otherwise a few input
      // bytes could repeat a long string without limit.
      spend(strings_[index].size());
      return strings_[index];
    }
    std::string text = rawText(count(header >> 1, 1), true);
    spend(text.size());
    // The empty string gets no table entry in AMF3; storing it would shift the later indexes.
    if (!text.empty()) strings_.push_back(text);
    return text;
  }

  /// The object table entry for a reference header, or nullopt when the header is inline.
  std::optional<ValuePtr> objectReference(std::uint32_t header) {
    if (header & 1) return std::nullopt;
    const std::size_t index = header >> 1;
    if (index >= objects_.size()) refuse("object reference " + std::to_string(index) + " out of range");
    // A null entry is a container still being read, so the reference comes from inside it.
    if (!objects_[index]) refuse("object reference " + std::to_string(index) + " to a value being read");
    // The node is shared, not copied, so no further tree bytes are charged.
    return objects_[index];
  }

  /// Reserves an object table slot, filled when the value is complete (a reference to it before
  /// then would close a cycle).
  std::size_t reserveSlot() {
    // Taken before the contents are read, so a container's index is lower than those of the
    // objects inside it.
    objects_.emplace_back();
    return objects_.size() - 1;
  }

  ValuePtr textReference(Type type, bool utf8) {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    auto v = node(type);
    v->text = rawText(count(header >> 1, 1), utf8);
    spend(v->text.size());
    // Nothing can nest in this value, so adding it once complete gives the same index as a
    // reserved slot would.
    objects_.push_back(v);
    return v;
  }

  ValuePtr date() {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    auto v = node(Type::Date);
    v->number = float64();
    objects_.push_back(v);
    return v;
  }

  void enter(std::size_t depth) {
    // With maxDepth 1 the outermost container passes and one inside it is refused. Callers check
    // after resolving references, so a reference is accepted at any depth.
    if (depth >= limits_.maxDepth) refuse("nesting deeper than " + std::to_string(limits_.maxDepth));
  }

  ValuePtr array(std::size_t depth) {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    enter(depth);
    const std::size_t slot = reserveSlot();
    const std::size_t dense = count(header >> 1, 1);
    auto v = node(Type::Array);
    // Named members come first and end at an empty name; the dense elements follow.
    for (std::string key = string(); !key.empty(); key = string())
      v->members.emplace_back(std::move(key), value(depth + 1));
    // Checked again because the named members have used up input since the count was read, and
    // reserve must not trust a stale bound.
    if (dense > left()) refuse("a count of " + std::to_string(dense) + " does not fit in the bytes left");
    v->elements.reserve(dense);
    for (std::size_t i = 0; i < dense; ++i)
      v->elements.push_back(value(depth + 1));
    objects_[slot] = v;
    return v;
  }

  // Reads the header bits above the reference bit: inline traits, externalizable, dynamic, then
  // the sealed count. Header 0x2B is an inline, dynamic shape with 0x2B >> 4 = 2 sealed names. The
  // returned reference holds only until the table next grows.
  const Traits& traits(std::uint32_t header) {
    if (!(header & 2)) {
      const std::size_t index = header >> 2;
      if (index >= traits_.size()) refuse("traits reference " + std::to_string(index) + " out of range");
      return traits_[index];
    }
    // The class itself defines how such a body is laid out, so its end could not be found.
    if (header & 4) refuse("externalizable traits");
    Traits out;
    out.dynamic = (header & 8) != 0;
    const std::size_t sealed = count(header >> 4, 1);
    out.className = string();
    out.sealed.reserve(sealed);
    for (std::size_t i = 0; i < sealed; ++i)
      out.sealed.push_back(string());
    traits_.push_back(std::move(out));
    return traits_.back();
  }

  ValuePtr object(std::size_t depth) {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    enter(depth);
    const std::size_t slot = reserveSlot();
    // Copied: reading the members may add traits and move the table.
    const Traits shape = traits(header);
    auto v = node(Type::Object);
    v->className = shape.className;
    // Each member takes at least one byte. Traits taken from the table were counted against an
    // earlier position, so the check is needed here.
    if (shape.sealed.size() > left()) refuse("more sealed members than bytes left");
    for (const std::string& name : shape.sealed) {
      // The names are copied into every object of this shape though the input holds them once, so
      // each copy is charged.
      spend(name.size());
      v->members.emplace_back(name, value(depth + 1));
    }
    if (shape.dynamic)
      for (std::string key = string(); !key.empty(); key = string())
        v->members.emplace_back(std::move(key), value(depth + 1));
    objects_[slot] = v;
    return v;
  }

  ValuePtr numberVector(Type type, std::size_t width) {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    const std::size_t n = count(header >> 1, width);
    auto v = node(type);
    v->fixedLength = byte() != 0;
    // The flag byte came after the count was checked, so the room is checked again. Charging the
    // whole vector next refuses an oversized one before the loop fills it.
    need(n * width);
    spend(n * width);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t raw = bigEndian(static_cast<int>(width));
      if (type == Type::IntVector) {
        // Keeps the 32 bits as two's complement: 0xFFFFFFFF becomes -1.
        v->ints.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw)));
      } else if (type == Type::UIntVector) {
        v->uints.push_back(static_cast<std::uint32_t>(raw));
      } else {
        double d;
        std::memcpy(&d, &raw, sizeof d);
        v->doubles.push_back(d);
      }
    }
    objects_.push_back(v);
    return v;
  }

  ValuePtr objectVector(std::size_t depth) {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    enter(depth);
    const std::size_t slot = reserveSlot();
    const std::size_t n = count(header >> 1, 1);
    auto v = node(Type::ObjectVector);
    v->fixedLength = byte() != 0;
    v->className = string();
    // The flag and the type name have taken bytes since the first check.
    if (n > left()) refuse("a count of " + std::to_string(n) + " does not fit in the bytes left");
    v->elements.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
      v->elements.push_back(value(depth + 1));
    objects_[slot] = v;
    return v;
  }

  ValuePtr dictionary(std::size_t depth) {
    const std::uint32_t header = u29();
    if (auto ref = objectReference(header)) return *ref;
    enter(depth);
    const std::size_t slot = reserveSlot();
    // An entry needs at least two bytes, one marker each for key and value.
    const std::size_t n = count(header >> 1, 2);
    auto v = node(Type::Dictionary);
    byte();  // weak keys: nothing to keep
    v->entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Read in a statement of its own: as two arguments of one call, key and value could be read
      // in either order.
      ValuePtr key = value(depth + 1);
      v->entries.emplace_back(std::move(key), value(depth + 1));
    }
    objects_[slot] = v;
    return v;
  }

  std::span<const std::uint8_t> bytes_;
  // Held by reference, so the limits must outlive the reader.
  const Limits& limits_;
  std::size_t at_ = 0;
  std::size_t spent_ = 0;
  std::vector<std::string> strings_;
  std::vector<ValuePtr> objects_;
  std::vector<Traits> traits_;
};

}  // namespace

ReadResult read(std::span<const std::uint8_t> bytes, const Limits& limits) {
  // Made outside the try block so that its offset can still be reported after a refusal.
  Reader reader(bytes, limits);
  ReadResult result;
  try {
    result.value = reader.value(0);
  } catch (const Refused& refused) {
    result.value.reset();
    result.error = refused.reason;
  } catch (const std::bad_alloc&) {
    result.value.reset();
    result.error = "out of memory";
  }
  // Where reading stopped. Success does not mean the input was used up; bytes after the value are
  // left to the caller.
  result.offset = reader.offset();
  return result;
}

bool validUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    std::uint32_t code;
    // The lead byte gives the sequence length and the top bits of the code point; a stray
    // continuation byte matches no case and is refused.
    if ((b & 0xE0) == 0xC0) {
      length = 2;
      code = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      code = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      code = b & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      code = (code << 6) | (c & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so this overlong form is refused, as are surrogates and values past 0x10FFFF.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace engine::amf
