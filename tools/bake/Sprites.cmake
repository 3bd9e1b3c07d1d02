file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${QUELBOR_ASSET_SOURCES}/Art/*.svg ${QUELBOR_ASSET_SOURCES}/Art/*.json)

add_custom_command(
    OUTPUT ${QUELBOR_ASSETS}/Sprites/index.json
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/sprites.py ${QUELBOR_ASSET_SOURCES}/Art ${QUELBOR_ASSETS}/Sprites
    DEPENDS sprites.py ${drawings}
    COMMENT "Baking sprites"
    VERBATIM)
add_custom_target(baked_sprites DEPENDS ${QUELBOR_ASSETS}/Sprites/index.json)
