# Checks that the floors above the rules change no currency, level, order or saved record themselves: they
# ask an action of src/sim (docs/Architecture.md). Run by ctest as layers.writers_in_rules:
#   cmake -DROOT=<source tree> [-DALLOWED=<allow-list>] -P scripts/layers/CheckWriters.cmake
#
# It greps the files of src/lang, src/ui, src/scene, src/tutorial and src/game (src/devtools may write
# anything) for the calls and assignments that write:
#   currencies     PropsHelper's writers (Add*, Remove*, Minus*, Set*, Change*, Clear*, Pay*) and the
#                  manager tickets' ChangeManagerTicketNum (the pay-with-diamonds dialog only asks: its
#                  confirm calls the level-up action, which charges)
#   levels         the rules' level steps that charge nothing (*Helper::LvUp*), and a saved record's level
#                  through a pointer (`hut->level = ...`) or stepped (`.level++`, `.level += ...`); a plain
#                  `a.level = ...` is a record being built and passes
#   orders         an order's state set (`->state = UIOrderState::...`), the order rules' setters
#                  (OrderHelper::Set*, Clear*, Add*, Remove*, Change*)
#   saved records  a kind's file written (WriteSaveInfo), a set replaced (HarvestInfo_Save(set)), the
#                  preference store written (PlayerPrefs::Set*, DeleteKey, DeleteAll)
# Reads (GetGoldNum, CheckPrice, HasGlobalManager, `level ==`) and the flushes of what is written already
# (SaveAll, PlayerPrefs::Save) pass. Comments are not read.
#
# A hit passes only when the allow-list names its file and writer with a reason; every allow-list line must
# still be needed, so the list only ever shrinks.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckWriters: give -DROOT=<source tree>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT DEFINED ALLOWED)
  set(ALLOWED "${CMAKE_CURRENT_LIST_DIR}/Writers.txt")
endif()

# The floors above the rules that are checked.
set(FLOORS lang ui scene tutorial game)

# The writers: a name, and the pattern of a line that calls it. In the name, @1 and @2 stand for what the
# pattern's first and second groups took (the writer's own name).
set(id "[A-Za-z_][A-Za-z0-9_]*")
set(nb "(^|[^A-Za-z0-9_])")  # no word character before
set(assign "(=([^=]|$)|[-+*/]=|\\+\\+|--)")
set(WRITERS
  "PropsHelper::@1|PropsHelper::((Add|Remove|Minus|Set|Change|Clear|Pay)[A-Za-z_]*)[ \t]*\\("
  "ManagerHelper::ChangeManagerTicketNum|ManagerHelper::ChangeManagerTicketNum[ \t]*\\("
  "@2|${nb}(${id}Helper::LvUp[A-Za-z_]*)[ \t]*\\("
  "->level=|->[ \t]*(level|Level)[ \t]*${assign}"
  ".level+=|[.][ \t]*(level|Level)[ \t]*([-+*/]=|\\+\\+|--)"
  "++level|(\\+\\+|--)[ \t]*[A-Za-z_][A-Za-z0-9_.>()-]*(->|[.])(level|Level)([^A-Za-z0-9_]|$)"
  "order.state=|(->|[.])[ \t]*state[ \t]*=[ \t]*(UI::)?UIOrderState::"
  "OrderHelper::@1|OrderHelper::((Set|Clear|Add|Remove|Change)[A-Za-z_]*)[ \t]*\\("
  "WriteSaveInfo|${nb}WriteSaveInfo[ \t]*\\("
  "@2(set)|${nb}([A-Za-z]+_Save)[ \t]*\\([ \t]*[^) \t]"
  "PlayerPrefs::@1|PlayerPrefs::(Set[A-Za-z]*|DeleteKey|DeleteAll)[ \t]*\\(")

# The allow-list: "<file> <writer> <reason>", '#' starts a comment line.
set(problems "")
include("${CMAKE_CURRENT_LIST_DIR}/AllowList.cmake")
read_allow_list("${ALLOWED}")
set(used_pairs "")

# A word every writer's line holds, to pass over the others quickly (a pattern has at most nine groups,
# too few for all of them at once).
set(any "PropsHelper::|ManagerHelper::|Helper::LvUp|level|Level|UIOrderState::|OrderHelper::|WriteSaveInfo|_Save|PlayerPrefs::")

set(globs "")
foreach(floor IN LISTS FLOORS)
  list(APPEND globs "${ROOT}/src/${floor}/*.h" "${ROOT}/src/${floor}/*.cpp")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}" ${globs})
list(SORT files)
set(nhits 0)
foreach(f IN LISTS files)
  file(READ "${ROOT}/${f}" text)
  if(NOT text MATCHES "${any}")
    continue()
  endif()
  # One list element per line: the list's own separators and brackets are stood in for first (the brackets
  # are put back in the report), and a backslash at a line's end, which would escape the separator, goes.
  string(REPLACE ";" "@semicolon@" text "${text}")
  string(REPLACE "[" "@open@" text "${text}")
  string(REPLACE "]" "@close@" text "${text}")
  string(REGEX REPLACE "\\\\\n" " \n" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(n 0)
  set(in_comment OFF)
  foreach(line IN LISTS text)
    math(EXPR n "${n} + 1")
    set(raw "${line}")
    # Literals and comments are not read: the rest of a block comment, character and string literals,
    # block comments within the line, a line comment, a block comment that goes on.
    if(in_comment)
      if(NOT line MATCHES "[*]/")
        continue()
      endif()
      string(REGEX REPLACE "^.*[*]/" "" line "${line}")
      set(in_comment OFF)
    endif()
    string(REGEX REPLACE "'([^'\\\\]|\\\\.)+'" "' '" line "${line}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" line "${line}")
    string(REGEX REPLACE "/[*]([^*]|[*]+[^*/])*[*]+/" " " line "${line}")
    string(REGEX REPLACE "//.*$" "" line "${line}")
    if(line MATCHES "/[*]")
      string(REGEX REPLACE "/[*].*$" "" line "${line}")
      set(in_comment ON)
    endif()
    if(NOT line MATCHES "${any}")
      continue()
    endif()
    foreach(w IN LISTS WRITERS)
      string(FIND "${w}" "|" bar)
      string(SUBSTRING "${w}" 0 ${bar} name)
      math(EXPR bar "${bar} + 1")
      string(SUBSTRING "${w}" ${bar} -1 pattern)
      if(NOT line MATCHES "${pattern}")
        continue()
      endif()
      set(m1 "${CMAKE_MATCH_1}")
      set(m2 "${CMAKE_MATCH_2}")
      string(REPLACE "@1" "${m1}" name "${name}")
      string(REPLACE "@2" "${m2}" name "${name}")
      math(EXPR nhits "${nhits} + 1")
      set(pair "${f} ${name}")
      if(pair IN_LIST allowed_pairs)
        list(APPEND used_pairs "${pair}")
      else()
        string(STRIP "${raw}" shown)
        string(REPLACE "@semicolon@" "" shown "${shown}")
        string(REPLACE "@open@" "[" shown "${shown}")
        string(REPLACE "@close@" "]" shown "${shown}")
        list(APPEND problems "${f}:${n}: writes with ${name} (ask an action of src/sim): ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(pair IN LISTS allowed_pairs)
  if(NOT pair IN_LIST used_pairs)
    list(APPEND problems "allow-list names a writer that is no longer used: ${pair}")
  endif()
endforeach()

list(LENGTH files nfiles)
list(LENGTH allowed_pairs nallowed)
if(problems)
  list(LENGTH problems np)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "CheckWriters: ${np} problem(s) in ${nfiles} files:\n  ${text}\n")
endif()
message(STATUS "CheckWriters: ${nfiles} files above the rules write through them but for ${nhits} writes, "
               "in the ${nallowed} allowed file and writer pairs")
