#include "model/DocumentNode.h"

DocumentNode DocumentNode::Flag(bool value)
{
  DocumentNode node;
  node.kind = Kind::kFlag;
  node.flag = value;
  return node;
}

DocumentNode DocumentNode::Number(double value)
{
  DocumentNode node;
  node.kind = Kind::kNumber;
  node.number = value;
  return node;
}

DocumentNode DocumentNode::Text(std::string value)
{
  DocumentNode node;
  node.kind = Kind::kText;
  node.text = std::move(value);
  return node;
}

DocumentNode DocumentNode::Group()
{
  DocumentNode node;
  node.kind = Kind::kGroup;
  return node;
}

const DocumentNode* DocumentNode::Member(std::string_view key) const
{
  for (const auto& [name, value] : members) {
    if (name == key)
      return &value;
  }
  return nullptr;
}

void DocumentNode::Set(std::string key, DocumentNode value)
{
  for (auto& [name, held] : members) {
    if (name == key) {
      held = std::move(value);
      return;
    }
  }
  members.push_back(DocumentMember{std::move(key), std::move(value)});
}
