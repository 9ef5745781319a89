// Libraries below the engine keep a few allocations until the process ends: fontconfig its interned
// strings, SDL the D-Bus connection any of its subsystems opens. Leak reports about them are not ours,
// so sanitizer builds leave them out (the build links this hook into every program; see
// engine/CMakeLists.txt).
#if defined(__SANITIZE_ADDRESS__)  // gcc
#define BRENLOW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)  // clang
#if __has_feature(address_sanitizer)
#define BRENLOW_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(BRENLOW_ADDRESS_SANITIZER)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
