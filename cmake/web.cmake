# The game in a web browser, built with Debian's emscripten by the preset `web`
# (cmake --preset web && cmake --build --preset web). The result is one folder,
# ${CMAKE_BINARY_DIR}/web, that any static file server can serve:
#   index.html, page.js, style.css   the page (copied from web/ of the sources)
#   kalivera.js, kalivera.wasm       the game with its browser backend
#   kalivera.data                    the seven archives and res06.vol, unpacked into /data at start
# The archives are those of the Linux build (KALIVERA_DATA_DIR, build/ by
# default), which is brought up to date first.
set(KALIVERA_DATA_DIR ${CMAKE_SOURCE_DIR}/build CACHE PATH "The Linux build whose game data the page packs")
set(web_site ${CMAKE_BINARY_DIR}/web)
set(web_archives BEGIN.VOL RES00.VOL RES01.VOL RES02.VOL RES03.VOL RES04.VOL RES05.VOL res06.vol)

if(NOT EXISTS ${KALIVERA_DATA_DIR}/CMakeCache.txt)
  message(FATAL_ERROR "The page packs the game data of the Linux build, and there is none in ${KALIVERA_DATA_DIR}: "
                      "run bash scripts/setup.sh first (or set KALIVERA_DATA_DIR to a configured Linux build).")
endif()

set(web_archive_files)
foreach(archive ${web_archives})
  list(APPEND web_archive_files ${KALIVERA_DATA_DIR}/${archive})
endforeach()

# The Linux build's data target, run before anything else here so that the
# compiles of the two builds do not share the machine's cores.
add_custom_target(web_gamedata
  COMMAND ${CMAKE_COMMAND} --build ${KALIVERA_DATA_DIR} --target gamedata --parallel 2
  BYPRODUCTS ${web_archive_files}
  COMMENT "Bringing the game data of ${KALIVERA_DATA_DIR} up to date"
  VERBATIM)
foreach(layer platform common resources display font gfx screens actors scene story shell)
  add_dependencies(kalivera_${layer} web_gamedata)
endforeach()

set(web_pre_js ${CMAKE_SOURCE_DIR}/src/platform/web_saves.js)
set(web_link_options
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js
  "SHELL:--pre-js ${web_pre_js}")
foreach(archive ${web_archives})
  list(APPEND web_link_options "SHELL:--preload-file ${KALIVERA_DATA_DIR}/${archive}@/data/${archive}")
endforeach()
target_link_options(kalivera PRIVATE ${web_link_options})
set_target_properties(kalivera PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${web_site}
  SUFFIX .js
  LINK_DEPENDS "${web_pre_js};${web_archive_files}")

# The page.
set(web_page_files index.html page.js style.css)
set(web_page_outputs)
foreach(file ${web_page_files})
  add_custom_command(OUTPUT ${web_site}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${web_site}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file}
    VERBATIM)
  list(APPEND web_page_outputs ${web_site}/${file})
endforeach()
add_custom_target(web_page ALL DEPENDS ${web_page_outputs})

# The page played in headless Chromium against the headless runner of the Linux
# build (label "web"; the test command runs it after building this folder).
add_test(NAME web_browser
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/browser_test.py
          --site ${web_site} --runner ${KALIVERA_DATA_DIR}/kalivera --out ${CMAKE_BINARY_DIR}/browser_test)
set_tests_properties(web_browser PROPERTIES LABELS web TIMEOUT 300)
