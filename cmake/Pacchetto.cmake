# Installing the programs, and the Debian package built from the same install with CPack
# (scripts/package, or "cpack -G DEB" in a build folder). The data files install from data/.

include(GNUInstallDirs)

install(TARGETS talven-cli talven-panel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET talven)
    install(TARGETS talven RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Talven")
set(CPACK_PACKAGE_CONTACT "Talven maintainers <maintainers@users.noreply.c-seed-7fe03298.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "installer's workstation for Korval and Vestra alarm control panels")
set(CPACK_PACKAGE_DESCRIPTION
    "Talven keeps the programming of an intrusion-alarm and home-automation\n"
    "installation as a document, edits it section by section, reads it from a\n"
    "Korval, Korval lite or Vestra panel and writes it back over a serial cable,\n"
    "a modem, the local network or GPRS, reads the panel's event memory and\n"
    "prints or exports it. It holds the workstation (talven), the same\n"
    "procedures from a terminal (talven-cli) and a simulated panel (talven-panel).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt, SQLite for the installation register, libsecret for its
# secrets) come from dpkg-shlibdeps. The Qt X11 and Wayland platform plugins are a package of
# their own that the workstation cannot start without. Serial ports need nothing but the C
# library; udev gives adapters the lasting /dev/serial/by-id names that keep their COM number.
# A desktop keyring keeps the register's passwords out of its file. The Italian program shows
# Qt's own buttons and dialogs in Italian from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-keyring")
set(CPACK_STRIP_FILES ON)
# The control files with the modes and owner dpkg gives them (lintian checks both).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
