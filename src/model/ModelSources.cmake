# The model's sources, in one list for the two builds that compile them: the
# model library (src/model) and the fuzz target, which builds them again with
# the fuzzer's instrumentation (tests/fuzz).
set(tarvex_model_sources
  ${CMAKE_CURRENT_LIST_DIR}/KtModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForceModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepFilletPolynomial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BendingModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorsionModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelsNote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RatioParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RatioText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KtLimit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalculateCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultText.cpp)
