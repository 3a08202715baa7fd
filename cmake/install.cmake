# Installing the game (cmake --install build [--prefix DIR]) and its Debian package
# (cpack -G DEB in the build folder): the program in games/ as Debian keeps games,
# the data in share/kalivera/, the menu entry, the icons and the manual page where
# the desktop looks for them. The installed program finds its data through
# PROGRAM/../share/kalivera/ (src/shell/data_search.h).
include(GNUInstallDirs)
set(KALIVERA_INSTALL_BINDIR games CACHE STRING "Where cmake --install puts the program, under the prefix")
set(installed_data ${CMAKE_INSTALL_FULL_DATADIR}/kalivera)
target_compile_definitions(kalivera_shell PRIVATE KALIVERA_INSTALLED_DATA="${installed_data}/")

# The icons, painted by the art pipeline (tools/art/gen_icon.py).
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_files ${gen_dir}/icon/kalivera.svg)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${gen_dir}/icon/kalivera-${size}.png)
endforeach()
kalivera_art(icon "${icon_files}")

# The manual page, with this build's version and data folder, compressed as
# Debian keeps manual pages.
set(man_page ${CMAKE_BINARY_DIR}/packaging/kalivera.6)
set(KALIVERA_VERSION ${PROJECT_VERSION})
set(KALIVERA_INSTALLED_DATA ${installed_data})
configure_file(${CMAKE_SOURCE_DIR}/packaging/kalivera.6 ${man_page} @ONLY)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND gzip -9nf -k ${man_page}
  DEPENDS ${man_page}
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(desktop-files ALL DEPENDS ${icon_files} ${man_page}.gz)

install(TARGETS kalivera RUNTIME DESTINATION ${KALIVERA_INSTALL_BINDIR})
install(FILES ${data_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/kalivera)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalivera.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${icon_sizes})
  install(FILES ${gen_dir}/icon/kalivera-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kalivera.png)
endforeach()
install(FILES ${gen_dir}/icon/kalivera.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: kalivera_VERSION_ARCH.deb, installed under /usr, its library
# dependencies (the SDL2 runtime, the C++ runtime) found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalivera)
set(CPACK_PACKAGE_VENDOR "The Kalivera developers")
set(CPACK_PACKAGE_CONTACT "The Kalivera developers <kalivera@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure in a fairy-tale medieval Russia")
set(CPACK_PACKAGE_DESCRIPTION "Guide Ned Crumbel with the mouse through a market place, a town gate,
underground passages and the Tsar's palace, until in the Tsar's hall he must
name the Tsar's daughter. Every text is in English and Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

# The package built, checked, unpacked into a scratch root with dpkg -x, and the
# unpacked program started headless against the unpacked data (label "package").
if(KALIVERA_TESTS AND NOT KALIVERA_SANITIZE)
  add_test(NAME debian_package
           COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(debian_package PROPERTIES LABELS package TIMEOUT 300)
endif()

# The program with a read-only program folder and working directory: saves and
# screenshots go to the player's own folders, a save is restored from there and
# listed (skipped, code 77, where no read-only folder can be made).
if(KALIVERA_TESTS)
  add_test(NAME player_folders COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/player_folders_test.sh $<TARGET_FILE:kalivera>)
  set_tests_properties(player_folders PROPERTIES LABELS unit TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()
