# The game's data folder, build/data, which the game finds beside its binary: the data files (copied),
# the baked art and the sounds (copied). The fonts are added by their own file.
set(FT_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(FT_DATA_STAMPS)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/stamps)

# Copies a source folder into build/data/<into> whenever one of its files changes.
# The glob also runs for a folder that does not exist yet, so that making it re-runs CMake.
function(ft_copy_folder from into stamp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${from}/*)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${from})
    return()
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FT_DATA_DIR}/${into}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/${from} ${FT_DATA_DIR}/${into}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Copying ${from}/ into the game's data"
    VERBATIM)
  set(FT_DATA_STAMPS ${FT_DATA_STAMPS} ${stamp} PARENT_SCOPE)
endfunction()

ft_copy_folder(data . ${CMAKE_BINARY_DIR}/stamps/data-copied)
ft_copy_folder(sound sound ${CMAKE_BINARY_DIR}/stamps/sound-copied)

# The art: every SVG, the palette and the shared parts. The baker itself skips files whose expanded
# source has not changed, so re-running it after one edit redraws only what that edit touches.
file(GLOB_RECURSE FT_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.svg ${CMAKE_SOURCE_DIR}/art/*.json)
# The list itself is a dependency too, so that deleting a picture's source removes the picture.
list(JOIN FT_ART_SOURCES "\n" FT_ART_LIST)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/stamps/art-sources.txt CONTENT "${FT_ART_LIST}\n" @ONLY)
set(FT_ART_STAMP ${CMAKE_BINARY_DIR}/stamps/art-baked)
add_custom_command(
  OUTPUT ${FT_ART_STAMP}
  COMMAND art-baker ${CMAKE_SOURCE_DIR}/art ${FT_DATA_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${FT_ART_STAMP}
  DEPENDS art-baker ${FT_ART_SOURCES} ${CMAKE_BINARY_DIR}/stamps/art-sources.txt
  COMMENT "Baking the art"
  VERBATIM)
list(APPEND FT_DATA_STAMPS ${FT_ART_STAMP})

add_custom_target(game-data ALL DEPENDS ${FT_DATA_STAMPS})
add_dependencies(fernwick-tavi game-data)
add_dependencies(playtest game-data)
add_dependencies(ft_tests game-data)

# Contact sheets of each art folder, for looking at a location's pictures side by side:
# `cmake --build build --target art-sheets` writes build/sheets/<folder>.png.
file(GLOB FT_ART_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*)
set(FT_SHEETS)
foreach(folder ${FT_ART_FOLDERS})
  get_filename_component(name ${folder} NAME)
  if(IS_DIRECTORY ${folder} AND NOT name MATCHES "^[_.]")
    set(sheet ${CMAKE_BINARY_DIR}/sheets/${name}.png)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.svg)
    add_custom_command(
      OUTPUT ${sheet}
      COMMAND art-baker --sheet ${folder} ${sheet}
      DEPENDS art-baker ${sources} ${FT_ART_SOURCES}
      COMMENT "Drawing the contact sheet of art/${name}"
      VERBATIM)
    list(APPEND FT_SHEETS ${sheet})
  endif()
endforeach()
add_custom_target(art-sheets DEPENDS ${FT_SHEETS})
add_dependencies(compose game-data)
