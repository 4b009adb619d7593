/*
 * Turns a parsed AMF tree into text-keyed dictionaries, and such a dictionary into values for the
 * save store. The two AMF entry points settle none and wrong types themselves, then start a fresh
 * Converter inside run(), which turns a thrown Failed or exhausted memory into a Result with a
 * reason. The Converter descends recursively, and its nested builders all charge one shared byte
 * count. toSaveImage is a separate second step that sorts values by nesting depth and reports what
 * does not fit.
 */
#include "data/LegacySaveConversion.h"

#include <unordered_set>

#include "app/InvariantNumber.h"

using engine::amf::Type;
using engine::amf::Value;
using engine::amf::ValuePtr;

const LegacyValue* LegacyDictionary::find(const std::string& key) const {
  for (const auto& [name, value] : entries)
    if (name == key) return &value;
  return nullptr;
}

namespace {

constexpr std::size_t kValueBytes = 16;

// Thrown from any depth of the recursion to abandon the whole conversion; run() catches it.
struct Failed {
  std::string reason;
};

class Converter {
 public:
  std::shared_ptr<const LegacyDictionary> object(const Value& v) {
    Builder out(*this);
    for (const auto& [key, member] : v.members)
      out.add(key, convert(member));
    return out.done();
  }

  std::shared_ptr<const LegacyDictionary> table(const Value& v) {
    Builder out(*this);
    for (const auto& [key, member] : v.entries)
      out.add(keyText(*key), convert(member));
    return out.done();
  }

  // Elements come first under their positions, then the named members, in one key space: a member
  // named "0" beside an element 0 makes the conversion fail.
  std::shared_ptr<const LegacyDictionary> list(const Value& v) {
    Builder out(*this);
    for (std::size_t i = 0; i < v.elements.size(); ++i)
      out.add(std::to_string(i), convert(v.elements[i]));
    for (const auto& [key, member] : v.members)
      out.add(key, convert(member));
    return out.done();
  }

 private:
  // Collects one dictionary. The entries are a plain list that would accept a repeated key, so a
  // set of the keys seen is kept beside it. done() gives the dictionary away, so it ends the
  // builder's use.
  class Builder {
   public:
    explicit Builder(Converter& owner) : owner_(owner), out_(std::make_shared<LegacyDictionary>()) {}
    void add(std::string key, LegacyValue value) {
      // The key is charged here and its value in convert(), each with the flat 16: key "ab"
      // holding the text "xyz" costs 2 + 16 + 3 + 16 = 37 bytes.
      owner_.spend(key.size());
      // The set takes its own copy of the key, which leaves the original free to be moved into the
      // entry below.
      if (!keys_.insert(key).second) throw Failed{"two members are both keyed \"" + key + "\""};
      out_->entries.emplace_back(std::move(key), std::move(value));
    }
    std::shared_ptr<const LegacyDictionary> done() { return std::move(out_); }

   private:
    Converter& owner_;
    std::shared_ptr<LegacyDictionary> out_;
    std::unordered_set<std::string> keys_;
  };

  void spend(std::size_t bytes) {
    const std::size_t limit = LegacySaveConversion::MAX_CONVERTED_BYTES;
    // spent_ never exceeds the limit, so the subtraction cannot wrap below zero; the charge is
    // refused before it is added.
    if (bytes + kValueBytes > limit - spent_) throw Failed{"the converted save grows beyond its limit"};
    spent_ += bytes + kValueBytes;
  }

  // Keys of different types can come out as the same text; add() then refuses the second one.
  static std::string keyText(const Value& key) {
    switch (key.type) {
      case Type::String: return key.text;
      case Type::Integer: return InvariantNumber::toText(key.integer);
      case Type::Double: return InvariantNumber::toText(key.number);
      case Type::Boolean: return InvariantNumber::toText(key.boolean);
      default: throw Failed{"a table key with no text form"};
    }
  }

  // Charges for a value before building it, so a subtree used in several places is paid for at
  // each use and the limit stops the growth early.
  LegacyValue convert(const ValuePtr& member) {
    const Value& v = *member;
    switch (v.type) {
      case Type::Undefined:
      case Type::Null:
      case Type::IntVector:
      case Type::UIntVector:
      case Type::DoubleVector:
      case Type::ByteArray:
        // The member keeps its key with none as its value, and still costs the flat charge.
        spend(0);
        return std::monostate{};
      case Type::Boolean: spend(0); return v.boolean;
      case Type::Integer: spend(0); return v.integer;
      case Type::Double:
      case Type::Date: spend(0); return v.number;
      case Type::String:
      case Type::Xml:
      case Type::XmlDocument: spend(v.text.size()); return v.text;
      case Type::Object: spend(0); return object(v);
      case Type::Dictionary: spend(0); return table(v);
      case Type::Array:
      case Type::ObjectVector: spend(0); return list(v);
    }
    return std::monostate{};
  }

  std::size_t spent_ = 0;
};

// Runs a conversion so that the caller gets either a dictionary or a reason, not both. Exceptions
// other than these two pass through.
template <class Convert>
LegacySaveConversion::Result run(Convert convert) {
  LegacySaveConversion::Result result;
  try {
    result.dictionary = convert();
  } catch (const Failed& failed) {
    result.dictionary.reset();
    result.error = failed.reason;
  } catch (const std::bad_alloc&) {
    result.dictionary.reset();
    result.error = "out of memory";
  }
  return result;
}

bool isNone(const ValuePtr& v) {
  return !v || v->type == Type::Null || v->type == Type::Undefined;
}

// Copies a none or scalar value into out, whichever save type that is. For a nested dictionary it
// returns false and leaves out untouched, which callers use as the test for nesting.
template <class Out>
bool scalar(const LegacyValue& value, Out& out) {
  return std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The choice is made at compile time, so no assignment from a dictionary pointer to Out is
        // ever compiled.
        if constexpr (std::is_same_v<T, std::shared_ptr<const LegacyDictionary>>) {
          return false;
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          out = SaveNull();
          return true;
        } else {
          out = v;
          return true;
        }
      },
      value);
}

}  // namespace

LegacySaveConversion::Result LegacySaveConversion::convertAmfObject(const ValuePtr& object) {
  // None counts as success with an empty dictionary, so ok() is true.
  if (isNone(object)) return {std::make_shared<LegacyDictionary>(), ""};
  if (object->type != Type::Object) return {nullptr, "the value is no object"};
  return run([&] { return Converter().object(*object); });
}

LegacySaveConversion::Result LegacySaveConversion::hashtableToDictionary(const ValuePtr& table) {
  if (isNone(table)) return {std::make_shared<LegacyDictionary>(), ""};
  if (table->type != Type::Dictionary) return {nullptr, "the value is no table"};
  return run([&] { return Converter().table(*table); });
}

LegacySaveConversion::Image LegacySaveConversion::toSaveImage(const LegacyDictionary& dictionary) {
  Image image;
  for (const auto& [key, value] : dictionary.entries) {
    const auto* nested = std::get_if<std::shared_ptr<const LegacyDictionary>>(&value);
    if (!nested) {
      SaveValue out;
      // The result can be ignored: nested dictionaries were ruled out just above.
      scalar(value, out);
      image.values[key] = std::move(out);
      continue;
    }
    SaveDictionary outer;
    bool fits = true;
    // With {"a": {"b": {"c": 1}}}, b becomes a sub-dictionary of a. If c held a dictionary too,
    // the whole entry "a" would be skipped, not just c.
    for (const auto& [innerKey, inner] : (*nested)->entries) {
      SaveDictionaryValue entry;
      if (!scalar(inner, entry)) {
        SaveSubDictionary sub;
        // scalar() returned false, so inner is certain to hold a dictionary and std::get cannot
        // throw.
        for (const auto& [leafKey, leaf] : std::get<std::shared_ptr<const LegacyDictionary>>(inner)->entries) {
          SaveScalar s;
          if (!scalar(leaf, s)) {
            fits = false;
            break;
          }
          sub.entries().emplace_back(leafKey, std::move(s));
        }
        entry = std::move(sub);
      }
      // The break above leaves only the leaf loop; this one stops the entry before a half-filled
      // sub-dictionary is added.
      if (!fits) break;
      outer.entries().emplace_back(innerKey, std::move(entry));
    }
    if (fits)
      image.values[key] = std::move(outer);
    else
      image.skipped.push_back(key + ": nested more than two dictionaries deep");
  }
  return image;
}
