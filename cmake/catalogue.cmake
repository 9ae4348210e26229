# The files the game reads about its items, written from the item tables at build time:
# build/data/Items/Products.json (the prices) and build/data/FaviconParam/position.json (card pictures).
add_executable(catalogue tools/catalogue/main.cpp ${CMAKE_SOURCE_DIR}/src/items/item_table.cpp)
target_link_libraries(catalogue PRIVATE ft_engine)

file(GLOB FT_ITEM_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/items/*.json)
set(FT_CATALOGUE_FILES ${FT_DATA_DIR}/Items/Products.json ${FT_DATA_DIR}/FaviconParam/position.json)
add_custom_command(
  OUTPUT ${FT_CATALOGUE_FILES}
  COMMAND catalogue ${CMAKE_SOURCE_DIR}/data/items ${FT_DATA_DIR}
  DEPENDS catalogue ${FT_ITEM_TABLES}
  COMMENT "Writing the catalogue and the card picture table from the item tables"
  VERBATIM)
add_custom_target(item-catalogue ALL DEPENDS ${FT_CATALOGUE_FILES})
add_dependencies(game-data item-catalogue)
