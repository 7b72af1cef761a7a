# The save generator writes its profile beside the player's, refuses to write over a profile
# unless told, and what it writes is a profile the game plays with and keeps.
#   cmake -DTOOL=path/to/save_generator -DGAME=path/to/cuebound -DUSER_DIR=scratch/folder
#         -P save_generator.cmake
file(REMOVE_RECURSE "${USER_DIR}")
execute_process(COMMAND "${TOOL}" --user-dir "${USER_DIR}" RESULT_VARIABLE status
                OUTPUT_VARIABLE got ERROR_QUIET)
# How many achievements a fresh player's statistics meet follows the content's records.
string(REGEX MATCH "Generated save with 0 wins, [0-9]+ achievements -> ([^\n]*) \\(err OK\\)" said "${got}")
if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL "${USER_DIR}/generated_save.json"
   OR NOT EXISTS "${USER_DIR}/generated_save.json")
  message(FATAL_ERROR "no generated save (status ${status}):\n${got}")
endif()

execute_process(COMMAND "${TOOL}" --full-preset --out "${USER_DIR}/save.json"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
if(status EQUAL 0 OR EXISTS "${USER_DIR}/save.json")
  message(FATAL_ERROR "the profile was written over without --replace-profile: ${said}")
endif()

execute_process(COMMAND "${TOOL}" --full-preset --replace-profile --out "${USER_DIR}/save.json"
                RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_QUIET)
string(REGEX MATCH "Generated save with [1-9][0-9]* wins" wins "${got}")
if(NOT status EQUAL 0 OR NOT wins)
  message(FATAL_ERROR "the full preset was not written (status ${status}):\n${got}")
endif()
execute_process(COMMAND "${GAME}" --headless --frames 3 --user-dir "${USER_DIR}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE log)
file(GLOB set_aside "${USER_DIR}/*.broken-*" "${USER_DIR}/*.newer-*")
file(READ "${USER_DIR}/save.json" kept)
string(FIND "${kept}" "\"WIN-DECK-DIFFICULTY-1_CLASSIC-diff_5\"" won)
if(NOT status EQUAL 0 OR set_aside OR won EQUAL -1)
  message(FATAL_ERROR "the game did not take the generated profile (status ${status}, set "
          "aside: ${set_aside}):\n${log}")
endif()
