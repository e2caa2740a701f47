# Each layer gets an include root of its own that holds only that layer's folder, so a file can
# include what it is built on and nothing above it: an engine file that includes a game header
# fails to compile. The roots are folders of symbolic links in the build tree; the sources stay
# where they are and every include keeps its "layer/folder/File.h" form.
# A layer may be a folder inside another ("game/core"): its root holds that folder alone.
function(curbside_include_root target layer)
  string(REPLACE "/" "-" root_name ${layer})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${root_name})
  get_filename_component(parent ${root}/${layer} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(kind STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
