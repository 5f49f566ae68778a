# Shows that the catalog test rejects the faults it leaves to gettext:
# copies of po/de.po with one key dropped, one translation emptied and one
# marked fuzzy must each fail CheckCatalogs.cmake with msgcmp's word for that
# fault, and copies with a placeholder dropped or added with msgfmt's, even
# where the copy has lost its qt-format flag; the unchanged copy and one with
# its placeholders reordered pass. One copy with a line feed dropped shows
# that the project's own rules run on the real catalog too.
#   cmake -DSOURCE_DIR=<top of the tree> -DWORK_DIR=<scratch folder>
#         -DCHECKER=<tarvex-catalog-check> -DBUILT_KEYS=<tarvex-built-keys> -P CatalogFaults.cmake
foreach(required SOURCE_DIR WORK_DIR CHECKER BUILT_KEYS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CatalogFaults.cmake needs -D${required}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
file(READ ${SOURCE_DIR}/po/de.po good)

set(failures 0)
# check_case(NAME FROM TO EXPECTED): the copy with FROM replaced by TO must
# fail with EXPECTED in the output (or pass, for an empty EXPECTED).
function(check_case name from to expected)
  string(FIND "${good}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: po/de.po holds no '${from}' to change")
  endif()
  string(REPLACE "${from}" "${to}" text "${good}")
  set(po ${WORK_DIR}/${name}.po)
  file(WRITE ${po} "${text}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DWORK_DIR=${WORK_DIR}/${name}
            -DCHECKER=${CHECKER} -DBUILT_KEYS=${BUILT_KEYS} -DCATALOGS=${po}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckCatalogs.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(caught TRUE)
  if(expected STREQUAL "")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${name}: the unchanged catalog fails:\n${out}")
      set(caught FALSE)
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "${name}: the catalog passes")
    set(caught FALSE)
  elseif(NOT out MATCHES "${expected}")
    message(SEND_ERROR "${name}: fails without '${expected}':\n${out}")
    set(caught FALSE)
  else()
    message(STATUS "${name}: rejected (${expected})")
  endif()
  if(NOT caught)
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

set(ok "msgid \"Ok\"\nmsgstr \"OK\"\n")
set(model "msgid \"Model\"\nmsgstr \"Modell\"\n")
check_case(unchanged "${ok}" "${ok}" "")
check_case(missing "${ok}" "" "used but not defined")
check_case(untranslated "${ok}" "msgid \"Ok\"\nmsgstr \"\"\n" "this message is untranslated")
check_case(fuzzy "${model}" "#, fuzzy\n${model}" "needs to be reviewed")
set(stress "#, qt-format\nmsgid \"Nominal stress %1\"\nmsgstr \"Nennspannung %1\"")
set(unflagged "msgid \"Nominal stress %1\"\nmsgstr")
check_case(placeholder_dropped "${stress}" "${unflagged} \"Nennspannung\""
           "for argument 1 doesn't exist in 'msgstr'")
check_case(placeholder_added "${stress}" "${unflagged} \"Nennspannung %1 (%2)\""
           "for argument 2, as in 'msgstr', doesn't exist in 'msgid'")
check_case(placeholders_reordered "msgstr \"Kt-Kurve für %1, D/d %2;"
           "msgstr \"Kt-Kurve (D/d %2) für %1;" "")
# A key built from a model's range (tarvex-built-keys) is checked as a
# source's: here the D/d alert of the shoulder under torsion.
set(narrow "\"( 1.09 <= D/d <= 2)\"\nmsgstr \"\"\n")
check_case(built_key_untranslated
           "${narrow}\"Der eingegebene Wert von D/d liegt außerhalb des Gültigkeitsbereichs\\n\"\n\"( 1.09 <= D/d <= 2)\"\n"
           "${narrow}" "this message is untranslated")
check_case(line_feed_dropped "Gültigkeitsbereichs\\n\"" "Gültigkeitsbereichs \""
           "0 line feeds in the translation, 1 in the key")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the catalog faults were not caught")
endif()
