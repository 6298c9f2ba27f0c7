# Fails when any of our C++ sources differs from what the repository's .clang-format makes of it.
#   cmake -DCLANG_FORMAT=/usr/bin/clang-format -DSOURCE_DIR=<repo> -P cmake/FormatCheck.cmake
# Every .cpp and .h under our folders counts, files not yet added to git too; build trees are elsewhere.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "format: clang-format is not installed (scripts/install-deps.sh installs it)")
endif()
set(_folders engine Classes jni hosts tests bench tools cmake)
set(_globs)
foreach(folder ${_folders})
  list(APPEND _globs ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE _files ${_globs})
list(LENGTH _files _count)
if(_count EQUAL 0)
  message(FATAL_ERROR "format: no sources found under ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run -Werror ${_files}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _status EQUAL 0)
  # clang-format's own report of the first lines that differ, then one line per differing file.
  string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" _hits "${_err}")
  set(_differ)
  foreach(hit ${_hits})
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" _file "${hit}")
    file(RELATIVE_PATH _file ${SOURCE_DIR} ${_file})
    list(APPEND _differ ${_file})
  endforeach()
  list(REMOVE_DUPLICATES _differ)
  list(JOIN _differ "\n  " _list)
  string(SUBSTRING "${_err}" 0 4000 _head)
  execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE _version OUTPUT_STRIP_TRAILING_WHITESPACE)
  message(NOTICE "${_head}${_out}")
  message(FATAL_ERROR "format: these files differ from .clang-format (${_version}); run clang-format -i on them:\n"
                      "  ${_list}")
endif()
message(STATUS "format: ${_count} files as .clang-format has them")
