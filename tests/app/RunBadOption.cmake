# A bad option prints a clear message and exits non-zero.
execute_process(COMMAND "${APP}" --frames lots RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 30)
if(rc EQUAL 0 OR NOT err MATCHES "--frames")
  message(FATAL_ERROR "expected a failure naming --frames, got ${rc}: ${err}")
endif()
execute_process(COMMAND "${APP}" --headless --language xx RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 30)
if(rc EQUAL 0 OR NOT err MATCHES "--language")
  message(FATAL_ERROR "expected a failure naming --language, got ${rc}: ${err}")
endif()
