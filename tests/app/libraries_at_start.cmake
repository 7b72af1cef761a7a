# A headless run that never draws loads neither the picture codecs nor the sound output library:
# they are opened when first needed, and such a run needs neither.
#   cmake -DGAME=path/to/cuebound -DUSER_DIR=scratch/folder -P libraries_at_start.cmake
file(REMOVE_RECURSE "${USER_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files
    "${GAME}" --headless --autoplay --seed 7 --rounds 1 --user-dir "${USER_DIR}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE loader)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}")
endif()
string(FIND "${loader}" "libSDL2_ttf" fonts)
if(fonts EQUAL -1)
  message(FATAL_ERROR "the loader said nothing of the libraries it loaded:\n${loader}")
endif()
foreach(library libSDL2_image libopenal)
  string(FIND "${loader}" "${library}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a headless run loaded ${library}")
  endif()
endforeach()
