# Links the system's font files into the asset folder, where engine/text/detail/Fonts.cpp looks for them.
set(QUELBOR_FONT_FOLDERS /usr/share/fonts /usr/local/share/fonts CACHE STRING "Where to look for the game's fonts")

file(MAKE_DIRECTORY ${QUELBOR_ASSETS}/Fonts)

function(quelbor_font name package)
    list(TRANSFORM QUELBOR_FONT_FOLDERS APPEND /${name} OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found ${patterns})
    if(NOT found)
        message(SEND_ERROR "The font ${name} is missing. Install the package ${package}, "
                           "or add the folder that holds it to QUELBOR_FONT_FOLDERS.")
        return()
    endif()
    list(GET found 0 file)
    file(CREATE_LINK ${file} ${QUELBOR_ASSETS}/Fonts/${name} SYMBOLIC)
    file(REAL_PATH ${file} real_file)
    install(FILES ${real_file} DESTINATION ${QUELBOR_INSTALLED_ASSETS}/Fonts RENAME ${name})
endfunction()

quelbor_font(Mplus1-ExtraBold.otf fonts-mplus)
quelbor_font(NotoSans-Bold.ttf fonts-noto-core)
quelbor_font(NotoSansDevanagari-Bold.ttf fonts-noto-core)
quelbor_font(NotoSansCJK-Bold.ttc fonts-noto-cjk)
