# Runs the desktop program with a window and a sound device that both exist only in memory (SDL's
# dummy video and disk audio drivers) and checks that the background music reaches the device within
# 1.5 s of frames.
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
# The device takes samples from its opening on, silence until the music starts: on a busy machine that
# can be seconds of silence, so the check reads the end of the recording, where the music plays.
file(SIZE "${sink}" size)
math(EXPR offset "${size} - 400000")
if(offset LESS 0)
  set(offset 0)
endif()
file(READ "${sink}" samples OFFSET ${offset} HEX)
string(REGEX MATCH "[1-9a-f]" loud "${samples}")
if(NOT loud)
  message(FATAL_ERROR "the sound device received only silence\n${out}\n${err}")
endif()
