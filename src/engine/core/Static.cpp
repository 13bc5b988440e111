#include "engine/core/Static.h"

#include <vector>

namespace engine {
namespace {

std::vector<StaticBase*>& UsedStatics() {
    static std::vector<StaticBase*> used;
    return used;
}

}  // namespace

void StaticBase::MarkUsed() {
    UsedStatics().push_back(this);
}

void ResetStatics() {
    // A destructor may use another static, which then joins the list again.
    for (auto& used = UsedStatics(); !used.empty();) {
        StaticBase* latest = used.back();
        used.pop_back();
        latest->Reset();
    }
}

}  // namespace engine
