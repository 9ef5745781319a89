# Runs the desktop program with a window that exists only in memory (SDL's dummy video driver), then
# checks that --screenshot wrote a PNG of the window's 540 x 960 pixels.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(shot "${WORK}/window.png")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                        "${APP}" --frames 3 --seed 7 --data-dir "${WORK}/data" --screenshot "${shot}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "program exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "no screenshot written\n${out}\n${err}")
endif()
# PNG: the signature, then the IHDR chunk with width and height as big-endian 32-bit numbers.
file(READ "${shot}" header HEX LIMIT 24)
if(NOT header MATCHES "^89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG file")
endif()
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000021c000003c0")
  message(FATAL_ERROR "the screenshot is not 540 x 960 pixels (IHDR size ${size})\n${out}\n${err}")
endif()
