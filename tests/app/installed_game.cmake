# Installs the game into an empty prefix and starts it from a folder outside the prefix and the
# build tree: it must find the installed content. A copy with no content near it must refuse to
# start and say so.
#   cmake -DBUILD=build/dir -DPREFIX=empty/prefix -P installed_game.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}/usr"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install exited with ${status}")
endif()
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")

execute_process(
  COMMAND "${PREFIX}/usr/bin/cuebound" --headless --frames 5 --user-dir "${PREFIX}/user"
  WORKING_DIRECTORY "${PREFIX}/elsewhere"
  RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${status}:\n${log}")
endif()
# Anything missing from the install (records, shaders, pictures) shows as a warning or an error.
foreach(tag "[WARN]" "[ERROR]")
  string(FIND "${log}" "${tag}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the installed game did not run clean:\n${log}")
  endif()
endforeach()

file(COPY "${PREFIX}/usr/bin/cuebound" DESTINATION "${PREFIX}/lost/bin")
execute_process(
  COMMAND "${PREFIX}/lost/bin/cuebound" --headless --frames 5 --user-dir "${PREFIX}/user"
  WORKING_DIRECTORY "${PREFIX}/elsewhere"
  RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_QUIET)
string(FIND "${log}" "No content folder found" at)
if(status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "a game with no content exited with ${status} and said:\n${log}")
endif()
