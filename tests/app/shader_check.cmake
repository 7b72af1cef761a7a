# The shader checker passes the game's shaders and names a broken one.
#   cmake -DTOOL=path/to/shader_check -DSCRATCH=scratch/folder -P shader_check.cmake
execute_process(COMMAND "${TOOL}" RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_VARIABLE log)
string(FIND "${got}" "CULPRIT" at)
if(NOT status EQUAL 0 OR NOT at EQUAL -1)
  message(FATAL_ERROR "the game's shaders did not pass (status ${status}):\n${got}\n${log}")
endif()
string(REGEX MATCH "Checked [1-9][0-9]* shader files, 0 culprits" done "${got}")
if(NOT done)
  message(FATAL_ERROR "no shader was checked:\n${got}")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
file(WRITE "${SCRATCH}/fine.glsl" "void main() { FRAG_COLOR = COLOR; }\n")
file(WRITE "${SCRATCH}/broken.glsl" "void main() { FRAG_COLOR = vec4(1.0) * ; }\n")
execute_process(COMMAND "${TOOL}" "${SCRATCH}" RESULT_VARIABLE status OUTPUT_VARIABLE got
                ERROR_QUIET)
string(FIND "${got}" "  !!! CULPRIT: ${SCRATCH}/broken.glsl does not compile" at)
string(FIND "${got}" "fine.glsl does not" fine)
if(NOT status EQUAL 1 OR at EQUAL -1 OR NOT fine EQUAL -1)
  message(FATAL_ERROR "a broken shader was not named (status ${status}):\n${got}")
endif()
