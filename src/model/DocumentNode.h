// A document as a tree of plain values (texts, numbers, true or false,
// lists and groups of keyed values), the shape a calculation file has once
// read. Reading and writing its text is the kit's (JSON); what the keys mean
// is CalculationFile's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct DocumentMember;

struct DocumentNode {
  enum class Kind { kNull, kFlag, kNumber, kText, kList, kGroup };

  Kind kind = Kind::kNull;
  bool flag = false;
  double number = 0;
  std::string text;
  std::vector<DocumentNode> items;                              // a list's
  // A group's, keys unique. A struct of its own, not a std::pair: a pair may
  // not hold the node while the node is still being declared (clang refuses).
  std::vector<DocumentMember> members;

  static DocumentNode Flag(bool value);
  static DocumentNode Number(double value);
  static DocumentNode Text(std::string value);
  static DocumentNode Group();

  // A group's member of that key; null for none (or for no group).
  const DocumentNode* Member(std::string_view key) const;
  // Adds or replaces a group's member.
  void Set(std::string key, DocumentNode value);
};

// A group's member: structured bindings read it as [key, value].
struct DocumentMember {
  std::string key;
  DocumentNode value;
};
