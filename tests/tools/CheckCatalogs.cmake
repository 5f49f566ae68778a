# The catalog test: extracts the lookup keys from the sources as they stand
# (xgettext marks those with placeholders %1, %2, ... as qt-format), has
# msgfmt check each catalog named in po/LINGUAS, and again merged with the
# fresh template, so that each translation keeps its key's placeholders
# whatever flags the catalog carries; msgcmp checks that each translates
# every key of the template (none missing, empty or fuzzy), and the project's
# own rules (line feeds, centring) run on top.
#   cmake -DSOURCE_DIR=<top of the tree> -DWORK_DIR=<scratch folder>
#         -DCHECKER=<tarvex-catalog-check> -DBUILT_KEYS=<tarvex-built-keys> [-DCATALOGS=<a.po;b.po>]
#         -P CheckCatalogs.cmake
# CATALOGS, when given, replaces the catalogs of po/LINGUAS.
foreach(required SOURCE_DIR WORK_DIR CHECKER BUILT_KEYS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckCatalogs.cmake needs -D${required}=...")
  endif()
endforeach()

find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_program(MSGCMP_EXECUTABLE msgcmp REQUIRED)
find_program(MSGMERGE_EXECUTABLE msgmerge REQUIRED)
file(MAKE_DIRECTORY ${WORK_DIR})

set(OUTPUT ${WORK_DIR}/tarvex.pot)
include(${SOURCE_DIR}/po/ExtractMessages.cmake)

if(DEFINED CATALOGS)
  set(catalogs ${CATALOGS})
else()
  file(STRINGS ${SOURCE_DIR}/po/LINGUAS linguas_lines REGEX "^[^#]")
  string(REGEX MATCHALL "[^ \t;]+" linguas "${linguas_lines}")
  if(NOT linguas)
    message(FATAL_ERROR "po/LINGUAS names no language")
  endif()
  set(catalogs)
  foreach(lang IN LISTS linguas)
    list(APPEND catalogs ${SOURCE_DIR}/po/${lang}.po)
  endforeach()
endif()

foreach(po IN LISTS catalogs)
  get_filename_component(name ${po} NAME_WE)
  execute_process(
    COMMAND ${MSGFMT_EXECUTABLE} --check --output-file=${WORK_DIR}/${name}.mo ${po}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt --check rejects ${po}")
  endif()
  # The template's flags, the translations of the catalog. msgmerge marks a
  # translation that breaks its format fuzzy, so fuzzy ones are checked too
  # (msgcmp below rejects every fuzzy one anyway).
  execute_process(
    COMMAND ${MSGMERGE_EXECUTABLE} --quiet --no-fuzzy-matching
            --output-file=${WORK_DIR}/${name}.merged.po ${po} ${OUTPUT}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgmerge cannot merge ${po} with the template")
  endif()
  execute_process(
    COMMAND ${MSGFMT_EXECUTABLE} --check-format --use-fuzzy --output-file=${WORK_DIR}/${name}.merged.mo
            ${WORK_DIR}/${name}.merged.po
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt --check-format: ${po} does not keep the placeholders of a key")
  endif()
  # Without --use-fuzzy and --use-untranslated, msgcmp counts a fuzzy or empty
  # translation as missing.
  execute_process(COMMAND ${MSGCMP_EXECUTABLE} ${po} ${OUTPUT} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgcmp: ${po} leaves a text of the sources untranslated (see above)")
  endif()
endforeach()

execute_process(COMMAND ${CHECKER} ${OUTPUT} ${catalogs} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the catalogs break the layout of the sources' texts (see above)")
endif()
