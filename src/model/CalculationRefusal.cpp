#include "model/CalculationRefusal.h"

#include "model/TextKey.h"

namespace {

const char* MessageOf(CalculationFault fault)
{
  switch (fault) {
    case CalculationFault::kNone:
    case CalculationFault::kUnreadable:
      // TRANSLATORS: %1 is the file's name, %3 the system's reason.
      return TextKey("%1 could not be read:\n%3");
    case CalculationFault::kNotRegularFile:
      return TextKey("%1 is not a regular file.");
    case CalculationFault::kTooLarge:
      return TextKey("%1 is larger than 1 MiB:\nno calculation file is that large.");
    case CalculationFault::kNotCalculationFile:
      return TextKey("%1 is not a Tarvex calculation file.");
    case CalculationFault::kNewerFormat:
      // TRANSLATORS: %1 is the file's name, %3 its format number.
      return TextKey(
          "%1 was saved by a newer version of Tarvex\n(format %3; this version reads format 1).");
    case CalculationFault::kNotWholeNumber:
      // TRANSLATORS: %1 is the file's name, %2 the key in the file, as it stands.
      return TextKey("In %1, %2 is not a whole number of 1 or more.");
    case CalculationFault::kUnknownModel:
      // TRANSLATORS: %1 is the file's name, %2 the key ("model"), %3 its value.
      return TextKey("%1 names a model this version does not know:\n%2 is \"%3\".");
    case CalculationFault::kNotText:
      return TextKey("In %1, %2 is not a text.");
    case CalculationFault::kNotTrueOrFalse:
      return TextKey("In %1, %2 is neither true nor false.");
    case CalculationFault::kNotGroup:
      return TextKey("In %1, %2 is not a group of keyed values.");
    case CalculationFault::kUnknownValue:
      return TextKey("In %1, %2 is \"%3\", which this version does not know.");
  }
  return "";
}

}  // namespace

CalculationRefusal RefusalOf(const CalculationReading& reading, const std::string& fileName)
{
  return {MessageOf(reading.fault), {fileName, reading.key, reading.value}};
}
