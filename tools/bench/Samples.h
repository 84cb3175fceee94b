#pragma once

#include <chrono>
#include <vector>

/// Times in milliseconds, for their mean and percentiles.
class Samples {
public:
    void Add(double milliseconds) { _values.push_back(milliseconds); }
    size_t Count() const { return _values.size(); }
    double Mean() const;
    /// The value that this share of the samples does not exceed: 0.99 for the 99th percentile.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }

private:
    std::vector<double> _values;
};

/// Wall-clock time since it was made.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
