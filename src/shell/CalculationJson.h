// A calculation file's bytes: the content (model/CalculationFile.h) written
// as the kit's JSON text, and a file read, measured, parsed and checked
// (model/CalculationFile.h says what is checked). Which file, and what the
// windows do with what was read, is the main window's.
#pragma once

#include <string>

#include "model/CalculationFile.h"

// The file's text: the same calculation always gives the same bytes.
std::string CalculationText(const Calculation& calculation);

// The calculation text holds, or the first fault: unreadable, no regular
// file, over kCalculationSizeLimit, no JSON, then what ReadCalculation
// finds; the model is looked up in models.
CalculationReading ReadCalculationText(const std::string& text,
                                       NotchModelList models = NotchModels());
CalculationReading ReadCalculationFile(const std::string& path,
                                       NotchModelList models = NotchModels());
