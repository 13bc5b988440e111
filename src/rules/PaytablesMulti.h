#pragma once

#include "rules/Paytables.h"

/// The multi-hand table's set: the decks and titles of the spin table, with other pays in some rows.
class PaytablesMulti : public Paytables {
private:
    void FillRows() override;
};
