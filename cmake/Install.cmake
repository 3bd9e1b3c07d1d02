# The program finds its assets relative to itself, so an installation can be moved. The fonts install themselves.
install(TARGETS quelbor RUNTIME DESTINATION bin)

foreach(entry IN LISTS QUELBOR_DATA)
    if(IS_DIRECTORY ${QUELBOR_ASSET_SOURCES}/${entry})
        install(DIRECTORY ${QUELBOR_ASSET_SOURCES}/${entry} DESTINATION ${QUELBOR_INSTALLED_ASSETS})
    else()
        install(FILES ${QUELBOR_ASSET_SOURCES}/${entry} DESTINATION ${QUELBOR_INSTALLED_ASSETS})
    endif()
endforeach()
install(DIRECTORY ${QUELBOR_ASSETS}/Sprites ${QUELBOR_ASSETS}/Sounds DESTINATION ${QUELBOR_INSTALLED_ASSETS}
        PATTERN hashes.json EXCLUDE)

# The menu entry names the program by its place, which need not be on the PATH: a prefix of one's own rarely is, or
# only from the next login on.
install(CODE "set(QUELBOR_ENTRY [[${CMAKE_CURRENT_SOURCE_DIR}/game/quelbor.desktop]])
              set(QUELBOR_BUILT_ENTRY [[${CMAKE_CURRENT_BINARY_DIR}/quelbor.desktop]])")
install(SCRIPT cmake/InstallMenuEntry.cmake)
install(FILES ${QUELBOR_ASSETS}/Sprites/UI/AppIcon@0.png DESTINATION share/icons/hicolor/256x256/apps RENAME quelbor.png)
install(FILES CREDITS.md DESTINATION share/doc/quelbor)
