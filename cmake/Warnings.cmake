# Every target of ours compiles with the same warnings; TARVEX_WERROR turns
# them into errors so that a warning cannot slip into main.
option(TARVEX_WERROR "Treat warnings as errors" OFF)

function(tarvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wconversion -Wno-sign-conversion
                                           # Command codes are four-character constants ('Calc').
                                           -Wno-multichar)
  if(TARVEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
