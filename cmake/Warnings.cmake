# Warnings as errors on our own code; third-party headers come in as SYSTEM includes.
# GCC 12 reports a bogus -Wrestrict inside std::string at -O2 (GCC bug 105651), so that one warning is off.
add_library(zumiko_warnings INTERFACE)
# Under the sanitizers GCC's flow analysis also reports false maybe-uninitialized warnings inside the
# standard library (std::regex, std::function), so that warning is off in sanitizer builds only.
target_compile_options(zumiko_warnings INTERFACE -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(ZUMIKO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zumiko_warnings INTERFACE -Wno-maybe-uninitialized)
endif()

# A library made of every .cpp under DIR (new files are picked up on the next build).
function(zumiko_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
