# Runs the seed predictor with its own settings in both modes and compares what it prints with the
# golden files, and checks that a start set with no balls stops rolling and says so.
#   cmake -DTOOL=path/to/seed_predictor -DGOLDEN=tests/app/golden -P seed_predictor.cmake
foreach(mode predict search)
  if(mode STREQUAL "predict")
    set(args --predict)
  else()
    set(args)
  endif()
  execute_process(COMMAND "${TOOL}" ${args} RESULT_VARIABLE status OUTPUT_VARIABLE got
                  ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "seed_predictor ${args} exited with ${status}")
  endif()
  file(READ "${GOLDEN}/seed_predictor_${mode}.txt" want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "seed_predictor ${args} printed something else than "
            "${GOLDEN}/seed_predictor_${mode}.txt:\n${got}")
  endif()
endforeach()

execute_process(COMMAND "${TOOL}" --predict --start-set NO_SUCH_SET --shops 1
                RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_QUIET)
string(FIND "${got}" "  Ball 3 : null  (set NO_SUCH_SET has no ball left" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "an empty start set did not stop rolling (status ${status}):\n${got}")
endif()
