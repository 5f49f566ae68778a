// What the user is told when a calculation file is not opened: the alert's
// title and, for each fault, a text template naming the file (%1), the key
// at fault (%2) and what stood there (%3), as keys of the text lookup. The
// templates are filled in the user's language by the shell, which shows the
// alert.
#pragma once

#include <string>
#include <vector>

#include "model/CalculationFile.h"
#include "model/TextKey.h"

inline constexpr const char* kCalculationNotOpenedTitle = TextKey("Calculation not opened");

struct CalculationRefusal {
  const char* message;              // a key of the text lookup, with %1 to %3
  std::vector<std::string> values;  // the file's name, the key, the value
};

// reading.fault must not be kNone.
CalculationRefusal RefusalOf(const CalculationReading& reading, const std::string& fileName);
