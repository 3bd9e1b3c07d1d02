/*
 * Combines two word lists, a few patterns and a counter into a fixed table of nicknames, and hands
 * out random entries of it. The table comes out the same in every run; only the choice made by
 * GetName is random.
 */
#include "game/Scripts/General/RandomNames.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace Quelbor::QuelborStatics::RandomNames {

using namespace Engine;

namespace {

// There are 31 moods and 53 things. Both counts are prime, so a pair comes back only after 1643
// steps, well beyond the table's 469. Changing either list has to keep the assertion below true.
constexpr std::array kMoods{"Sunny", "Jolly",  "Cosy",   "Zippy",  "Lucky", "Minty",  "Fuzzy", "Merry",
                            "Brave", "Witty",  "Sleepy", "Tiny",   "Swift", "Misty",  "Peppy", "Snowy",
                            "Dandy", "Bouncy", "Calm",   "Rosy",   "Nifty", "Cosmic", "Happy", "Mellow",
                            "Spry",  "Golden", "Breezy", "Plucky", "Tidy",  "Starry", "Chirpy"};

constexpr std::array kThings{"Otter",  "Mango",   "Pebble", "Waffle", "Comet", "Panda",  "Acorn",  "Puffin", "Noodle",
                             "Maple",  "Koala",   "Button", "Turnip", "Gecko", "Muffin", "Walrus", "Clover", "Pickle",
                             "Badger", "Kite",    "Llama",  "Toffee", "Robin", "Melon",  "Yak",    "Teapot", "Fox",
                             "Bagel",  "Heron",   "Tulip",  "Moose",  "Cocoa", "Finch",  "Marble", "Seal",   "Peach",
                             "Owl",    "Pretzel", "Lynx",   "Daisy",  "Newt",  "Bean",   "Wombat", "Cloud",  "Crab",
                             "Olive",  "Bison",   "Mitten", "Toucan", "Plum",  "Hare",   "Rocket", "Lemur"};

// {0} is the mood, {1} the thing and {2} the number. A pattern listed twice is used twice as
// often.
constexpr std::array kForms{"{0}{1}", "{0}_{1}", "{1}{2}", "{0}{1}", "{0}.{1}", "{0}{1}{2}", "The{0}{1}", "{0}-{1}"};

// Stepping through both lists at once then meets no pair twice.
static_assert(std::lcm(kMoods.size(), kThings.size()) >= std::tuple_size_v<NameTable>);

NameTable MakeNames() {
    NameTable names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Index 2 gives "Pebble3" and index 6 "TheFuzzyAcorn". The pattern is picked at run time,
        // so a malformed one is not caught by the compiler but throws when the table is built.
        names[i] = fmt::format(fmt::runtime(kForms[i % kForms.size()]), kMoods[i % kMoods.size()],
                               kThings[i % kThings.size()], i % 99 + 1);
    }
    return names;
}

}  // namespace

const NameTable& Names() {
    // Built on the first call and kept until the program ends, so references to its names stay
    // valid.
    static const NameTable names = MakeNames();
    return names;
}

const std::string& GetName() {
    // Draws are independent, so the same name can come up twice in a row.
    return Names()[Random::Range(0, static_cast<int>(Names().size()))];
}

}  // namespace Quelbor::QuelborStatics::RandomNames
