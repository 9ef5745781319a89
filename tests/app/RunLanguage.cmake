# --language CODE shows the game in that language for the run: the start-up chooses it.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${APP}" --headless --frames 3 --fixed-dt 0.033333 --language zh-Hant --data-dir "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "program exited with ${rc}\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "language 41, texts of the table \"zh-Hant\"")
  message(FATAL_ERROR "the start-up did not choose traditional Chinese\n${out}\n${err}")
endif()
