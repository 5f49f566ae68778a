#include "shell/CalculationJson.h"

#include "platform/Json.h"
#include "platform/WholeFileIO.h"

namespace {

BJsonValue ToJson(const DocumentNode& node)
{
  switch (node.kind) {
    case DocumentNode::Kind::kNull:
      return BJsonValue();
    case DocumentNode::Kind::kFlag:
      return BJsonValue::Bool(node.flag);
    case DocumentNode::Kind::kNumber:
      return BJsonValue::Number(node.number);
    case DocumentNode::Kind::kText:
      return BJsonValue::String(node.text);
    case DocumentNode::Kind::kList: {
      BJsonValue list = BJsonValue::Array();
      for (const DocumentNode& item : node.items)
        list.Append(ToJson(item));
      return list;
    }
    case DocumentNode::Kind::kGroup: {
      BJsonValue group = BJsonValue::Object();
      for (const auto& [key, member] : node.members)
        group.Set(key, ToJson(member));
      return group;
    }
  }
  return BJsonValue();
}

DocumentNode FromJson(const BJsonValue& value)
{
  switch (value.GetKind()) {
    case BJsonValue::Kind::kNull:
      return DocumentNode();
    case BJsonValue::Kind::kBool:
      return DocumentNode::Flag(value.BoolValue());
    case BJsonValue::Kind::kNumber:
      return DocumentNode::Number(value.NumberValue());
    case BJsonValue::Kind::kString:
      return DocumentNode::Text(value.StringValue());
    case BJsonValue::Kind::kArray: {
      DocumentNode list;
      list.kind = DocumentNode::Kind::kList;
      for (const BJsonValue& item : value.Items())
        list.items.push_back(FromJson(item));
      return list;
    }
    case BJsonValue::Kind::kObject: {
      DocumentNode group = DocumentNode::Group();
      for (const auto& [key, member] : value.Members())
        group.Set(key, FromJson(member));
      return group;
    }
  }
  return DocumentNode();
}

CalculationReading Refused(CalculationFault fault, std::string value = {})
{
  CalculationReading reading;
  reading.fault = fault;
  reading.value = std::move(value);
  return reading;
}

}  // namespace

std::string CalculationText(const Calculation& calculation)
{
  return WriteJson(ToJson(CalculationDocument(calculation)));
}

CalculationReading ReadCalculationText(const std::string& text, NotchModelList models)
{
  if (text.size() > kCalculationSizeLimit)
    return Refused(CalculationFault::kTooLarge);
  BJsonValue value;
  if (ParseJson(text, &value, nullptr) != B_OK)
    return Refused(CalculationFault::kNotCalculationFile);
  return ReadCalculation(FromJson(value), models);
}

CalculationReading ReadCalculationFile(const std::string& path, NotchModelList models)
{
  std::string text;
  std::string error;
  switch (ReadWholeFile(path, kCalculationSizeLimit, &text, &error)) {
    case B_OK:
      return ReadCalculationText(text, models);
    case B_NOT_A_REGULAR_FILE:
      return Refused(CalculationFault::kNotRegularFile);
    case B_FILE_TOO_LARGE:
      return Refused(CalculationFault::kTooLarge);
    default:
      return Refused(CalculationFault::kUnreadable, error);
  }
}
