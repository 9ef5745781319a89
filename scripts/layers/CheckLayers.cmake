# Checks who may include whom (docs/Architecture.md). Run by ctest as layers.include_order:
#   cmake -DROOT=<source tree> [-DALLOWED=<allow-list>] -P scripts/layers/CheckLayers.cmake
#
# - A file of engine/ includes only engine/ headers and the system's.
# - A file of src/ includes only its own layer and the layers below it, engine/ first of all; an
#   upward include passes only when the allow-list names it with a reason.
# - The modules of engine/ (its folders) include each other without a cycle.
# - The headers in a module's private/ folder are the module's own: no other module and no file
#   outside engine/ includes them (tests/engine/, which tests the engine's insides, may). The rest
#   of engine/ is the public surface.
# - A test of the rules (tests/src/sim/) includes nothing of the texts, the windows, the scene, the tutorial
#   or the game manager, itself or through a header of tests/support/: it reads what the rules asked of the
#   windows on the null window door. (The developer tools' harness layout, a map, it may.)
# - Every allow-list line must still be needed, so the list only ever shrinks.
#
# The layers of src/, lowest first; folders of one layer may include each other.
set(LAYERS
  "core"
  "config"
  "save"
  "events"
  "platform"
  "media"
  "sim"
  "lang"
  "ui"
  "scene"
  "tutorial"
  "devtools"
  "game")

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: give -DROOT=<source tree>")
endif()
# The globs below need an absolute root: with -DROOT=. they would find no files.
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT DEFINED ALLOWED)
  set(ALLOWED "${CMAKE_CURRENT_LIST_DIR}/Allowed.txt")
endif()

# Layer number of each src/ folder (engine/ is layer 0).
set(level 1)
foreach(layer IN LISTS LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(LEVEL_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()
set(LEVEL_engine 0)

# The allow-list: "<file> <included header> <reason>", '#' starts a comment line.
set(problems "")
include("${CMAKE_CURRENT_LIST_DIR}/AllowList.cmake")
read_allow_list("${ALLOWED}")
set(used_pairs "")

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp"
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
# Everything else that builds against the engine, checked for private includes alone.
set(users_globs "")
foreach(dir app tools bench fuzz tests)
  list(APPEND users_globs "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
endforeach()
file(GLOB_RECURSE users RELATIVE "${ROOT}" ${users_globs})
list(FILTER users EXCLUDE REGEX "^tests/(engine|data)/")
list(APPEND files ${users})
list(SORT files)
foreach(f IN LISTS files)
  file(STRINGS "${ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  string(REGEX MATCH "^[^/]+" tree "${f}")
  if(tree STREQUAL "src")
    string(REGEX REPLACE "^src/([^/]+)/.*$" "\\1" mine "${f}")
    if(NOT DEFINED LEVEL_${mine} OR mine STREQUAL "engine")
      list(APPEND problems "${f}: the folder src/${mine} has no layer (add it to CheckLayers.cmake)")
      continue()
    endif()
    set(my_level ${LEVEL_${mine}})
  endif()
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(quoted "${CMAKE_MATCH_1}")
    set(inc "${CMAKE_MATCH_2}")
    string(REGEX MATCH "^[^/]+" top "${inc}")
    if(NOT inc MATCHES "/")
      set(top "")
    endif()
    # A system header: <...> naming nothing of ours.
    if(quoted STREQUAL "<" AND NOT DEFINED LEVEL_${top})
      continue()
    endif()
    if(inc MATCHES "^engine/([^/]+)/private/")
      set(owner "${CMAKE_MATCH_1}")
      if(NOT f MATCHES "^engine/${owner}/")
        list(APPEND problems "${f}: includes ${inc}: engine/${owner}/private/ is the module's own")
      endif()
    endif()
    # The files outside engine/ and src/ are checked for private includes alone.
    if(NOT tree STREQUAL "engine" AND NOT tree STREQUAL "src")
      continue()
    endif()
    if(tree STREQUAL "engine")
      if(NOT top STREQUAL "engine")
        list(APPEND problems "${f}: includes ${inc}: the engine includes only engine/ and the system")
      elseif(f MATCHES "^engine/([^/]+)/" AND inc MATCHES "^engine/([^/]+)/")
        string(REGEX REPLACE "^engine/([^/]+)/.*$" "\\1" from "${f}")
        string(REGEX REPLACE "^engine/([^/]+)/.*$" "\\1" to "${inc}")
        if(NOT from STREQUAL to AND NOT to IN_LIST DEPS_${from})
          list(APPEND DEPS_${from} "${to}")
          list(APPEND engine_modules "${from}")
          set(EDGE_${from}_${to} "${f}")
        endif()
      endif()
      continue()
    endif()
    if(NOT DEFINED LEVEL_${top})
      list(APPEND problems "${f}: includes ${inc}: not a header of engine/ or of a layer of src/")
      continue()
    endif()
    if(LEVEL_${top} GREATER my_level)
      set(pair "${f} ${inc}")
      if(pair IN_LIST allowed_pairs)
        list(APPEND used_pairs "${pair}")
      else()
        list(APPEND problems "${f}: includes ${inc}: ${top} is a higher layer than ${mine}")
      endif()
    endif()
  endforeach()
endforeach()

# The rule tests: what a file of tests/src/sim/ includes, directly or through the headers of tests/support/,
# is none of these floors.
set(ABOVE_RULE_TESTS lang ui scene tutorial game)
set(rules_tests "")
foreach(f IN LISTS files)
  if(f MATCHES "^tests/src/sim/")
    list(APPEND rules_tests "${f}")
  endif()
endforeach()
# The first header above the rules that a support header leads to, or "-" for none.
function(support_reach header out)
  if(DEFINED REACH_${header})
    set(${out} "${REACH_${header}}" PARENT_SCOPE)
    return()
  endif()
  set(REACH_${header} "-" PARENT_SCOPE)  # an include cycle among support headers ends here
  set(REACH_${header} "-")
  set(found "-")
  if(EXISTS "${ROOT}/tests/${header}")
    file(STRINGS "${ROOT}/tests/${header}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(inc "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[^/]+" top "${inc}")
      if(top IN_LIST ABOVE_RULE_TESTS)
        set(found "${inc}")
      elseif(top STREQUAL "support" AND inc MATCHES "[.]h$")
        support_reach("${inc}" deeper)
        if(NOT deeper STREQUAL "-")
          set(found "${inc}, which leads to ${deeper}")
        endif()
      endif()
      if(NOT found STREQUAL "-")
        break()
      endif()
    endforeach()
  endif()
  set(REACH_${header} "${found}" PARENT_SCOPE)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
foreach(f IN LISTS rules_tests)
  file(STRINGS "${ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[^/]+" top "${inc}")
    if(top IN_LIST ABOVE_RULE_TESTS)
      list(APPEND problems "${f}: includes ${inc}: a rule test reads the window door's record, not ${top}")
    elseif(top STREQUAL "support")
      support_reach("${inc}" reach)
      if(NOT reach STREQUAL "-")
        set(problem "${f}: includes ${inc}, which leads to ${reach}: a rule test reads the window door's")
        list(APPEND problems "${problem} record")
      endif()
    endif()
  endforeach()
endforeach()

# Engine modules: a module that its own includes lead back to is in a cycle.
if(engine_modules)
  list(REMOVE_DUPLICATES engine_modules)
endif()
foreach(m IN LISTS engine_modules)
  foreach(d IN LISTS DEPS_${m})
    set(seen "${d}")
    set(todo "${d}")
    while(todo)
      list(POP_FRONT todo next)
      foreach(n IN LISTS DEPS_${next})
        if(NOT n IN_LIST seen)
          list(APPEND seen "${n}")
          list(APPEND todo "${n}")
        endif()
      endforeach()
    endwhile()
    if(m IN_LIST seen)
      list(APPEND problems
           "engine/${m} includes engine/${d} (${EDGE_${m}_${d}}), whose includes lead back to engine/${m}")
    endif()
  endforeach()
endforeach()

foreach(pair IN LISTS allowed_pairs)
  if(NOT pair IN_LIST used_pairs)
    list(APPEND problems "allow-list names an include that is no longer needed: ${pair}")
  endif()
endforeach()

list(LENGTH files nfiles)
list(LENGTH allowed_pairs nallowed)
if(problems)
  list(LENGTH problems n)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "CheckLayers: ${n} problem(s) in ${nfiles} files:\n  ${text}\n")
endif()
message(STATUS "CheckLayers: ${nfiles} files keep to their layers (${nallowed} upward includes allowed)")
