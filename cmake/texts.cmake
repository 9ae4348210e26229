# The game's texts: texts/<subject>.json holds every key with its languages side by side; the game
# reads one file per language, build/data/Localization/<code>.json. This writes those files.
file(GLOB FT_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/texts/*.json)
file(GLOB FT_TEXT_ITEM_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/items/*.json)
set(FT_TEXTS_STAMP ${CMAKE_BINARY_DIR}/stamps/texts-written)
add_custom_command(
  OUTPUT ${FT_TEXTS_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/texts -DOUT=${FT_DATA_DIR}/Localization
          -DITEMS=${CMAKE_SOURCE_DIR}/data/items
          -P ${CMAKE_SOURCE_DIR}/cmake/write_texts.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${FT_TEXTS_STAMP}
  DEPENDS ${FT_TEXT_SOURCES} ${FT_TEXT_ITEM_TABLES} ${CMAKE_SOURCE_DIR}/cmake/write_texts.cmake
  COMMENT "Writing the language files"
  VERBATIM)
add_custom_target(game-texts ALL DEPENDS ${FT_TEXTS_STAMP})
add_dependencies(game-data game-texts)
