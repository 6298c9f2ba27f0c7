# Warnings as errors on our own code; third-party headers come in as SYSTEM includes.
add_library(zumiko_warnings INTERFACE)
target_compile_options(zumiko_warnings INTERFACE -Wall -Wextra -Werror)

# A library made of every .cpp under DIR (new files are picked up on the next build).
function(zumiko_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
