# The catalog test: extracts the lookup keys from the sources as they stand,
# has msgfmt check each catalog named in po/LINGUAS, and runs the catalog
# check against the fresh template.
#   cmake -DSOURCE_DIR=<top of the tree> -DWORK_DIR=<scratch folder>
#         -DCHECKER=<tarvex-catalog-check> -P CheckCatalogs.cmake
foreach(required SOURCE_DIR WORK_DIR CHECKER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckCatalogs.cmake needs -D${required}=...")
  endif()
endforeach()

find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
file(MAKE_DIRECTORY ${WORK_DIR})

set(OUTPUT ${WORK_DIR}/tarvex.pot)
include(${SOURCE_DIR}/po/ExtractMessages.cmake)

file(STRINGS ${SOURCE_DIR}/po/LINGUAS linguas_lines REGEX "^[^#]")
string(REGEX MATCHALL "[^ \t;]+" linguas "${linguas_lines}")
if(NOT linguas)
  message(FATAL_ERROR "po/LINGUAS names no language")
endif()

set(catalogs)
foreach(lang IN LISTS linguas)
  set(po ${SOURCE_DIR}/po/${lang}.po)
  execute_process(
    COMMAND ${MSGFMT_EXECUTABLE} --check --output-file=${WORK_DIR}/${lang}.mo ${po}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt --check rejects ${po}")
  endif()
  list(APPEND catalogs ${po})
endforeach()

execute_process(COMMAND ${CHECKER} ${OUTPUT} ${catalogs} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the catalogs do not cover the sources' texts (see above)")
endif()
