#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace myriad {

/// Processor time of all threads since the process began.
inline double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// One of the kernel's memory figures for this process.
inline double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

/// A probe answers in lines of a name and a number.
inline void PrintReading(const char* name, double value) { std::printf("%s %f\n", name, value); }

}  // namespace myriad
