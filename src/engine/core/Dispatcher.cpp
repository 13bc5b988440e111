#include "engine/core/Dispatcher.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

struct Posted {
    Callback<> answer;
    double due;
};
Static<std::vector<Posted>> posted;

}  // namespace

void Dispatcher::Post(Callback<> answer, float delay) {
    posted->push_back({std::move(answer), Time::UnscaledElapsed() + delay});
}

void Dispatcher::Deliver() {
    OnPoll->Raise();

    // What is due leaves the queue first: an answer may post another, which belongs to the next frame.
    std::vector<Callback<>> due;
    std::erase_if(*posted, [&due](const Posted& entry) {
        if (entry.due > Time::UnscaledElapsed()) return !entry.answer;
        due.push_back(entry.answer);
        return true;
    });
    for (const Callback<>& answer : due) Guarded(answer);
}

}  // namespace engine
