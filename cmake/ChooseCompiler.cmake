# With no compiler given, clang is taken: the game is full of coroutines, and Debian 12's g++ miscompiles them.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(QUELBOR_CLANG NAMES clang++-19 clang++)
    if(QUELBOR_CLANG)
        set(CMAKE_CXX_COMPILER ${QUELBOR_CLANG})
    endif()
endif()
