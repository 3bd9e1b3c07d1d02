#include <fmt/format.h>

#include "engine/storage/Store.h"
#include "game/Scripts/General/Constants.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/harness/GameDriver.h"
#include "toolkit/Scripts/Utils/Saving/SavedForm.h"
#include "toolkit/Scripts/Utils/XOREncryption.h"

using namespace Engine;
using namespace Quelbor;
using namespace Tavrik;
using namespace Testing;

namespace {

/// Long enough for the lives to tick.
constexpr double kStay = 1.1;

bool Reads(std::string_view a_json) {
    std::string problem;
    return SavedForm::Read<UserData>(a_json, problem).has_value();
}

/// Whatever reads as a record has to get through the boot, the lobby, a level, a win, a loss and their saves.
void PlayWith(std::string_view a_json) {
    GameDriver game;
    Store::SetString(Quelbor::Constants::SaveKeys::USER_DATA, a_json);
    Require(game.WaitUntilReady(), "The game does not boot");
    game.Advance(kStay);
    game.StayAway(kStay);
    Require(game.EnterLevel(), "The level does not open");
    game.Player().OnGameWin({Quelbor::Constants::Inventory::TYPE_RESOURCE, Quelbor::Constants::Inventory::UID_XP, 1});
    game.Mode().OpenChest();
    game.Mode().OnLeaveGame();
    game.Step();
    Require(Reads(SavedForm::Write(game.Player().GetUserData())), "The game saves a record that it cannot read");
    Require(game.Errors().empty(), fmt::format("Logged: {}", fmt::join(game.Errors(), "\n")));
}

}  // namespace

/// The input is the player's saved record, both as its scrambled text and as the JSON inside.
int LLVMFuzzerTestOneInput(const std::uint8_t* a_bytes, std::size_t a_size) {
    const std::string_view input = AsText(a_bytes, a_size);
    XOREncryption::Decrypt(input, "key");
    if (Reads(input)) PlayWith(input);
    return 0;
}
