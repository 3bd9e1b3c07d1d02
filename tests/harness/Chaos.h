#pragma once

#include "tests/harness/Ledger.h"
#include "tests/harness/Mischief.h"
#include "tests/harness/Watchdog.h"

namespace Testing {

/// The mischief, and the two checks that go with it.
struct Chaos {
    Chaos(GameDriver& a_game, std::uint64_t a_seed)
        : ledger(a_game), watchdog(a_game), mischief(a_game, ledger, a_seed) {}

    Ledger ledger;
    Watchdog watchdog;
    Mischief mischief;
};

}  // namespace Testing
