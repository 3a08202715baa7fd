# Makes sure DATA_DIR holds the game data for the Windows build: a Linux build there
# builds its gamedata target (configured first when DATA_DIR is empty); a folder
# that is not a build but holds every file in DATA_FILES is used as it is.
# Run as: cmake -DSOURCE_DIR=... -DDATA_DIR=... -DDATA_FILES="A;B" -P host_data.cmake
set(have_all TRUE)
foreach(name ${DATA_FILES})
  if(NOT EXISTS ${DATA_DIR}/${name})
    set(have_all FALSE)
  endif()
endforeach()
if(NOT EXISTS ${DATA_DIR}/CMakeCache.txt)
  if(have_all)
    return()
  endif()
  message(STATUS "Configuring the Linux build in ${DATA_DIR} for the game data")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${DATA_DIR} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot configure the Linux build in ${DATA_DIR} (bash scripts/setup.sh installs what it needs)")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${DATA_DIR} --target gamedata RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game data did not build in ${DATA_DIR}")
endif()
