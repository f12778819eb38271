# Runs check_layers.cmake over the fixture tree, which breaks the layer order
# in exactly three includes, and checks that it fails naming those three.
cmake_minimum_required(VERSION 3.20)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/fixture
          -DLAYERS=platform,data,analysis,ui,suite,shell -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layer order")
endif()
set(expected
    "analysis/counts.h: \"ui/window.h\" is in ui/, listed after analysis/"
    "data/reader.cpp: \"../platform/clock.h\" is in platform/, which data/ may not use"
    "suite/notices.cpp: \"shell/loop.h\" is in shell/, listed after suite/")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the check's findings: ${line}")
  endif()
endforeach()
string(REGEX MATCHALL "\n[^\n]*: \"[^\n]*" findings "\n${output}")
list(LENGTH findings count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected 3 findings, got ${count}")
endif()
