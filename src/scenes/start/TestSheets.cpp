/*
 * Shows sheets one at a time, each with a notice, a title, a message and a button per choice, and
 * reports the name of the choice made. Requests wait in a queue whose front is on display. A
 * choice takes its sheet down and goes to the queue, which puts up the next sheet and then calls
 * back whoever asked. The queue's object is kept across scene loads.
 */
#include "scenes/start/TestSheets.h"

#include <algorithm>
#include <deque>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/Services.h"
#include "platform/SheetPresenter.h"
#include "scenes/kit/Kit.h"

using namespace engine;
using platform::Sheet;

namespace {

constexpr Vec2 kSheetSize{1500, 860};
constexpr Color kPaper = Color::Rgb(0xf1f2f6);
constexpr Color kNoticeBand = Color::Rgb(0xffd54a);

/// The sheet that is showing. It has the back key to itself for as long as it is.
class SheetView : public Component {
public:
    SheetView(Sheet sheet, Callback<const std::string&> onChoice)
        : sheet_(std::move(sheet)), onChoice_(std::move(onChoice)) {}

    // Builds the contents once the component is on its object. The choices come before the first
    // `ShowProgress`, so a confirm button that has to wait is dimmed from the start.
    void Furnish() {
        kit::Fill(Object(), {}, Stretched(), palette::kNight.WithAlpha(0.85f));
        Object().Add<PointerBlocker>();
        const Sprite plate = Sprite::Load("sheet").Sliced(Insets::All(24));
        SceneObject& paper = kit::Fill(Object(), plate, Centered(kSheetSize), kPaper).Object();
        SceneObject& band = kit::Fill(paper, plate, Pinned(anchor::kTop, {1440, 100}, {0, -30}), kNoticeBand).Object();
        kit::Label(band, sheet_.notice, kit::Caption(50).In(palette::kInk), Stretched({30, 0, 30, 0}));
        kit::Label(paper, sheet_.title, kit::Caption(84).In(palette::kInk), Centered({1360, 120}, {0, 200}));
        kit::Label(paper, sheet_.message, kit::Body(54).In(palette::kInk), Centered({1340, 250}, {0, 5}));
        // Without a playing time there is no bar, and `ShowProgress` then returns before it
        // divides by that time.
        if (sheet_.playSeconds > 0) {
            progress_ = &kit::ProgressBar(paper, "Progress", Centered({1200, 44}, {0, -165}), kit::Blue);
        }
        AddChoices(paper.AddChild("Choices", Pinned(anchor::kBottom, {1420, 150}, {0, 44})), plate);
        ShowProgress();
    }

private:
    void AddChoices(SceneObject& row, const Sprite& plate) {
        const auto count = static_cast<float>(sheet_.choices.size());
        // Two choices stand 600 apart, while three share the row's 1420 at about 473 each. The
        // inner `max` avoids a division by zero when there are no choices.
        const float pitch = std::min(row.Size().x / std::max(count, 1.0f), 600.0f);
        // Centres the buttons: two at a pitch of 600 lie at -300 and 300.
        float x = -pitch * (count - 1) / 2;
        for (const Sheet::Choice& choice : sheet_.choices) {
            SceneObject& button = row.AddChild(choice.name, Centered({pitch - 24, row.Size().y}, {x, 0}));
            button.Add<Image>(plate, Color::Rgb(choice.name == Sheet::kCancel ? 0x656b80 : 0x2a62d8));
            kit::Label(button, choice.label, kit::Caption(52).In(kWhite).Wrapped(), Stretched({20, 10, 20, 10}));
            Button& pressed = kit::Pressable(button, {this, [this, name = choice.name] { Choose(name); }});
            if (choice.name == Sheet::kConfirm) confirm_ = &pressed;
            if (choice.name == Sheet::kCancel) cancel_ = &pressed;
            x += pitch;
        }
    }

    void OnEnable() override {
        const auto cancel = [this] {
            // Looked up when the key is pressed, so the buttons may be added after the capture. On
            // a sheet without a cancel choice the key does nothing.
            if (cancel_) Choose(Sheet::kCancel);
        };
        Input::CaptureBackKey({WhileEnabled(), cancel}, &Object());
    }

    void Update() override {
        // Unscaled time keeps the bar moving while the game's own time is slowed or stopped.
        played_ += Time::UnscaledDeltaTime();
        ShowProgress();
    }

    void ShowProgress() {
        if (!progress_) return;
        // With 2 of 5 seconds played the bar stands at 0.4 and the confirm button stays locked;
        // from 5 on the bar is held at 1.
        progress_->fillAmount = std::min(played_ / sheet_.playSeconds, 1.0f);
        if (!confirm_) return;
        const bool over = played_ >= sheet_.playSeconds;
        confirm_->SetInteractable(over);
        confirm_->Object().opacity = over ? 1 : 0.35f;
    }

    void Choose(const std::string& name) {
        // The sheet goes out of sight before the answer is passed on, as the queue may put up the
        // next one during that call. `onChoice_` is used after `Destroy`, so the view has to last
        // until this method returns.
        Object().SetActive(false);
        Object().Destroy();
        onChoice_(name);
    }

    Sheet sheet_;
    Callback<const std::string&> onChoice_;
    Image* progress_ = nullptr;
    Button* confirm_ = nullptr;
    Button* cancel_ = nullptr;
    float played_ = 0;
};

class SheetQueue : public Component, public platform::SheetPresenter {
public:
    void Show(Sheet sheet, Callback<const std::string&> onChoice) override {
        waiting_.push_back({std::move(sheet), std::move(onChoice)});
        // With others ahead of it a request just waits, and `Answer` shows it when its turn comes.
        if (waiting_.size() == 1) ShowFirst();
    }

private:
    struct Request {
        Sheet sheet;
        Callback<const std::string&> onChoice;
    };

    void OnCreate() override {
        // `Provide` is given this very component, so its object has to outlive the start scene.
        Object().KeepAcrossLoads();
        platform::Provide<platform::SheetPresenter>(*this);
    }

    void ShowFirst() {
        const Callback<const std::string&> answer{this, &SheetQueue::Answer};
        const auto build = [&](SceneObject& sheet) { sheet.Add<SheetView>(waiting_.front().sheet, answer).Furnish(); };
        Object().Instantiate({"Sheet", build});
    }

    void Answer(const std::string& choice) {
        // Taken out of the queue before anything else happens and called last, so a callback that
        // asks for another sheet finds the queue in order: the new request is shown at once if
        // nothing waits, or else joins the end.
        const Request answered = std::move(waiting_.front());
        waiting_.pop_front();
        if (!waiting_.empty()) ShowFirst();
        answered.onChoice(choice);
    }

    /// The first is the one that is showing.
    std::deque<Request> waiting_;
};

}  // namespace

void AddTestSheets(SceneObject& root) {
    Canvas::AddTo(root, "TestSheets", kit::SheetLayer).Add<SheetQueue>();
}
