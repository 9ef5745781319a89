# Runs the desktop program headless for a few frames in a fresh data folder and checks that the start-up
# reports reached the native journal: the common analytics fields, in their order, and the first run's
# upgrade report.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${APP}" --headless --frames 5 --fixed-dt 0.033333 --seed 7 --data-dir "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "program exited with ${rc}\n${out}\n${err}")
endif()
set(journal "${WORK}/data/native_journal.jsonl")
if(NOT EXISTS "${journal}")
  message(FATAL_ERROR "no native journal at ${journal}\n${out}\n${err}")
endif()
file(STRINGS "${journal}" lines)
set(expected
  "\"call\":\"setEventCommonField\",\"key\":\"area_id\",\"value\":\"main\""
  "\"call\":\"setEventCommonField\",\"key\":\"scene_id\",\"value\":\"main\""
  "\"call\":\"setEventCommonField\",\"key\":\"pos\",\"value\":\"-1\""
  "\"call\":\"setEventCommonField\",\"key\":\"progress_level\",\"value\":\"1\""
  "\"call\":\"doskelEvent\",\"eventId\":\"upgrade\",\"value\":\"area_id,main,progress_level,1,target_key,progress_levels_up,levels,1,time_cost,0\"")
set(at 0)
foreach(want IN LISTS expected)
  set(found -1)
  list(LENGTH lines count)
  while(at LESS count)
    list(GET lines ${at} line)
    math(EXPR at "${at} + 1")
    string(FIND "${line}" "${want}" pos)
    if(NOT pos EQUAL -1)
      set(found ${at})
      break()
    endif()
  endwhile()
  if(found EQUAL -1)
    string(REPLACE ";" "\n" shown "${lines}")
    message(FATAL_ERROR "journal lacks, in order: ${want}\n--- journal ---\n${shown}")
  endif()
endforeach()
