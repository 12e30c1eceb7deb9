# SPDX-License-Identifier: GPL-3.0-or-later
# The game's layers. Each is a static library whose code may include only its own folders and those
# of the layers it uses: its include path is a folder of links to its own source folders (plus its
# generated headers), never the project's root, so an include that points up or across the layers
# does not compile. tests/support/check_includes.py checks the finer order of the folders inside a
# layer from the map that kobble_write_layer_map() writes.
set(KOBBLE_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)

# Puts <build>/layers/<target> (links to the given source folders) and <build>/generated/<target>
# on the target's include path.
function(kobble_include_root target scope)
  set(root ${KOBBLE_LAYER_DIR}/${target})
  file(MAKE_DIRECTORY ${root} ${KOBBLE_GENERATED_DIR}/${target})
  set(links)
  foreach(folder ${ARGN})
    string(REGEX REPLACE "/.*" "" top ${folder})
    list(APPEND links ${top})
  endforeach()
  list(REMOVE_DUPLICATES links)
  # A folder that left this layer must not stay reachable through it.
  file(GLOB present RELATIVE ${root} ${root}/*)
  foreach(old ${present})
    if(NOT old IN_LIST links)
      file(REMOVE ${root}/${old})
    endif()
  endforeach()
  foreach(top ${links})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${top} ${root}/${top} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root} ${KOBBLE_GENERATED_DIR}/${target})
  set_property(TARGET ${target} PROPERTY KOBBLE_FOLDERS ${ARGN})
endfunction()

# A target of the game's own code (a layer, kobble-tool): its folders' includes are checked.
function(kobble_checked_target target)
  set_property(GLOBAL APPEND PROPERTY KOBBLE_LAYERS ${target})
endfunction()

# kobble_layer(NAME FOLDERS lowest ... highest USES lower-layer ...)
# Folders are listed lowest first: each may include the ones before it, not those after; folders
# given as one quoted item ("system email") may include each other.
function(kobble_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES")
  add_library(${name} STATIC)
  set(folders)
  foreach(group ${LAYER_FOLDERS})
    string(REPLACE " " ";" members "${group}")
    list(APPEND folders ${members})
  endforeach()
  kobble_include_root(${name} PUBLIC ${folders})
  set_property(TARGET ${name} PROPERTY KOBBLE_FOLDER_ORDER ${LAYER_FOLDERS})
  kobble_checked_target(${name})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
endfunction()

# <build>/layers/map.txt: for each layer (and each target with an include root of its own) its folders
# in order, the layers it uses and its sources; the PROGRAMS' sources too, so that the check can tell
# a source no target builds.
function(kobble_write_layer_map)
  cmake_parse_arguments(PARSE_ARGV 0 MAP "" "" "PROGRAMS")
  get_property(layers GLOBAL PROPERTY KOBBLE_LAYERS)
  set(text "")
  foreach(target ${layers} ${MAP_PROGRAMS})
    if(target IN_LIST layers)
      string(APPEND text "layer ${target}\n")
      get_target_property(order ${target} KOBBLE_FOLDER_ORDER)
      if(NOT order)
        get_target_property(order ${target} KOBBLE_FOLDERS)
      endif()
      foreach(group ${order})
        string(APPEND text "rank ${group}\n")
      endforeach()
      get_target_property(uses ${target} LINK_LIBRARIES)
      foreach(used ${uses})
        if(used IN_LIST layers)
          string(APPEND text "uses ${used}\n")
        endif()
      endforeach()
    else()
      string(APPEND text "program ${target}\n")
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      string(APPEND text "source ${source}\n")
    endforeach()
  endforeach()
  file(WRITE ${KOBBLE_LAYER_DIR}/map.txt "${text}")
endfunction()
