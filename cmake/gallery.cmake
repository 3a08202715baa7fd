# The gallery in docs/screenshots: one picture of every scene, taken by the headless
# runner (tools/gallery/gallery.py). `cmake --build build --target gallery` takes
# them again (after a change to the art or to a scene's start) and writes a contact
# sheet of every scene to build/gallery/contact.png; the test gallery_current fails
# while a picture there no longer shows the game.
set(gallery_tool ${CMAKE_SOURCE_DIR}/tools/gallery/gallery.py)
add_custom_target(gallery
  COMMAND ${KALIVERA_PYTHON} ${gallery_tool} --runner $<TARGET_FILE:kalivera> --data ${CMAKE_BINARY_DIR}
          --out ${CMAKE_SOURCE_DIR}/docs/screenshots --contact ${CMAKE_BINARY_DIR}/gallery/contact.png
  DEPENDS kalivera gamedata
  COMMENT "Taking the gallery's pictures of every scene"
  VERBATIM)
if(KALIVERA_TESTS)
  add_test(NAME gallery_current
    COMMAND ${KALIVERA_PYTHON} ${gallery_tool} --check --runner $<TARGET_FILE:kalivera> --data ${CMAKE_BINARY_DIR}
            --out ${CMAKE_SOURCE_DIR}/docs/screenshots)
  set_tests_properties(gallery_current PROPERTIES LABELS unit)
endif()
