/*
 * Turns the configured machines into three paged lists: one for spin poker and two for multi-hand
 * play, at ordinary and high-roller credit values. AddMachineLists loads the machines once and
 * goes through them for each entry of kLists, cutting them into pages and letting Cell place each
 * tile. Every way into a table ends in LeadToTable, which attaches the choice to a button and
 * passes it to the lobby. The bullets come last, as their number depends on the finished pages.
 */
#include "scenes/lobby/MachineLists.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "lobby/screen/ModuleButton.h"
#include "lobby/screen/ModuleSelection.h"
#include "lobby/screen/SimpleToggle.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/VariantTile.h"

using namespace engine;

namespace {

constexpr kit::Grid kPage{3, 2, {28, 28}};
// 3 * 2 = 6, the size of the step from one page to the next.
constexpr int kMachinesPerPage = kPage.columns * kPage.rows;
constexpr float kBulletsHeight = 72;
constexpr int kSpinRows = 3;
constexpr Vec2 kHandsButton{196, 86};

/// Nearly all of the narrowest screen, and less than half of what a wider one adds.
constexpr RectTransform kGrid = Between({0.28f, 0}, {0.72f, 1}, {-540, 14, -540, 14});

struct ListKind {
    const char* name;
    GameMode mode;
    bool highRoller;
    // Says which field of the lobby receives the list, so that one loop can fill three different
    // fields.
    SceneObject* ModuleSelection::*holder;
};

constexpr ListKind kLists[] = {
    {"ModuleHolderSpin", GameMode::SpinPoker, false, &ModuleSelection::moduleHolderSpin},
    {"ModuleHolderMulti5c", GameMode::MultiHand, false, &ModuleSelection::moduleHolderMulti5c},
    {"ModuleHolderMulti25c", GameMode::MultiHand, true, &ModuleSelection::moduleHolderMulti25c},
};

std::vector<kit::VariantLook> LoadMachines() {
    Paytables paytables;
    paytables.Int();
    std::vector<kit::VariantLook> machines;
    for (const auto& name : Assets::Config("machines").at("variants")) {
        const auto variant = Paytables::FromValueName(name.get<std::string>());
        // An unknown name stops the loading here, with the name in the message, rather than
        // leaving a gap in the lists. A missing "variants" key or an entry that is not a string
        // already throws in the JSON library.
        if (!variant) throw std::invalid_argument("config/machines.json has the unknown variant " + name.dump());
        machines.push_back({*variant, paytables.namesDictionary.at(*variant)});
    }
    return machines;
}

/// The place of a page's machine. The rows share a page that is not full evenly, and are centred.
RectTransform Cell(int index, int machinesOnPage) {
    // Half the machines, rounded up, so the first row is never the shorter one. Needs at least one
    // machine, or the next line would divide by zero; the caller asks only for machines that
    // exist.
    const int perRow = (machinesOnPage + kPage.rows - 1) / kPage.rows;
    const int row = index / perRow;
    const int inRow = std::min(perRow, machinesOnPage - row * perRow);
    // Half of the unused columns. With five machines, perRow is 3 and the second row holds 2, so
    // its indent is 0.5 and machines 3 and 4 land in columns 0.5 and 1.5.
    const float indent = static_cast<float>(kPage.columns - inRow) / 2;
    return kPage.At({indent + static_cast<float>(index % perRow), static_cast<float>(row)});
}

void LeadToTable(Button& button, Paytables::PaytableType variant, int hands, ModuleSelection& lobby,
                 void (ModuleSelection::*handler)(const ModuleButton&)) {
    auto& machine = button.Object().Add<ModuleButton>();
    machine.paytable = variant;
    machine.hands = hands;
    // The choice is read from the component at the time of the press. `handler` is captured by
    // value, as the parameter is gone by then.
    button.onClick.AddListener(&lobby, [&lobby, &machine, handler] { (lobby.*handler)(machine); });
}

void AddSpinMachine(SceneObject& grid, const RectTransform& cell, const kit::VariantLook& look,
                    ModuleSelection& lobby) {
    SceneObject& tile = kit::VariantTile(grid, std::string(Paytables::ValueName(look.variant)), cell, look);
    // A spin machine has one way in, so the whole tile is the button. It passes on its three rows
    // where a multi-hand machine passes its hands.
    LeadToTable(kit::Pressable(tile), look.variant, kSpinRows, lobby, &ModuleSelection::ModuleButtonPressed);
}

void AddMultiHandMachine(SceneObject& grid, const RectTransform& cell, kit::VariantLook look, ModuleSelection& lobby) {
    // Keeps 196 + 8 = 204 free for the column of buttons. `look` is taken by value, so this does
    // not reach the caller's machine.
    look.sideRoom = kHandsButton.x + 8;
    SceneObject& tile = kit::VariantTile(grid, "Machine", cell, look);
    Vec2 offset{-24, -24};
    for (const int hands : Assets::Config("machines").at("hands")) {
        const std::string count = std::to_string(hands);
        auto& button =
            kit::Button(tile, std::string(Paytables::ValueName(look.variant)) + count,
                        Pinned(anchor::kTopRight, kHandsButton, offset),
                        {.caption = count + " HANDS", .tone = look.highRoller ? kit::Gold : kit::Blue, .textSize = 33});
        LeadToTable(button, look.variant, hands, lobby, &ModuleSelection::ModuleButtonPressedMultiHands);
        // The next button goes 86 + 2 = 88 lower: -24, -112, -200. The tile does not grow, so its
        // height limits how many hands the config can list.
        offset.y -= kHandsButton.y + 2;
    }
}

void AddBullets(SceneObject& list, PagedScrollView& pages) {
    constexpr float kPitch = 84;
    for (int page = 0; page < pages.PageCount(); ++page) {
        // Centres the row on the list: three pages give -84, 0 and 84, and a single page gives 0.
        const float x = kPitch * (static_cast<float>(page) - static_cast<float>(pages.PageCount() - 1) / 2);
        SceneObject& object = list.AddChild("PageToggle" + std::to_string(page),
                                            Pinned(anchor::kBottom, {kPitch, kBulletsHeight}, {x, 6}));
        auto& bullet = object.Add<SimpleToggle>();
        bullet.pageID = page;
        bullet.pageScrollView = &pages;
        bullet.onObject = &kit::Picture(object, kit::Disc(), Centered({40, 40}), palette::kGold).Object();
        bullet.offObject =
            &kit::Picture(object, kit::Disc(), Centered({32, 32}), palette::kMist.WithAlpha(0.5f)).Object();
        kit::Pressable(object, {&bullet, &SimpleToggle::TogglePressed});
        // Each bullet hears of every page change and compares the page with its own, so turning
        // one on also turns the others off.
        pages.onPageChanged.AddListener(&bullet, [&bullet](int shown) { bullet.toggle(shown == bullet.pageID); });
    }
}

}  // namespace

void AddMachineLists(SceneObject& canvas, const RectTransform& rect, ModuleSelection& lobby) {
    const std::vector<kit::VariantLook> machines = LoadMachines();
    const auto count = static_cast<int>(machines.size());

    for (const ListKind& kind : kLists) {
        SceneObject& list = canvas.AddChild(kind.name, rect);
        list.SetActive(false);
        // Each list starts hidden, and this pointer is how the lobby can show the one it needs.
        lobby.*kind.holder = &list;

        // The two multi-hand lists share their page, so that a new credit value leaves the same machines in view.
        const bool spin = kind.mode == GameMode::SpinPoker;
        auto& pages = list.AddChild("Pages", Stretched({.bottom = kBulletsHeight}))
                          .Add<PagedScrollView>(spin ? "SpinPoker" : "MultiHand");
        // Eight machines make a page from 0 with six and a page from 6 with two. Without machines
        // there are no pages and no bullets.
        for (int first = 0; first < count; first += kMachinesPerPage) {
            SceneObject& grid = pages.AddPage().AddChild("Grid", kGrid);
            const int onPage = std::min(kMachinesPerPage, count - first);
            for (int index = 0; index < onPage; ++index) {
                // A copy, because the same machine appears in lists with different credit values.
                kit::VariantLook look = machines[first + index];
                look.highRoller = kind.highRoller;
                if (spin) {
                    AddSpinMachine(grid, Cell(index, onPage), look, lobby);
                } else {
                    AddMultiHandMachine(grid, Cell(index, onPage), look, lobby);
                }
            }
        }
        AddBullets(list, pages);
    }
}
