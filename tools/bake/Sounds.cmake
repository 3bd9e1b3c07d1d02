# Synthesises the clips of each recipe. The format is described in sounds.py.
find_program(SOX sox REQUIRED)

set(synthesiser ${CMAKE_CURRENT_LIST_DIR}/sounds.py)
set(instruments ${QUELBOR_ASSET_SOURCES}/Sound/Instruments.json)
file(GLOB recipes CONFIGURE_DEPENDS ${QUELBOR_ASSET_SOURCES}/Sound/Recipes/*.json)

set(sound_stamps)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    add_custom_command(
        OUTPUT ${name}.stamp
        COMMAND Python3::Interpreter ${synthesiser} ${instruments} ${recipe} ${QUELBOR_ASSETS}/Sounds
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${synthesiser} ${instruments} ${recipe}
        COMMENT "Synthesising ${name}"
        VERBATIM)
    list(APPEND sound_stamps ${name}.stamp)
endforeach()
add_custom_target(baked_sounds DEPENDS ${sound_stamps})
