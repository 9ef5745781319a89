// The program of the lower floors' link check (tests/CMakeLists.txt): it is linked with every object of the
// engine's foundation and of the game's lower floors, so it builds only while none of them needs anything
// else. Running it shows that it was built.
int main() {
    return 0;
}
