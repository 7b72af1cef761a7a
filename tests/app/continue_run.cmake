# Leaves an autoplayed run after two rounds and continues it: the continued run plays round 3 of
# the same seed, with what its console lines gave in the shop. With nothing saved, --continue
# says so and starts a new run.
#   cmake -DGAME=path/to/cuebound -DUSER_DIR=scratch/folder -P continue_run.cmake
file(REMOVE_RECURSE "${USER_DIR}")
execute_process(
  COMMAND "${GAME}" --headless --autoplay --continue --seed 7 --rounds 2 --user-dir "${USER_DIR}"
    --report
  RESULT_VARIABLE status OUTPUT_VARIABLE first ERROR_VARIABLE first_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the first run exited with ${status}")
endif()
string(FIND "${first_log}" "no saved run to continue" at)
if(at EQUAL -1)
  message(FATAL_ERROR "--continue with nothing saved did not say so:\n${first_log}")
endif()
string(FIND "${first}" "{\"round\":1," at)
if(at EQUAL -1)
  message(FATAL_ERROR "the new run did not start at round 1: ${first}")
endif()

# The console lines of a continued run run in the shop it opens in, where a snack can be had.
execute_process(
  COMMAND "${GAME}" --headless --autoplay --continue --rounds 1 --user-dir "${USER_DIR}" --report
    --exec "obtainpassive after-eight 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE second ERROR_VARIABLE second_log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the continued run exited with ${status}")
endif()
string(FIND "${second_log}" "--exec" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a console line of the continued run failed:\n${second_log}")
endif()
foreach(expected "\"seed\":\"7\"" "\"rounds\":[{\"round\":3," "\"AFTER-EIGHT\":")
  string(FIND "${second}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the continued run lacks ${expected}: ${second}")
  endif()
endforeach()
