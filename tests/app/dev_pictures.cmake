# The picture tools run from their README lines and write what they say: the renders of every
# item kind, the score curve plot (with its guards for an empty curve and a top of 0 or less)
# and the draw test's frame. Their pixels are checked by the tests of game/dev.
#   cmake -DBUILD=build/folder -DSCRATCH=scratch/folder -P dev_pictures.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${BUILD}/render_assets" --user-dir "${SCRATCH}" --size 16x16
                RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT got MATCHES "Done\\. Quitting\\.\n$")
  message(FATAL_ERROR "render_assets failed (status ${status}):\n${got}")
endif()
string(REGEX MATCHALL "Saved [^\n]*" saved "${got}")
list(LENGTH saved said)
set(written 0)
foreach(kind balls cubes passives)
  file(GLOB pictures "${SCRATCH}/exported_renders/${kind}/*.png")
  list(LENGTH pictures count)
  if(count EQUAL 0)
    message(FATAL_ERROR "render_assets wrote no ${kind}")
  endif()
  math(EXPR written "${written} + ${count}")
endforeach()
if(NOT said EQUAL written)
  message(FATAL_ERROR "render_assets said it saved ${said} pictures and wrote ${written}")
endif()
execute_process(COMMAND "${BUILD}/render_assets" --out "${SCRATCH}/none" --no-balls --no-cubes
                --no-passives RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT got STREQUAL "Done. Quitting.\n")
  message(FATAL_ERROR "render_assets with nothing to draw printed:\n${got}")
endif()

function(plot want)
  file(REMOVE "${SCRATCH}/plot.png")
  execute_process(COMMAND "${BUILD}/difficulty_graph" "${SCRATCH}/plot.png" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE got ERROR_QUIET)
  string(FIND "${got}" "${want}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1 OR NOT EXISTS "${SCRATCH}/plot.png")
    message(FATAL_ERROR "difficulty_graph ${ARGN} (status ${status}) printed:\n${got}")
  endif()
endfunction()
plot("1  4  9  16  25  36  49  64  81  100  \n")
plot("No rounds: the plot is empty." --rounds 0)
plot("No round asks for more than 0" --offset -1000)

execute_process(COMMAND "${BUILD}/draw_test" --headless --frames 5 --screenshot
                "${SCRATCH}/draw_test.png" RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0 OR NOT EXISTS "${SCRATCH}/draw_test.png")
  message(FATAL_ERROR "draw_test wrote no frame (status ${status}):\n${log}")
endif()
