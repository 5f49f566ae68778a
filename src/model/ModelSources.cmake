# The model's sources, in one list for the two builds that compile them: the
# model library (src/model) and the fuzz target, which builds them again with
# the fuzzer's instrumentation (tests/fuzz). Each model's own file, named
# <Name>Model.cpp, is found by its name, so that a new model is its file and
# its entry in NotchModels.cpp; the build looks again when a file comes or goes.
file(GLOB tarvex_model_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Model.cpp)
list(SORT tarvex_model_files)
set(tarvex_model_sources
  ${tarvex_model_files}
  ${CMAKE_CURRENT_LIST_DIR}/ForceFit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PilkeyPolynomial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroovePolynomial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InternedText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RangeAlerts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelsNote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RatioParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DecimalParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitConversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RatioText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KtLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChartExtrapolation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalculateCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchSensitivity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchFactorLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FatigueAlerts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchFactorCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchFactorText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotchCurves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarinFactors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnduranceLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FatigueCriteria.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SectionFactors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DecimalParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyFactorValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyFactorCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyChoices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyFactorLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyFactorText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FatigueDiagramCurves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetSearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KfTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KfDesignCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafetyDesignCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalculationSections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalculationFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalculationRefusal.cpp)
