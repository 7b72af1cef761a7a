# Runs the game headless for 30 frames and checks that it wrote a 1280x720 PNG of the last one.
#   cmake -DGAME=path/to/cuebound -DOUT=path/to/shot.png -DUSER_DIR=scratch/folder
#     -P headless_screenshot.cmake
file(REMOVE "${OUT}")
execute_process(
  COMMAND "${GAME}" --headless --size 1280x720 --frames 30 --screenshot "${OUT}"
    --user-dir "${USER_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ "${OUT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG file")
endif()
# The IHDR chunk: width and height as big-endian 32-bit numbers from byte 16.
file(READ "${OUT}" size LIMIT 8 OFFSET 16 HEX)
if(NOT size STREQUAL "00000500000002d0")
  message(FATAL_ERROR "the screenshot is not 1280x720 (IHDR size bytes ${size})")
endif()
