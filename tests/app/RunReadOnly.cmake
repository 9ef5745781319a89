# Runs the desktop program on a data folder it cannot write (as an unprivileged user when the tests run as
# root, whom no folder refuses): it says so on standard error, naming the folder, plays on, and exits with
# a failure code because the player's progress was not saved.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/cache")
file(CHMOD "${WORK}" "${WORK}/data" "${WORK}/cache" DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as)
if(uid STREQUAL "0")
  set(as setpriv --reuid=65534 --regid=65534 --clear-groups)
endif()
execute_process(COMMAND ${as} "${APP}" --headless --frames 60 --fixed-dt 0.033333 --seed 7 --data-dir "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(CHMOD "${WORK}" "${WORK}/data" "${WORK}/cache" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE)
if(rc EQUAL 0)
  message(FATAL_ERROR "the program exited with 0 though it saved nothing\n${out}\n${err}")
endif()
foreach(want "brenlow: the data folder ${WORK}/data cannot be written: progress will not be saved"
             "brenlow: progress was not saved: the save files in ${WORK}/data/VantorSaved could not be written")
  string(FIND "${err}" "${want}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "standard error lacks \"${want}\" (exit ${rc})\n${err}")
  endif()
endforeach()
