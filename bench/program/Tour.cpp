/*
 * Builds the walk through the game as a list of named scripts. Taps turns button names into script
 * lines, and the legs are put together from these and from the shared scripts in the header. The
 * legs hold no way back to a common start, so they must be played in this order and without gaps.
 */
#include "program/Tour.h"

#include <fmt/core.h>

#include "scenes/art/Theme.h"

namespace {

/// Taps these in turn, and stays on each result long enough for it to be shown at rest.
std::string Taps(std::initializer_list<std::string> names) {
    // Taps({"NoButton"}) gives "tap NoButton", then "wait 0.4" on a line of its own. An empty list
    // gives an empty script.
    std::string script;
    for (const std::string& name : names) script += fmt::format("tap {}\n wait 0.4\n", name);
    return script;
}

// Opens and closes the options once per theme, so it ends on the screen where it began, with the
// last theme chosen. The number of toggles follows the list of themes, so a new theme joins the
// tour by itself.
std::string EachTheme() {
    std::string script;
    for (std::size_t theme = 0; theme < art::Themes().size(); ++theme) {
        script += Taps(
            {"OptionsButton", "ColorThemeButton", fmt::format("ColorToggle{}", theme), "DoneButton", "CloseButton"});
    }
    return script;
}

}  // namespace

std::vector<Leg> Tour() {
    // Page 0 comes last, so that the list is left on its first page and the same script can be
    // played again.
    const std::string pages = Taps({"PageToggle1", "PageToggle2", "PageToggle3", "PageToggle0"});
    const std::string leave = Taps({"MoreGamesButton"});
    return {
        {"entering the lobby", "see Multi-Hand\n wait 0.4\n"},
        {"opening the spin list", Taps({"SpinPokerButton"})},
        {"turning its pages", pages},
        {"opening the shop", Taps({"GetCoinsButton"})},
        {"collecting the gift", Taps({"CollectCoinsButton", "CollectButton"})},
        {"buying a pack", Taps({"pack3", "SheetConfirm", "CollectButton", "CloseButton"})},
        {"opening the bucket", Taps({"Bucket", "InfoButton"}) + "back\n wait 0.4\n back\n"},
        {"opening the options", Taps({"OptionsButton", "DeleteAccountButton", "NoButton", "CloseButton"})},
        {"watching a video", Taps({"WatchVideoButton", "SheetCancel"})},
        {"entering the spin table", Taps({"DoubleDoubleBonusPoker"})},
        {"opening its paytable and credit values",
         Taps({"SeePaysButton", "RetunToGameButton", "CreditIndicator", "CloseButton"})},
        {"playing spin poker", kHand + kHand + kHand},
        {"changing its theme", "wait 3\n" + EachTheme()},
        {"going back to the lobby", leave},
        {"opening the multi-hand lists", Taps({"SelectAGameButton", "MultiHandsButton"}) + pages +
                                             Taps({"MoreCreditsButton", "CreditValue13"}) + pages},
        {"entering the multi-hand tables",
         Taps({"DeucesWild3"}) + leave + Taps({"JokerPoker5"}) + leave + Taps({"DoubleDoubleBonusPoker10"})},
        {"playing ten hands", kHand + kHand + kHand},
        {"changing their theme", "wait 3\n" + EachTheme()},
    };
}
