# The layer check fails on a tree with an engine-to-game include, an upward include, two engine modules
# that include each other and a stale allowance, naming each.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DROOT=${PLANTED} -DALLOWED=${PLANTED}/Allowed.txt -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with planted includes:\n${all}")
endif()
foreach(expected
    "engine/render/Planted.h: includes sim/PlayerHelper.h: the engine includes only engine/ and the system"
    "src/save/Planted.h: includes sim/SaveDefaults.h: sim is a higher layer than save"
    "engine/render includes engine/text (engine/render/Loop.h), whose includes lead back to engine/render"
    "no longer needed: src/save/Planted.h sim/SaveHelper.h")
  string(FIND "${all}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the layer check's report lacks '${expected}':\n${all}")
  endif()
endforeach()
string(FIND "${all}" "engine/core/Component.h" at)
if(at GREATER_EQUAL 0)
  message(FATAL_ERROR "the layer check reported a downward include:\n${all}")
endif()
