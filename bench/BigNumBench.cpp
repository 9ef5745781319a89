/*
 * Times adding, scaling, comparing and printing BigNum values. Each benchmark builds the same
 * eight operands before its timed loop and cycles through them with i & 7, so the list has to keep
 * eight entries for the mask to reach each one and stay in bounds.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/BigNum.h"

namespace {

// Operands of mixed sizes, so the unit rules all run.
std::vector<BigNum> Operands() {
    std::vector<BigNum> v;
    const char* digits[] = {"1500", "999999", "1234567", "7", "45000000", "123456789012", "88", "3000000000"};
    for (const char* d : digits) v.emplace_back(d);
    return v;
}

void BM_BigNumAdd(benchmark::State& state) {
    auto v = Operands();
    size_t i = 0;
    for (auto _ : state) {
        // At i = 6 the second index is 9 & 7 = 1, which adds 88 and 999999. The offset of 3 never
        // pairs an entry with itself.
        BigNum r = v[i & 7] + v[(i + 3) & 7];
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_BigNumAdd);

void BM_BigNumMul(benchmark::State& state) {
    auto v = Operands();
    size_t i = 0;
    for (auto _ : state) {
        BigNum r = v[i & 7] * 1.25;
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_BigNumMul);

void BM_BigNumCompare(benchmark::State& state) {
    auto v = Operands();
    size_t i = 0;
    for (auto _ : state) {
        // Both outcomes occur: i = 0 compares 1500 with 123456789012, i = 4 compares 45000000 with
        // 999999.
        bool r = v[i & 7] < v[(i + 5) & 7];
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_BigNumCompare);

void BM_BigNumToString(benchmark::State& state) {
    auto v = Operands();
    size_t i = 0;
    for (auto _ : state) {
        std::string s = v[i & 7].ToString();
        benchmark::DoNotOptimize(s);
        ++i;
    }
}
BENCHMARK(BM_BigNumToString);

}  // namespace
