# Installs the game into an empty prefix and starts it from a folder outside the prefix and the
# build tree, as its desktop entry's command line does: it must find the installed content and
# its window icon. The launcher and the store description must pass the desktop's validators,
# and the icon be there at each size. A copy with no content near it must refuse to start and
# say so.
#   cmake -DBUILD=build/dir -DPREFIX=empty/prefix -P installed_game.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}/usr"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install exited with ${status}")
endif()
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")

set(app game.cuebound.Cuebound)
set(share "${PREFIX}/usr/share")
foreach(check
    "desktop-file-validate;${share}/applications/${app}.desktop"
    "appstreamcli;validate;--no-net;--explain;${share}/metainfo/${app}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${check} failed:\n${said}")
  endif()
endforeach()
foreach(size 16 24 32 48 64 128 256 512)
  if(NOT EXISTS "${share}/icons/hicolor/${size}x${size}/apps/${app}.png")
    message(FATAL_ERROR "no ${size}x${size} icon installed")
  endif()
endforeach()

# The launcher's command, found on the path as the desktop finds it.
file(STRINGS "${share}/applications/${app}.desktop" exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=" "" exec_line "${exec_line}")
separate_arguments(exec_line UNIX_COMMAND "${exec_line}")
find_program(launched NAMES ${exec_line} PATHS "${PREFIX}/usr/bin" NO_DEFAULT_PATH)
if(NOT launched)
  message(FATAL_ERROR "the desktop entry's command '${exec_line}' is not in the installed bin/")
endif()
execute_process(
  COMMAND "${launched}" --headless --frames 5 --user-dir "${PREFIX}/user"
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
