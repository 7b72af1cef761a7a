# Plays three autoplayed rounds headless twice and checks that both print the same report, with
# the fields a reader of the report relies on.
#   cmake -DGAME=path/to/cuebound -DUSER_DIR=scratch/folder -P autoplay_report.cmake
file(REMOVE_RECURSE "${USER_DIR}")
foreach(run 1 2)
  execute_process(
    COMMAND "${GAME}" --headless --autoplay --seed 7 --rounds 3 --report --user-dir "${USER_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report${run} ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game exited with ${status}")
  endif()
endforeach()
if(NOT report1 STREQUAL report2)
  message(FATAL_ERROR "two runs of one seed reported differently:\n${report1}\n${report2}")
endif()
foreach(field seed deck difficulty rounds_played rounds required money hearts result shots
        balls_pocketed frames physics_steps)
  string(FIND "${report1}" "\"${field}\":" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report has no ${field}: ${report1}")
  endif()
endforeach()
string(FIND "${report1}" "\"rounds_played\":3" at)
if(at EQUAL -1)
  message(FATAL_ERROR "three rounds were not played: ${report1}")
endif()
