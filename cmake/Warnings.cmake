# Warnings as errors on our own code; third-party headers come in as SYSTEM includes.
# GCC 12 reports a bogus -Wrestrict inside std::string at -O2 (GCC bug 105651), so that one warning is off.
add_library(zumiko_warnings INTERFACE)
# Under the sanitizers GCC's flow analysis also reports false maybe-uninitialized warnings inside the
# standard library (std::regex, std::function), so that warning is off in sanitizer builds only.
target_compile_options(zumiko_warnings INTERFACE -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(ZUMIKO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zumiko_warnings INTERFACE -Wno-maybe-uninitialized)
endif()

# The stricter set for code that is clean under it: shadowed names, narrowing and sign-changing
# conversions, float silently widened to double, C casts and virtuals overridden without `override`.
# Still errors, through zumiko_warnings.
add_library(zumiko_strict_warnings INTERFACE)
target_link_libraries(zumiko_strict_warnings INTERFACE zumiko_warnings)
target_compile_options(zumiko_strict_warnings INTERFACE -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
                                                        -Wold-style-cast -Wsuggest-override)

# A library made of every .cpp under DIR (new files are picked up on the next build).
function(zumiko_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
