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

install(FILES game/quelbor.desktop DESTINATION share/applications)
install(FILES ${QUELBOR_ASSETS}/Sprites/UI/AppIcon@0.png DESTINATION share/icons/hicolor/256x256/apps RENAME quelbor.png)
install(FILES CREDITS.md DESTINATION share/doc/quelbor)
