# TARVEX_SANITIZE selects a sanitizer build for the whole tree:
#   "address"  address plus undefined-behaviour sanitizers
#   "thread"   thread sanitizer
set(TARVEX_SANITIZE "" CACHE STRING "Sanitizer build: address, thread or empty")

if(TARVEX_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(TARVEX_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT TARVEX_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TARVEX_SANITIZE must be address, thread or empty")
endif()
