# Runs the game headless for a few frames and checks what it prints: warnings and errors only in
# a release build, every level (the DEBUG line naming the content folder among them) in a debug
# build.
#   cmake -DGAME=path/to/cuebound -DDEBUG_BUILD=0|1 -DUSER_DIR=dir -P log_level.cmake
execute_process(
  COMMAND "${GAME}" --headless --frames 5 --user-dir "${USER_DIR}"
  RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}:\n${log}")
endif()
if(DEBUG_BUILD)
  string(FIND "${log}" "[DEBUG]" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "a debug build printed no DEBUG line:\n${log}")
  endif()
else()
  foreach(tag "[TRACE]" "[DEBUG]" "[INFO]")
    string(FIND "${log}" "${tag}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "a release build printed a ${tag} line:\n${log}")
    endif()
  endforeach()
endif()
