# The asset folder beside the programs: links to the hand-written data, and what is baked from art and recipes.
set(QUELBOR_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/game/Assets)
set(QUELBOR_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(QUELBOR_INSTALLED_ASSETS share/quelbor)
set(QUELBOR_DATA Project.json Animations Configs Resources Scenes Templates)

file(MAKE_DIRECTORY ${QUELBOR_ASSETS})
foreach(entry IN LISTS QUELBOR_DATA)
    file(CREATE_LINK ${QUELBOR_ASSET_SOURCES}/${entry} ${QUELBOR_ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/bake bake)
add_dependencies(assets baked_sprites baked_sounds)
