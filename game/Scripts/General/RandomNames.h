#pragma once

#include <array>
#include <string>

/// The nicknames of the leaderboard's generated opponents.
namespace Quelbor::QuelborStatics::RandomNames {

using NameTable = std::array<std::string, 469>;

const NameTable& Names();
const std::string& GetName();

}  // namespace Quelbor::QuelborStatics::RandomNames
