# Strict warnings for our own targets only; Qt's and GoogleTest's headers come in as system headers.
function(tavrelo_strict_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Werror=return-type)
  endif()
endfunction()
