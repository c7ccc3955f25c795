# Include roots by layer. Headers are included by their folder ("platform/core/Scheduler.h"). Instead
# of the whole of src/, each library of src/<folder> is given a root in the build tree holding links
# to the folders at its rank and below (src/LayerRanks.txt), so that an include up the layers finds
# no file and does not compile. Libraries pass their root on to what links them, which always sits
# at their rank or above.

set(VT_LAYER_TABLE ${CMAKE_SOURCE_DIR}/src/LayerRanks.txt)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VT_LAYER_TABLE})
set(VT_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
# Made afresh, so that a folder moved up the table leaves no link behind (only the links go).
file(REMOVE_RECURSE ${VT_INCLUDE_ROOTS})

# The ranks of the folders of src/: VT_RANK_<folder>, and VT_RANKS, every rank used.
file(STRINGS ${VT_LAYER_TABLE} _vt_rank_lines REGEX "^[0-9]")
set(VT_RANKS)
foreach(_line IN LISTS _vt_rank_lines)
  string(REGEX REPLACE "[ \t]+" ";" _fields "${_line}")
  list(POP_FRONT _fields _rank)
  foreach(_folder IN LISTS _fields)
    if(NOT _folder MATCHES "/" AND IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${_folder})
      set(VT_RANK_${_folder} ${_rank})
      list(APPEND VT_RANKED_FOLDERS ${_folder})
      list(APPEND VT_RANKS ${_rank})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES VT_RANKS)

# A root named `name` holding a link to each of the given folders, under the folder's own name.
function(vt_include_root name)
  foreach(folder IN LISTS ARGN)
    get_filename_component(_base ${folder} NAME)
    file(MAKE_DIRECTORY ${VT_INCLUDE_ROOTS}/${name})
    file(CREATE_LINK ${folder} ${VT_INCLUDE_ROOTS}/${name}/${_base} SYMBOLIC)
  endforeach()
endfunction()

foreach(_rank IN LISTS VT_RANKS)
  foreach(_folder IN LISTS VT_RANKED_FOLDERS)
    if(NOT VT_RANK_${_folder} GREATER _rank)
      vt_include_root(rank-${_rank} ${CMAKE_SOURCE_DIR}/src/${_folder})
    endif()
  endforeach()
endforeach()

# Gives every library defined in src/<folder> the root of the folder's rank.
function(vt_use_layer_root folder)
  if(NOT DEFINED VT_RANK_${folder})
    message(FATAL_ERROR "src/${folder} has no rank: give it one in src/LayerRanks.txt")
  endif()
  get_property(_targets DIRECTORY ${CMAKE_SOURCE_DIR}/src/${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
      target_include_directories(${_target} INTERFACE ${VT_INCLUDE_ROOTS}/rank-${VT_RANK_${folder}})
    elseif(_type MATCHES "LIBRARY$")
      target_include_directories(${_target} PUBLIC ${VT_INCLUDE_ROOTS}/rank-${VT_RANK_${folder}})
    endif()
  endforeach()
endfunction()
