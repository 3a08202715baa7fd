# The game's data. Generators (tools/art, Debian's python3) paint pictures into
# ${CMAKE_BINARY_DIR}/art; the asset compiler (tools/assetc) quantises and packs
# them with the manifests of assets/scenes into the volume archives and res06.vol,
# written beside the executable. docs/art-pipeline.md explains how to add a scene.
set(KALIVERA_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with python3-cairo, python3-numpy and python3-pil")
set(art_dir ${CMAKE_SOURCE_DIR}/tools/art)
set(gen_dir ${CMAKE_BINARY_DIR}/art)
# A second build of the same tree (the sanitizer build of scripts/test.sh) may pack
# the pictures another build has painted instead of painting them all again: the
# pictures do not depend on how the C++ is compiled. That build is brought up to
# date first, at the start of every build of this one.
set(KALIVERA_ART_FROM "" CACHE PATH "A configured build of this tree whose painted pictures (its art/ folder) this build packs instead of painting its own")
if(KALIVERA_ART_FROM)
  if(NOT EXISTS ${KALIVERA_ART_FROM}/CMakeCache.txt)
    message(FATAL_ERROR "KALIVERA_ART_FROM=${KALIVERA_ART_FROM} is not a configured build of this tree")
  endif()
  set(gen_dir ${KALIVERA_ART_FROM}/art)
  add_custom_target(borrowed_art
    COMMAND ${CMAKE_COMMAND} --build ${KALIVERA_ART_FROM} --target gameart
    COMMENT "Bringing the painted pictures of ${KALIVERA_ART_FROM} up to date"
    VERBATIM)
endif()
set(convention ${CMAKE_SOURCE_DIR}/assets/palette/base.txt)
set(volumes BEGIN RES00 RES01 RES02 RES03 RES04 RES05)

# The generators' shared modules (tools/art and the scenes' own helper modules):
# a change to one of them repaints everything.
file(GLOB art_modules CONFIGURE_DEPENDS ${art_dir}/*.py ${art_dir}/scenes/*.py)
list(FILTER art_modules EXCLUDE REGEX "/gen_[^/]*\\.py$")

# One command per generated folder: tools/art/gen_NAME.py or tools/art/scenes/NAME.py
# paints ${gen_dir}/NAME; its outputs are the files the manifests name under it.
# Every painted file, for the target gameart (what a build that borrows pictures asks for).
function(kalivera_art folder outputs)
  set_property(GLOBAL APPEND PROPERTY kalivera_art_outputs ${outputs})
  if(KALIVERA_ART_FROM)
    return()  # painted by the other build
  endif()
  if(EXISTS ${art_dir}/gen_${folder}.py)
    set(script ${art_dir}/gen_${folder}.py)
  elseif(EXISTS ${art_dir}/scenes/${folder}.py)
    set(script ${art_dir}/scenes/${folder}.py)
  else()
    message(FATAL_ERROR "no generator for @gen/${folder}: add tools/art/scenes/${folder}.py")
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${art_dir} ${KALIVERA_PYTHON} ${script} ${gen_dir}/${folder}
    DEPENDS ${script} ${art_modules} ${convention}
    COMMENT "Painting ${folder}"
    VERBATIM)
endfunction()

# Collect every @gen/ file the manifests name, by folder.
set(all_manifests)
set(art_folders)
foreach(volume ${volumes})
  file(GLOB manifests_${volume} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/${volume}.VOL/*.txt)
  list(SORT manifests_${volume})
  set(generated_${volume})
  foreach(manifest ${manifests_${volume}})
    file(STRINGS ${manifest} lines REGEX "@gen/")
    foreach(line ${lines})
      string(REGEX MATCHALL "@gen/[^ \t#]+" refs "${line}")
      foreach(ref ${refs})
        string(REGEX REPLACE "^@gen/" "" rel "${ref}")
        string(REGEX REPLACE "/.*$" "" folder "${rel}")
        list(APPEND art_folders ${folder})
        list(APPEND art_outputs_${folder} ${gen_dir}/${rel})
        list(APPEND generated_${volume} ${gen_dir}/${rel})
      endforeach()
    endforeach()
  endforeach()
endforeach()
list(APPEND art_folders interface map)
list(APPEND art_outputs_interface ${gen_dir}/interface/sheet.png)
list(APPEND art_outputs_map ${gen_dir}/map/map.png)
list(REMOVE_DUPLICATES art_folders)
foreach(folder ${art_folders})
  list(REMOVE_DUPLICATES art_outputs_${folder})
  kalivera_art(${folder} "${art_outputs_${folder}}")
endforeach()

get_property(painted GLOBAL PROPERTY kalivera_art_outputs)
add_custom_target(gameart DEPENDS ${painted})
if(KALIVERA_ART_FROM)
  add_dependencies(gameart borrowed_art)
endif()

# The volume archives: one compile per volume, rebuilt when a manifest, a source it
# names (listed by the compiler in its depfile) or the compiler changes.
set(data_files)
foreach(volume ${volumes})
  set(out ${CMAKE_BINARY_DIR}/${volume}.VOL)
  add_custom_command(OUTPUT ${out}
    COMMAND assetc volume --convention ${convention} --gen ${gen_dir} --out ${out}
            --depfile ${CMAKE_BINARY_DIR}/${volume}.VOL.d ${manifests_${volume}}
    DEPENDS assetc gameart ${convention} ${manifests_${volume}} ${generated_${volume}}
    DEPFILE ${CMAKE_BINARY_DIR}/${volume}.VOL.d
    COMMENT "Compiling ${volume}.VOL"
    VERBATIM)
  list(APPEND data_files ${out})
endforeach()

# res06.vol: the interface sheet and the map.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/res06.vol
  COMMAND assetc interface --convention ${convention} --sheet ${gen_dir}/interface/sheet.png
          --picture ${gen_dir}/map/map.png --out ${CMAKE_BINARY_DIR}/res06.vol
  DEPENDS assetc gameart ${convention} ${gen_dir}/interface/sheet.png ${gen_dir}/map/map.png
  COMMENT "Compiling res06.vol"
  VERBATIM)
list(APPEND data_files ${CMAKE_BINARY_DIR}/res06.vol)

add_custom_target(gamedata ALL DEPENDS ${data_files})
add_dependencies(kalivera gamedata)

# Contact sheets of every scene file and of the interface (not part of the normal
# build): cmake --build build --target contact-sheets, then look in build/contact.
set(sheets)
foreach(volume ${volumes})
  foreach(manifest ${manifests_${volume}})
    get_filename_component(scene ${manifest} NAME_WLE)
    set(png ${CMAKE_BINARY_DIR}/contact/${scene}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/contact
      COMMAND assetc contact-sheet ${CMAKE_BINARY_DIR}/${volume}.VOL ${scene} ${png} --convention ${convention}
      DEPENDS assetc ${CMAKE_BINARY_DIR}/${volume}.VOL
      VERBATIM)
    list(APPEND sheets ${png})
  endforeach()
endforeach()
add_custom_target(contact-sheets DEPENDS ${sheets})

# Tests of the compiler and of the built data.
file(GLOB asset_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/assets/*_test.cpp)
if(KALIVERA_TESTS AND asset_tests)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  if(NOT TARGET test_assets)
    add_executable(test_assets ${asset_tests})
    target_link_libraries(test_assets PRIVATE kalivera_engine GTest::gtest GTest::gtest_main)
    gtest_discover_tests(test_assets DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
  endif()
  target_link_libraries(test_assets PRIVATE assetc_core)
  target_include_directories(test_assets PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_assets PRIVATE
    KALIVERA_ASSET_TESTS="${CMAKE_SOURCE_DIR}/tests/assets"
    KALIVERA_CONVENTION="${convention}"
    KALIVERA_DATA_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(test_assets gamedata)

  set(volume_files ${data_files})
  list(REMOVE_ITEM volume_files ${CMAKE_BINARY_DIR}/res06.vol)
  if(TARGET voltool)
    add_test(NAME gamedata_voltool_check COMMAND voltool check ${data_files})
    set_tests_properties(gamedata_voltool_check PROPERTIES LABELS unit)
  endif()
  add_test(NAME gamedata_read_back COMMAND assetc verify ${volume_files})
  add_test(NAME figure_generator
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${art_dir}
            ${KALIVERA_PYTHON} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/assets -p "*_test.py")
  set_tests_properties(gamedata_read_back figure_generator PROPERTIES LABELS unit)
endif()
