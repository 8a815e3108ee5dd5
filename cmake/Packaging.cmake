# The version both programs report, the installed layout (GNUInstallDirs:
# honours CMAKE_INSTALL_PREFIX and DESTDIR) and the Debian package (CPack).
include(GNUInstallDirs)

# One id names the desktop file, the AppStream metadata and the icon.
set(KELVANE_APP_ID io.github.kelvane.Blackjack)

# The version comes from project() alone.
set(KELVANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${KELVANE_GENERATED_DIR}/KelvaneVersion.h @ONLY)
target_include_directories(kelvane-sim PRIVATE ${KELVANE_GENERATED_DIR})
# Games go to games/ beside bin/, as Debian's games packages put them
# (/usr/games is on every user's PATH there).
set(KELVANE_INSTALL_PROGRAMDIR games CACHE STRING "Folder, under the prefix, for both programs")
install(TARGETS kelvane-sim RUNTIME DESTINATION ${KELVANE_INSTALL_PROGRAMDIR})
if(KELVANE_BUILD_APP)
  target_include_directories(kelvane-blackjack PRIVATE ${KELVANE_GENERATED_DIR})
  install(TARGETS kelvane-blackjack RUNTIME DESTINATION ${KELVANE_INSTALL_PROGRAMDIR})
  add_subdirectory(tools/icons)
endif()
add_subdirectory(dist)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane-blackjack)
set(CPACK_PACKAGE_VENDOR "The Kelvane BlackJack developers")
set(CPACK_PACKAGE_CONTACT "The Kelvane BlackJack developers <kelvane-blackjack@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "blackjack table and card-counting trainer")
# Lines of at most 80 characters, as the package description wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "A blackjack table for the desktop that teaches playing and card\ncounting. Up to three seats play against the dealer, each empty, human\nor computer. A playing tutor and a betting tutor check every decision\nagainst tables you can edit, statistics and a progress history show how\nyou do, and four drills train counting speed, deck estimation, the true\ncount and close playing decisions. The simulator kelvane-sim plays\nmillions of rounds of the same game to tell what a strategy earns and\nrisks, and its exact analyzer gives the value of every decision.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/kelvane/Blackjack)
# The Qt libraries and what they need are found by dpkg-shlibdeps and added to these.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme")
# Qt's own texts (standard buttons, file dialogs) in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
