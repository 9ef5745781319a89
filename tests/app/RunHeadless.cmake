# Runs the desktop program headless for 60 frames in a fresh data folder and checks that it
# exits cleanly and leaves its log file behind.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${APP}" --headless --frames 60 --fixed-dt 0.033333 --seed 7 --data-dir "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "program exited with ${rc}\n${out}\n${err}")
endif()
file(GLOB_RECURSE logs "${WORK}/*.log")
if(NOT logs)
  message(FATAL_ERROR "no log file under ${WORK}\n${out}\n${err}")
endif()
