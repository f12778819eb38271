# Checks that every source file under SOURCE_DIR includes only headers of its
# own folder or of the folders listed before it in LAYERS (a comma-separated
# list, lowest layer first). data and analysis know no screen and no devices,
# so they may not include platform either. The *_main.cpp files are the
# programs' entry points, which put the layers together, and are not checked.
#
#   cmake -DSOURCE_DIR=src -DLAYERS=platform,data,... -P check_layers.cmake
#
# Prints one line per forbidden include and fails when there is any.
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=DIR -DLAYERS=a,b,... -P check_layers.cmake")
endif()
string(REPLACE "," ";" layers "${LAYERS}")
set(layers_without_devices data analysis)
get_filename_component(source_dir "${SOURCE_DIR}" ABSOLUTE)

file(GLOB_RECURSE files RELATIVE "${source_dir}" "${source_dir}/*.h" "${source_dir}/*.cpp")
list(SORT files)
set(violations 0)
foreach(file IN LISTS files)
  if(file MATCHES "_main\\.cpp$")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" folder "${file}")
  list(FIND layers "${folder}" own)
  if(own EQUAL -1 OR folder STREQUAL file)
    message("${file}: is in no folder of the layer order")
    math(EXPR violations "${violations} + 1")
    continue()
  endif()
  get_filename_component(file_dir "${source_dir}/${file}" DIRECTORY)
  file(STRINGS "${source_dir}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
    # Found as the compiler finds it: beside the including file, else from the source root.
    if(EXISTS "${file_dir}/${included}")
      set(path "${file_dir}/${included}")
    else()
      set(path "${source_dir}/${included}")
    endif()
    cmake_path(NORMAL_PATH path)
    file(RELATIVE_PATH relative "${source_dir}" "${path}")
    string(REGEX MATCH "^[^/]+" used "${relative}")
    list(FIND layers "${used}" used_index)
    if(used_index EQUAL -1 OR used STREQUAL relative)
      set(reason "is in no folder of the layer order")
    elseif(used_index GREATER own)
      set(reason "is in ${used}/, listed after ${folder}/")
    elseif(folder IN_LIST layers_without_devices AND used STREQUAL "platform")
      set(reason "is in platform/, which ${folder}/ may not use")
    else()
      continue()
    endif()
    message("${file}: \"${included}\" ${reason}")
    math(EXPR violations "${violations} + 1")
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) break the layer order ${LAYERS}")
endif()
list(LENGTH files count)
message("${count} files follow the layer order")
