# Every template a generator writes into assets/ is what that generator writes today: runs each one's
# --check (which writes nothing) and fails naming the generators whose templates differ. Run by ctest as
# assets.generated_templates_current:
#   cmake -DROOT=<source tree> -DPYTHON=<python3> -P scripts/CheckGeneratedTemplates.cmake
# docs/Assets.md lists the templates of each generator.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckGeneratedTemplates: give -DROOT=<source tree>")
endif()
if(NOT PYTHON)
  message(FATAL_ERROR "CheckGeneratedTemplates: no python3 found; the template generators are Python scripts")
endif()
set(generators
  tools/uigen/MetaWindows.py
  tools/uigen/areawindows.py
  tools/uigen/machinewindows.py
  tools/uigen/minewindows.py
  tools/uigen/orderwindows.py
  tools/mapgen/mapgen.py)
set(stale "")
foreach(generator IN LISTS generators)
  # No byte code beside the scripts: the check leaves the tree as it found it.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env PYTHONDONTWRITEBYTECODE=1 "${PYTHON}" "${ROOT}/${generator}" --check
    WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(STRIP "${out}${err}" said)
    list(APPEND stale "${generator}: ${said}")
  endif()
endforeach()
if(stale)
  list(JOIN stale "\n  " report)
  message(FATAL_ERROR "templates differ from what their generator writes (edit the generator, not the "
                      "template, and run it):\n  ${report}")
endif()
list(LENGTH generators count)
message(STATUS "CheckGeneratedTemplates: the templates of ${count} generators are current")
