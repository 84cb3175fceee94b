#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine. Copy it to save its state.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : State(seed) {}

    uint64_t Next();
    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);

    uint64_t State;
};

/// The game's shared stream of random numbers.
class Random : public Singleton<Random> {
public:
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static void Seed(uint64_t seed) { Generator() = RandomGenerator(seed); }
    static RandomGenerator& Generator() { return Instance()._generator; }

private:
    RandomGenerator _generator;
};
