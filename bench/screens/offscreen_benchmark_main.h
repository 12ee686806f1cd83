#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a screen benchmark: the benchmarks run inside an application drawing offscreen.
#define PELMORA_OFFSCREEN_BENCHMARK_MAIN()                                                         \
    int main(int argc, char **argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
