/*
 * Issues and recognises the tokens of the fixed test persons, and offers the same persons as
 * buttons of a login sheet. A token carries its person's id after a fixed prefix, so it leads back
 * to the person without a record of issued tokens.
 */
#include "platform/local/TestPersons.h"

#include <algorithm>

#include "platform/SecureRandom.h"

namespace platform::local {
namespace {

constexpr std::size_t kTokenBytes = 16;

// The closing dash ends the id, so a longer id that begins with this one does not match.
std::string TokenPrefix(const TestPerson& person, LoginProvider provider) {
    return "test-token-" + person.Id(provider) + '-';
}

const TestPerson* Find(const auto& matches) {
    const auto person = std::ranges::find_if(kTestPersons, matches);
    // Points into kTestPersons itself, so callers may compare persons by address.
    return person == kTestPersons.end() ? nullptr : &*person;
}

}  // namespace

std::string TestPerson::NewToken(LoginProvider provider) const {
    return TokenPrefix(*this, provider) + SecureRandomHex(kTokenBytes);
}

const TestPerson* TestPerson::FromId(LoginProvider provider, std::string_view id) {
    return Find([&](const TestPerson& person) { return person.Id(provider) == id; });
}

const TestPerson* TestPerson::FromToken(LoginProvider provider, std::string_view token) {
    return Find([&](const TestPerson& person) { return token.starts_with(TokenPrefix(person, provider)); });
}

const TestPerson* TestPerson::FromSheetChoice(std::string_view choice) {
    return Find([&](const TestPerson& person) { return person.sheetChoice == choice; });
}

std::vector<Sheet::Choice> LoginChoices() {
    std::vector<Sheet::Choice> choices;
    for (const TestPerson& person : kTestPersons) choices.push_back({person.sheetChoice, person.FullName()});
    choices.push_back({Sheet::kCancel, "Cancel"});
    return choices;
}

}  // namespace platform::local
