# Writes the message template of the program: every text of src/ that passes
# through the text lookup (GetString) or is marked as a lookup key (TextKey),
# the English trigger of each menu label (TriggerKey: the label is the
# entry's context, the trigger its key), then the keys the program builds
# from its models' data (the range alerts), as the program BUILT_KEYS
# (tarvex-built-keys) writes them.
# Run as a script, so that the build target and the catalog test extract the
# same way from whatever sources exist when they run:
#   cmake -DSOURCE_DIR=<top of the tree> -DOUTPUT=<file.pot> -DBUILT_KEYS=<program>
#         [-DVERSION=<x.y.z>] -P ExtractMessages.cmake
foreach(required SOURCE_DIR OUTPUT BUILT_KEYS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "ExtractMessages.cmake needs -D${required}=...")
  endif()
endforeach()

find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
find_program(MSGCAT_EXECUTABLE msgcat REQUIRED)

set(version_option)
if(DEFINED VERSION)
  set(version_option --package-version=${VERSION})
endif()

# Relative, sorted paths keep the template's source references stable from
# one machine to the next.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)

# The bare --keyword drops xgettext's default C keywords (gettext, _, ...), so
# that only the program's own lookup functions and markers count.
execute_process(
  COMMAND ${XGETTEXT_EXECUTABLE}
          --language=C++ --from-code=UTF-8
          --keyword --keyword=GetString --keyword=TextKey --keyword=TriggerKey:1c,2 --qt
          --add-comments=TRANSLATORS:
          --package-name=Tarvex ${version_option}
          "--copyright-holder=The Tarvex authors"
          --force-po --sort-by-file
          --output=${OUTPUT}.sources
          ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed (${status})")
endif()

execute_process(COMMAND ${BUILT_KEYS} ${OUTPUT}.built RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BUILT_KEYS} failed (${status})")
endif()
# The sources' header and entries first; a built key that a source also
# names keeps the source's entry.
execute_process(
  COMMAND ${MSGCAT_EXECUTABLE} --use-first --output-file=${OUTPUT}
          ${OUTPUT}.sources ${OUTPUT}.built
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msgcat failed (${status})")
endif()
file(REMOVE ${OUTPUT}.sources ${OUTPUT}.built)
