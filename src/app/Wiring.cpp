#include "app/Wiring.h"

#include "services/analytics/FirebaseEventCreator.h"
#include "state/GlobalsAccessor.h"

namespace {

void WireServices() {
    GlobalsAccessor::hooks->reportEarned = &FirebaseEventCreator::LogCashEarnedEvent;
    GlobalsAccessor::hooks->reportSpent = &FirebaseEventCreator::LogCashSpentEvent;
}

}  // namespace

void WireGame() {
    WireServices();
}
