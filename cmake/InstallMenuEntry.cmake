# Installs the menu entry with the program's place in it, which is known only as the installation runs. Reads the
# entry from QUELBOR_ENTRY, and writes the one to install to QUELBOR_BUILT_ENTRY.

# Quoted as the menu's format wants it: a backslash before each quote, backquote, dollar and backslash, and then
# every backslash doubled.
string(REGEX REPLACE [=[(["`$\\])]=] [=[\\\1]=] program "${CMAKE_INSTALL_PREFIX}/bin/quelbor")
string(REPLACE [[\]] [[\\]] program "${program}")

file(READ "${QUELBOR_ENTRY}" entry)
string(REPLACE "Exec=quelbor" "Exec=\"${program}\"" entry "${entry}")
file(WRITE "${QUELBOR_BUILT_ENTRY}" "${entry}")
file(INSTALL "${QUELBOR_BUILT_ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
