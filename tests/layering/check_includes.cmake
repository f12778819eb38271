# Fails when a file of data/ or analysis/ under SOURCE_DIR includes a header
# of a folder that knows the screen or the programs (platform/, ui/, suite/,
# database/, shell/ and the folders above them). data/ may include only
# data/; analysis/ only data/ and analysis/. Run with
#   cmake -DSOURCE_DIR=<src> -P check_includes.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(program_folders platform ui suite database shell lotto digits tepidar companions cli)
set(allowed_data data)
set(allowed_analysis data analysis)

set(offences "")
foreach(folder data analysis)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z0-9_]+/")
    foreach(line ${includes})
      string(REGEX MATCH "[\"<]([A-Za-z0-9_]+)/" ignored "${line}")
      set(top "${CMAKE_MATCH_1}")
      if(top IN_LIST program_folders AND NOT top IN_LIST allowed_${folder})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        string(STRIP "${line}" line)
        list(APPEND offences "${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "data/ and analysis/ must not include screen or program headers:\n  ${text}")
endif()
