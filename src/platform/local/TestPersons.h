#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SheetPresenter.h"

namespace platform::local {

enum class LoginProvider { Facebook, Apple };

/// Somebody to sign in as. The test persons are the same on every phone, and friends of each other.
struct TestPerson {
    const char* firstName;
    const char* lastName;
    const char* email;
    const char* facebookId;
    const char* appleId;
    /// The button of a login sheet that picks this person.
    const char* sheetChoice;

    std::string FullName() const { return std::string(firstName) + ' ' + lastName; }
    std::string Id(LoginProvider provider) const { return provider == LoginProvider::Facebook ? facebookId : appleId; }
    /// A fresh token that names this person. Only stand-ins accept it.
    std::string NewToken(LoginProvider provider) const;

    /// Null when nobody matches.
    static const TestPerson* FromId(LoginProvider provider, std::string_view id);
    static const TestPerson* FromToken(LoginProvider provider, std::string_view token);
    static const TestPerson* FromSheetChoice(std::string_view choice);
};

inline constexpr std::array<TestPerson, 2> kTestPersons{{
    {"Sam", "Lee", "sam.lee@example.com", "900000000000001", "000901.sam.0001", Sheet::kConfirm},
    {"Robin", "Vale", "robin.vale@example.com", "900000000000002", "000902.robin.0002", "SheetSecondPerson"},
}};

/// A button for each test person, and one to cancel.
std::vector<Sheet::Choice> LoginChoices();

}  // namespace platform::local
