# The game's data folder, build/data: the data files, the baked art, the sounds and the fonts.
add_custom_target(game-data ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data
  COMMENT "Copying the game's data")
add_dependencies(fernwick-tavi game-data)
add_dependencies(playtest game-data)
add_dependencies(ft_tests game-data)
