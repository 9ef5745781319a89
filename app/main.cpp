#include <cstdio>

int main() {
    std::puts("Brenlow");
    return 0;
}
