# The game's own fonts, copied into build/data/fonts: text is laid out with these and nothing else,
# so that it looks the same on every machine. Comfortaa is the interface face; Noto covers the
# other scripts (Latin and Cyrillic, Chinese, Japanese and Korean in one collection, Arabic, Thai,
# Devanagari).
set(FT_FONT_FILES
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf)

set(FT_FONT_OUTPUTS)
foreach(font ${FT_FONT_FILES})
  get_filename_component(font_name ${font} NAME)
  set(out ${CMAKE_BINARY_DIR}/data/fonts/${font_name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${out}
    DEPENDS ${font}
    COMMENT "Copying the font ${font_name}")
  list(APPEND FT_FONT_OUTPUTS ${out})
endforeach()
add_custom_target(game-fonts ALL DEPENDS ${FT_FONT_OUTPUTS})
foreach(target fernwick-tavi playtest ft_tests benchmarks)
  add_dependencies(${target} game-fonts)
endforeach()
