#include "engine/core/Random.h"

uint64_t RandomGenerator::Next() {
    uint64_t bits = State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    constexpr float Largest24Bits = 16777215.0f;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / Largest24Bits);
}
