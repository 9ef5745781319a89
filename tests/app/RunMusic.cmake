# Runs the desktop program with a window and a sound device that both exist only in memory (SDL's
# dummy video and disk audio drivers) and checks that the background music reaches the device. It runs
# 1.5 s of frames: a busy machine starts the sound thread late, and 10 frames were not always enough.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(sink "${WORK}/sound.raw")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk
                        SDL_DISKAUDIOFILE=${sink} "${APP}" --frames 90 --seed 7 --data-dir "${WORK}/data"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "program exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS "${sink}")
  message(FATAL_ERROR "the sound device received nothing\n${out}\n${err}")
endif()
file(READ "${sink}" samples HEX LIMIT 200000)
string(REGEX MATCH "[1-9a-f]" loud "${samples}")
if(NOT loud)
  message(FATAL_ERROR "the sound device received only silence\n${out}\n${err}")
endif()
