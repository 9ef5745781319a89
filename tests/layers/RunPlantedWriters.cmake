# The writer check fails on a tree whose window writes a currency, a level, an order and a saved record
# each way it can, and on a stale allowance, naming each; the reads, flushes, comments and texts beside
# them, the allowed write, the developer tools and the rules themselves pass.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DROOT=${PLANTED} -DALLOWED=${PLANTED}/Writers.txt -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the writer check passed a tree with planted writes:\n${all}")
endif()
set(ui "src/ui/Planted.cpp")
foreach(expected
    "${ui}:8: writes with PropsHelper::AddGoldNum"
    "${ui}:9: writes with PropsHelper::RemoveDiamondNum"
    "${ui}:10: writes with PropsHelper::PayPrice"
    "${ui}:11: writes with PropsHelper::SetProp_BigNum"
    "${ui}:12: writes with ManagerHelper::ChangeManagerTicketNum"
    "${ui}:13: writes with MineralCaveHelper::LvUpCave"
    "${ui}:14: writes with ->level="
    "${ui}:15: writes with .level+="
    "${ui}:16: writes with ++level"
    "${ui}:17: writes with order.state="
    "${ui}:18: writes with OrderHelper::SetNextOrderCreateTime"
    "${ui}:19: writes with WriteSaveInfo"
    "${ui}:20: writes with HarvestInfo_Save(set)"
    "${ui}:21: writes with PlayerPrefs::SetInt"
    "${ui}:22: writes with PlayerPrefs::DeleteKey"
    "no longer used: src/scene/Planted.cpp PropsHelper::AddGoldNum")
  string(FIND "${all}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the writer check's report lacks '${expected}':\n${all}")
  endif()
endforeach()
# Every line of Reads() passes, and so do the other floors' files.
foreach(line RANGE 25 45)
  string(FIND "${all}" "${ui}:${line}:" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "the writer check reported line ${line} of ${ui}, which only reads:\n${all}")
  endif()
endforeach()
foreach(passing "src/scene/Planted.cpp:" "src/devtools/" "src/sim/")
  string(FIND "${all}" "${passing}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "the writer check reported a write it should pass (${passing}):\n${all}")
  endif()
endforeach()
string(REGEX MATCHALL "writes with" hits "${all}")
list(LENGTH hits n)
if(NOT n EQUAL 15)
  message(FATAL_ERROR "the writer check reported ${n} writes, not the 15 planted:\n${all}")
endif()
