#include "platform/Json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

BJsonValue FromQt(const QJsonValue& value)
{
  switch (value.type()) {
    case QJsonValue::Bool:
      return BJsonValue::Bool(value.toBool());
    case QJsonValue::Double:
      return BJsonValue::Number(value.toDouble());
    case QJsonValue::String:
      return BJsonValue::String(value.toString().toStdString());
    case QJsonValue::Array: {
      BJsonValue array = BJsonValue::Array();
      for (const QJsonValue& item : value.toArray())
        array.Append(FromQt(item));
      return array;
    }
    case QJsonValue::Object: {
      BJsonValue object = BJsonValue::Object();
      const QJsonObject members = value.toObject();
      for (auto it = members.begin(); it != members.end(); ++it)
        object.Set(it.key().toStdString(), FromQt(it.value()));
      return object;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      break;
  }
  return BJsonValue();
}

QJsonValue ToQt(const BJsonValue& value)
{
  switch (value.GetKind()) {
    case BJsonValue::Kind::kNull:
      return QJsonValue(QJsonValue::Null);
    case BJsonValue::Kind::kBool:
      return QJsonValue(value.BoolValue());
    case BJsonValue::Kind::kNumber:
      return QJsonValue(value.NumberValue());
    case BJsonValue::Kind::kString:
      return QJsonValue(QString::fromStdString(value.StringValue()));
    case BJsonValue::Kind::kArray: {
      QJsonArray array;
      for (const BJsonValue& item : value.Items())
        array.append(ToQt(item));
      return array;
    }
    case BJsonValue::Kind::kObject: {
      QJsonObject object;
      for (const auto& [key, member] : value.Members())
        object.insert(QString::fromStdString(key), ToQt(member));
      return object;
    }
  }
  return QJsonValue();
}

}  // namespace

BJsonValue BJsonValue::Bool(bool value)
{
  BJsonValue result;
  result.fKind = Kind::kBool;
  result.fBool = value;
  return result;
}

BJsonValue BJsonValue::Number(double value)
{
  BJsonValue result;
  result.fKind = Kind::kNumber;
  result.fNumber = value;
  return result;
}

BJsonValue BJsonValue::String(std::string value)
{
  BJsonValue result;
  result.fKind = Kind::kString;
  result.fString = std::move(value);
  return result;
}

BJsonValue BJsonValue::Array()
{
  BJsonValue result;
  result.fKind = Kind::kArray;
  return result;
}

BJsonValue BJsonValue::Object()
{
  BJsonValue result;
  result.fKind = Kind::kObject;
  return result;
}

void BJsonValue::Append(BJsonValue item)
{
  if (fKind == Kind::kArray)
    fItems.push_back(std::move(item));
}

void BJsonValue::Set(std::string key, BJsonValue value)
{
  if (fKind != Kind::kObject)
    return;
  for (auto& member : fMembers) {
    if (member.first == key) {
      member.second = std::move(value);
      return;
    }
  }
  fMembers.emplace_back(std::move(key), std::move(value));
}

status_t ParseJson(std::string_view text, BJsonValue* value, std::string* error)
{
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(
      QByteArray(text.data(), static_cast<qsizetype>(text.size())), &parseError);
  if (document.isNull()) {
    if (error != nullptr)
      *error = parseError.errorString().toStdString();
    return B_BAD_VALUE;
  }
  if (value != nullptr)
    *value = document.isObject() ? FromQt(document.object()) : FromQt(document.array());
  return B_OK;
}

std::string WriteJson(const BJsonValue& value)
{
  QJsonDocument document;
  if (value.GetKind() == BJsonValue::Kind::kArray)
    document.setArray(ToQt(value).toArray());
  else
    document.setObject(value.GetKind() == BJsonValue::Kind::kObject ? ToQt(value).toObject()
                                                                     : QJsonObject());
  return document.toJson(QJsonDocument::Indented).toStdString();
}
