# quelbor_precompiled(<target> <headers>...) gives the target the shared precompiled header, and any more headers.
function(quelbor_precompiled target)
    if(QUELBOR_PRECOMPILED_HEADER)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
    endif()
endfunction()

# quelbor_layer(<name> <folder> <libraries>...) builds every source below the folder as one library.
# Components register themselves, so whoever links a layer gets all of its objects and not only those it names.
function(quelbor_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    quelbor_precompiled(${name})
endfunction()
