#pragma once
// The main of a benchmark of windows: the application on the offscreen platform (unless
// QT_QPA_PLATFORM asks for another), then Google Benchmark's own flags and runs.

#include <benchmark/benchmark.h>

#include <QApplication>

namespace talven {

inline int principaleQt(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace talven
