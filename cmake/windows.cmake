# The Windows build (cmake --preset windows): kalivera.exe as a windowed program,
# its data taken from a Linux build, the Wine test, and the release archive.

# A windowed program: no console opens beside the game. Released without symbols.
target_link_options(kalivera PRIVATE -mwindows $<$<CONFIG:Release,MinSizeRel>:-s>)

# The data archives are the ones a Linux build makes (the asset tools and the art
# generators run on the build machine); a folder that already holds them will do.
set(KALIVERA_DATA_DIR ${CMAKE_SOURCE_DIR}/build CACHE PATH "The Linux build whose game data kalivera.exe ships with")
set(windows_data_names BEGIN.VOL RES00.VOL RES01.VOL RES02.VOL RES03.VOL RES04.VOL RES05.VOL res06.vol)
set(windows_data)
foreach(name ${windows_data_names})
  list(APPEND windows_data ${KALIVERA_DATA_DIR}/${name})
endforeach()
add_custom_target(windows-data
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDATA_DIR=${KALIVERA_DATA_DIR}
          "-DDATA_FILES=${windows_data_names}" -P ${CMAKE_SOURCE_DIR}/cmake/host_data.cmake
  BYPRODUCTS ${windows_data}
  COMMENT "Game data from the Linux build in ${KALIVERA_DATA_DIR}"
  VERBATIM)

# The release archive: cmake --build --preset windows --target release makes
# kalivera-VERSION-windows.zip with one folder: kalivera.exe, the data, README.txt.
set(release_name kalivera-${PROJECT_VERSION}-windows)
set(release_dir ${CMAKE_BINARY_DIR}/release/kalivera)
set(release_zip ${CMAKE_BINARY_DIR}/${release_name}.zip)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/release)
set(release_files kalivera/README.txt kalivera/kalivera.exe)  # in a fixed order
foreach(name ${windows_data_names})
  list(APPEND release_files kalivera/${name})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/docs/windows-readme.txt ${CMAKE_BINARY_DIR}/release-readme.txt @ONLY
               NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${release_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kalivera> ${windows_data} ${release_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/release-readme.txt ${release_dir}/README.txt
  COMMAND ${CMAKE_COMMAND} -E rm -f ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${release_zip} --format=zip "--mtime=2000-01-01 00:00:00" ${release_files}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/release
  DEPENDS kalivera windows-data ${windows_data} ${CMAKE_BINARY_DIR}/release-readme.txt
  COMMENT "Packing ${release_name}.zip"
  VERBATIM)
add_custom_target(release DEPENDS ${release_zip})

# The release archive unpacked and played under Wine, against the Linux build's
# headless runner (label "wine"): ctest --test-dir build-windows -L wine.
add_test(NAME release_archive COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target release)
set_tests_properties(release_archive PROPERTIES LABELS wine FIXTURES_SETUP windows_release)
add_test(NAME wine_window COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/wine_test.sh ${release_zip} ${KALIVERA_DATA_DIR}/kalivera)
set_tests_properties(wine_window PROPERTIES LABELS wine TIMEOUT 600 SKIP_RETURN_CODE 77 FIXTURES_REQUIRED windows_release)
