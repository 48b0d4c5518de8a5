# What `cmake --install` puts in place, and the Debian package that CPack makes of it:
# the program, lumora-send beside it, the chain simulator, a desktop entry and the icon (the
# serial module installs itself, from src/link, and lumora-send's manual page from src/send).
include(GNUInstallDirs)

install(TARGETS lumora lumora-send chain-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lumora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lumora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The directory screen's notes, which the program gives each start-up folder that lacks
# them, and the demo message: data of the program, beside it in share/lumora (a system may
# leave share/doc out of its installs).
install(FILES ${PROJECT_SOURCE_DIR}/docs/NotesLumoraDIR.TXT DESTINATION ${CMAKE_INSTALL_DATADIR}/lumora)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumora/demo)
# What Debian asks of every package's documentation folder: the copyright and a changelog,
# compressed reproducibly.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND gzip -9nf -k ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_target(lumora_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
    ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VENDOR "Lumora")
set(CPACK_PACKAGE_CONTACT "Lumora developers <dev@lumora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Messages, animations and static text for chains of LED dot-matrix displays")
# One string (a CMake list would show its ";" in the text), in lines that fit a terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Lumora composes moving messages, animations and static text for a chain of up"
    "to 128 5 x 7 LED dot-matrix displays and sends them over a serial port at 9600"
    "baud. The package also holds chain-sim, a stand-in for the chain on a"
    "pseudo-terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# Named rather than worked out with dpkg-shlibdeps, so the package builds without dpkg-dev;
# the package check installs it with dpkg -i, which refuses a name that is wrong.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4)")
# View File, NOTES and Make File open the desktop's text editor through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
