# The news page the stand-in server ships: build/news_seed holds the page text, its pictures (baked
# from art/news) and its little film (made from baked pictures by news-clip). The server copies what
# its data folder lacks from there when it starts.
add_executable(news-clip tools/clip/main.cpp)
target_link_libraries(news-clip PRIVATE ft_engine)

set(FT_NEWS_SEED ${CMAKE_BINARY_DIR}/news_seed)
set(FT_NEWS_ART ${FT_DATA_DIR}/art/news)
file(GLOB FT_NEWS_SEED_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/news_seed/*)
set(FT_NEWS_STAMP ${CMAKE_BINARY_DIR}/stamps/news-seed)
add_custom_command(
  OUTPUT ${FT_NEWS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FT_NEWS_SEED}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/server/news_seed ${FT_NEWS_SEED}
  COMMAND ${CMAKE_COMMAND} -E copy ${FT_NEWS_ART}/banner.png ${FT_NEWS_ART}/fair.png ${FT_NEWS_ART}/firefly.png
          ${FT_NEWS_ART}/button.png ${FT_NEWS_SEED}
  COMMAND news-clip ${FT_NEWS_ART}/clip_back.png ${FT_NEWS_ART}/clip_pad.png ${FT_NEWS_ART}/firefly.png
          ${FT_NEWS_SEED}/pond.mp4
  COMMAND ${CMAKE_COMMAND} -E touch ${FT_NEWS_STAMP}
  DEPENDS news-clip ${FT_ART_STAMP} ${FT_NEWS_SEED_SOURCES}
  COMMENT "Making the news page the server ships"
  VERBATIM)
add_custom_target(news-seed ALL DEPENDS ${FT_NEWS_STAMP})
add_dependencies(news-seed game-data)
add_dependencies(fernwick-server news-seed)
