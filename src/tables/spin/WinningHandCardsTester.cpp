/*
 * Passes one fixed hand, three wild deuces with a six and a three, to GetWinningCards when the
 * component starts. The log line is the sole outcome; nothing is compared.
 */
#include "tables/spin/WinningHandCardsTester.h"

#include <string>

#include "engine/core/Log.h"
#include "rules/WinningHandCards.h"
#include "toolkit/Format.h"

void WinningHandCardsTester::OnStart() {
    using namespace cards;
    Hand hand{WildDeuce(Spades), WildDeuce(Hearts), WildDeuce(Diamonds), Natural(Six, Diamonds),
              Natural(Three, Spades)};
    std::string marks;
    for (bool wins : WinningHandCards().GetWinningCards(hand, HandCombinations::Type::Four2s3s4s)) {
        marks += (marks.empty() ? "" : ", ") + Format::Bool(wins);
    }
    engine::Log::Info("RESULT: {}", marks);
}
