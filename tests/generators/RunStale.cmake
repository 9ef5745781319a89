# The generator check fails on a copy of the tree where one template of each generator was edited by
# hand, names each of them, and writes nothing: the edits are still there afterwards.
file(REMOVE_RECURSE "${WORK}")
foreach(dir tools/uigen tools/mapgen assets/UI_Prefab assets/UI_Item assets/Prefabs/Map)
  get_filename_component(parent "${WORK}/${dir}" DIRECTORY)
  file(COPY "${ROOT}/${dir}" DESTINATION "${parent}")
endforeach()
set(edited
  UI_Prefab/UITaskWindow.prefab         # MetaWindows.py
  UI_Prefab/UIForestWindow.prefab       # areawindows.py
  UI_Item/MachineSelectItem.prefab      # machinewindows.py
  UI_Prefab/UITrainWindow.prefab        # minewindows.py
  UI_Item/OrderItem3.prefab             # orderwindows.py
  Prefabs/Map/map03.prefab)             # mapgen.py
foreach(template IN LISTS edited)
  file(READ "${WORK}/assets/${template}" body)
  string(REPLACE "\"name\"" "\"name\" " body "${body}")
  file(WRITE "${WORK}/assets/${template}" "${body}")
  set(expected_${template} "${body}")
endforeach()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -DPYTHON=${PYTHON} -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the generator check passed templates edited by hand:\n${all}")
endif()
foreach(template IN LISTS edited)
  get_filename_component(name "${template}" NAME)
  string(FIND "${all}" "${name}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the generator check's report lacks ${name}:\n${all}")
  endif()
  file(READ "${WORK}/assets/${template}" body)
  if(NOT body STREQUAL expected_${template})
    message(FATAL_ERROR "the generator check wrote ${template}")
  endif()
endforeach()
string(FIND "${all}" "UIPorterWindow.prefab" at)
if(at GREATER_EQUAL 0)
  message(FATAL_ERROR "the generator check reported a template left as generated:\n${all}")
endif()
