// The content of a calculation file: the model by its stable key and, for
// each window (CalculationSections), the texts of its fields as typed, its
// units, its choices and whether it was open; never a result, so that an
// opened file is calculated afresh. Writing gives a document tree; reading
// takes one and checks every value as untrusted input, stopping at the first
// fault. The text of the file (JSON) is the kit's; what the user is told of
// a fault is CalculationRefusal's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/CalculationSections.h"
#include "model/DocumentNode.h"
#include "model/NotchModels.h"

// The file's format; a file of a higher one is refused as newer.
inline constexpr int kCalculationFormat = 1;
// What a file says it is: its MIME type, under the key "type".
inline constexpr const char* kCalculationType = "application/x-tarvex-calculation";
inline constexpr const char* kCalculationExtension = "tarvex";
// No calculation file comes near this: a larger one is refused unread.
inline constexpr size_t kCalculationSizeLimit = 1024 * 1024;

struct Calculation {
  const NotchModel* model = nullptr;
  std::vector<SectionState> sections;  // one per CalculationSections entry, in order

  bool operator==(const Calculation&) const = default;
};

// Every section at its default, under model.
Calculation DefaultCalculation(const NotchModel& model);

DocumentNode CalculationDocument(const Calculation& calculation);

// Why a file was not opened. The first group is found by reading the file
// (the shell's), the rest in its content.
enum class CalculationFault {
  kNone,
  kUnreadable,     // the system's reason in value
  kNotRegularFile,
  kTooLarge,
  kNotCalculationFile,  // no JSON, no group, or no "type" naming a calculation
  kNewerFormat,         // value: the format
  kNotWholeNumber,
  kUnknownModel,        // value: the key given
  kNotText,
  kNotTrueOrFalse,
  kNotGroup,
  kUnknownValue,        // value: the key given
};

struct CalculationReading {
  CalculationFault fault = CalculationFault::kNone;
  std::string key;    // where: "windows.notch-factor.texts.d"
  std::string value;  // what, where the fault says
  Calculation calculation;  // when fault is kNone
};

// The model is looked up in models by its identity. Keys it does not know
// are ignored; a missing text is empty, a missing
// section, units or choice its default.
CalculationReading ReadCalculation(const DocumentNode& root,
                                   NotchModelList models = NotchModels());

// True when nothing typed or chosen differs (which windows are open aside):
// the changes the question on quitting is about.
bool SameEntries(const Calculation& a, const Calculation& b);

// "shoulder-bending-Dd-1_2.tarvex": the model's identity and D/d to hundredths,
// '_' for the point and no trailing zeros, as the charts' names; without
// "-Dd" when the text is no number greater than 0 and below 1000.
std::string ProposedCalculationName(const NotchModel& model, std::string_view diameterRatioText);
