#pragma once

// Bounds how deeply passives, conditional steps and buffs set each other off, since one table row can make them loop.
// Once the limit is met the whole chain is cut short, so a loop that branches stays cheap and is logged once.
class Nesting {
public:
    static constexpr int Limit = 16;

    Nesting();
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    bool TooDeep() const;
};
