#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/SaveValue.h"
#include "data/etc_data.h"

/// The typed text encoding of the save store: each value is kept as a type tag and a text.
///
/// Tags: "PS" text, "PF" float, "PI" int32, "PB" bool, "PUI" uint32, "PD" double, "PL" int64, "P"
/// null (text "null", never read back); lists "V" + element code, lists of lists "VV" + code, with
/// the codes "S" text, "N" float, "I" int32, "B" bool, "UI" uint32, "D" double, "L" int64;
/// dictionaries "A", and "AA" when an entry is itself a dictionary.
///
/// Texts: scalars by InvariantNumber ("True"/"False" for truth values, texts unchanged). A list
/// writes each element followed by LF, an absent element as "null"; a list of lists writes each
/// element followed by TAB and ends each row with LF. A dictionary writes its keys in ascending
/// order, one line each: "&key1=" key "&value=" text, LF; an inner dictionary's entries go on its
/// key's line in their own order as "&key1=" key "&key2=" inner key "&value=" text, each with TAB.
///
/// Reading is tolerant: CR LF counts as LF, the piece after the last LF is dropped, "null" and
/// "undefined" list elements are absent (the list then reads back as a list of optional elements),
/// and dictionary values come back as texts. A row whose text is NULL or is no value of its tag's
/// kind (a scalar or a list element that does not parse) does not decode.
class MySQLEncoding {
 public:
  /// How one row decodes.
  enum class RowStatus { Decoded, UnknownTag, Undecodable };

  /// The row {key, text, tag} of a value.
  static etc_data createRecord(const std::string& key, const SaveValue& value);
  /// Fills the tag ("A" or "AA") and the text of a dictionary value.
  static void dictionaryToRecord(const SaveDictionary& dictionary, const std::string& key, etc_data& record);

  /// Decodes one row by its tag. Decoded fills value; otherwise reason says why not.
  static RowStatus readRecord(const etc_data& record, SaveValue& value, std::string& reason);
  /// A list of a "V" + element code tag; nullopt when an element does not parse or the code is unknown.
  static std::optional<SaveValue> getListByVRecord(std::string_view text, std::string_view tag);
  /// A list of lists of a "VV" + element code tag; nullopt as for getListByVRecord.
  static std::optional<SaveValue> getListByVVRecord(std::string_view text, std::string_view tag);
  /// The dictionary of an "A" or "AA" row, every value as a text.
  static SaveDictionary csvToDictionary(std::string_view text, std::string_view tag);
  /// The pieces of text split at "&" + key + "=" (piece 0 is what precedes the first one), each
  /// cut at its first "&".
  static std::vector<std::string> getParseQuery(std::string_view key, std::string_view text);
};
