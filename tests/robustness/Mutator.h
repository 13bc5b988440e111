#pragma once

#include <string>

#include "robustness/Soak.h"

/// Makes bad input out of good.
class Mutator : public Dice {
public:
    using Dice::Dice;

    /// A value that readers are known to trip over: a number at a limit, a date at the end of time, broken UTF-8, deep
    /// nesting, a very long text.
    std::string Hostile();
    /// The text after a few edits. Some keep its syntax sound, so that the damage gets past a parser.
    std::string Mutate(std::string text);

private:
    void Edit(std::string& text);
};
