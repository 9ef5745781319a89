# The layer check fails on a tree with an engine-to-game include, upward includes (the save floor into the
# rules and the event bus, the event bus into the native layer, the pictures into the rules, and one across
# each boundary of the floors above the rules), two engine modules that include each other, a stale
# allowance, includes of an engine module's private header from another module, a sample, the game and a
# game test, and a rule test's includes of the windows, the scene and the game manager (one through two
# support headers), naming each; the downward includes beside them, the module's own include of its
# private header, the engine test's and the rule test's includes of the rules, the records, the harness's
# map and a support header that stays below the windows pass.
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
    "src/save/Planted.h: includes events/MMEventManager.h: events is a higher layer than save"
    "src/events/Planted.h: includes platform/NativeBridgeManager.h: platform is a higher layer than events"
    "src/media/Planted.h: includes sim/PlayerHelper.h: sim is a higher layer than media"
    "engine/render includes engine/text (engine/render/Loop.h), whose includes lead back to engine/render"
    "no longer needed: src/save/Planted.h sim/SaveHelper.h"
    "src/lang/Planted.h: includes ui/framework/UIManager.h: ui is a higher layer than lang"
    "src/ui/Planted.h: includes scene/GameControl.h: scene is a higher layer than ui"
    "src/ui/Planted.h: includes tutorial/UITutorialWindow.h: tutorial is a higher layer than ui"
    "src/scene/Planted.h: includes tutorial/TutorialControl.h: tutorial is a higher layer than scene"
    "src/tutorial/Planted.h: includes devtools/TestHelper.h: devtools is a higher layer than tutorial"
    "src/devtools/Planted.h: includes game/GameManager.h: game is a higher layer than devtools"
    "engine/audio/Planted.h: includes engine/render/private/Rasterizer.h: engine/render/private/ is the module's own"
    "engine/samples/Planted.h: includes engine/render/private/Rasterizer.h: engine/render/private/ is the module's own"
    "src/platform/Planted.h: includes engine/render/private/Rasterizer.h: engine/render/private/ is the module's own"
    "tests/src/Planted.h: includes engine/render/private/Rasterizer.h: engine/render/private/ is the module's own"
    "tests/src/sim/Planted.h: includes ui/framework/UIManager.h: a rule test reads the window door's record, not ui"
    "tests/src/sim/Planted.h: includes scene/GameControl.h: a rule test reads the window door's record, not scene"
    "tests/src/sim/Planted.h: includes game/GameManager.h: a rule test reads the window door's record, not game"
    "tests/src/sim/Planted.h: includes support/Windows.h, which leads to support/Window.h, which leads to ui/framework/UIWindowBase.h")
  string(FIND "${all}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the layer check's report lacks '${expected}':\n${all}")
  endif()
endforeach()
foreach(passing
    "src/save/Planted.h: includes engine/core/Component.h"
    "src/events/Planted.h: includes save/TrainDetailInfo.h"
    "src/media/Planted.h: includes platform/NativeBridgeManager.h"
    "src/lang/Planted.h: includes core/Singleton.h"
    "src/ui/Planted.h: includes lang/LangTextKey.h"
    "src/scene/Planted.h: includes ui/framework/UIOutManager.h"
    "src/tutorial/Planted.h: includes lang/LangTextKey.h"
    "src/tutorial/Planted.h: includes ui/framework/UIManager.h"
    "src/devtools/Planted.h: includes tutorial/UITutorialWindow.h"
    "src/platform/Planted.h: includes engine/render/Public.h"
    "engine/audio/Planted.h: includes engine/render/Public.h"
    "engine/render/Public.h: includes engine/render/private/Rasterizer.h"
    "tests/engine/render/Planted.h: includes engine/render/private/Rasterizer.h"
    "tests/src/sim/Planted.h: includes devtools/"
    "tests/src/sim/Planted.h: includes save/"
    "tests/src/sim/Planted.h: includes sim/"
    "tests/src/sim/Planted.h: includes support/Rules.h")
  string(FIND "${all}" "${passing}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "the layer check reported an include it should pass (${passing}):\n${all}")
  endif()
endforeach()
