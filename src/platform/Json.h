// A JSON value and its text: reading a document of people-readable JSON into
// a tree of plain values, and writing a tree out as indented UTF-8 text, both
// done by Qt's JSON support behind this header. Keys of an object keep no
// order of their own: the text lists them sorted, so that one tree always
// gives the same bytes. What a document means is the caller's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SupportDefs.h"

class BJsonValue {
public:
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

  BJsonValue() = default;
  static BJsonValue Bool(bool value);
  static BJsonValue Number(double value);
  static BJsonValue String(std::string value);
  static BJsonValue Array();
  static BJsonValue Object();

  Kind GetKind() const { return fKind; }
  bool BoolValue() const { return fBool; }
  double NumberValue() const { return fNumber; }
  const std::string& StringValue() const { return fString; }
  const std::vector<BJsonValue>& Items() const { return fItems; }
  const std::vector<std::pair<std::string, BJsonValue>>& Members() const { return fMembers; }

  // An array's next item; an object's member (a key already there is
  // replaced). Either does nothing on a value of another kind.
  void Append(BJsonValue item);
  void Set(std::string key, BJsonValue value);

private:
  Kind fKind = Kind::kNull;
  bool fBool = false;
  double fNumber = 0;
  std::string fString;
  std::vector<BJsonValue> fItems;
  std::vector<std::pair<std::string, BJsonValue>> fMembers;
};

// B_OK with value set when text is one JSON document (an object or an
// array); B_BAD_VALUE otherwise, with error the parser's reason and value
// left alone.
status_t ParseJson(std::string_view text, BJsonValue* value, std::string* error);

// value as indented JSON text ending in a line feed; an object's keys
// sorted. A value that is neither an object nor an array is written as an
// empty object.
std::string WriteJson(const BJsonValue& value);
