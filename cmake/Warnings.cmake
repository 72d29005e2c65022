# Warnings for our own targets; call tavrin_warnings(target).
function(tavrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
