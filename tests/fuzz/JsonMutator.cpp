/*
 * Teaches libFuzzer to change JSON by its values. The mutator parses the input, collects pointers
 * to its values, alters one and writes the document back into the same buffer; input that does not
 * parse, and half of the rest, goes to the ordinary byte mutation.
 */
#include <algorithm>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/fuzz/FuzzTarget.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* a_bytes, std::size_t a_size, std::size_t a_room);

namespace {

using Json = nlohmann::ordered_json;

constexpr auto kOddValues = R"([0, -1, 2, 1000, 1e-30, 1e9, 3e38, -3e38, 2147483647, -2147483647, -2147483648,
                                true, false, null, "", ".", "..", [], {}])";
constexpr int kDeepestChange = 40;

// The pointers lead into the document and hold only until it changes, so both picks are made
// first. The root is included, so the list is never empty.
void Collect(Json& a_value, std::vector<Json*>& o_values, int a_depth) {
    o_values.push_back(&a_value);
    if (!a_value.is_structured() || a_depth == kDeepestChange) return;
    for (Json& member : a_value) Collect(member, o_values, a_depth + 1);
}

/// One value becomes an odd one or a copy of another, or an object gains another's members.
void ChangeOneValue(Json& o_document, std::mt19937& a_random) {
    std::vector<Json*> values;
    Collect(o_document, values, 0);
    Json& target = *values[a_random() % values.size()];
    // A copy, because the target may contain this value or lie inside it.
    const Json other = *values[a_random() % values.size()];
    const Json odd = Json::parse(kOddValues);
    if (target.is_object() && other.is_object()) {
        // Members of the same name are overwritten: {"a": 1} with {"a": 2, "b": 3} becomes the
        // latter.
        target.update(other);
    } else {
        target = target.type() == other.type() && a_random() % 2 == 0 ? other : odd[a_random() % odd.size()];
    }
}

}  // namespace

/// Changed bytes seldom parse, so every other change is made to a value instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* a_bytes, std::size_t a_size, std::size_t a_room,
                                               unsigned a_seed) {
    std::mt19937 random{a_seed};
    Json document = Json::parse(Testing::AsText(a_bytes, a_size), nullptr, false);
    if (document.is_discarded() || random() % 2 == 0) return LLVMFuzzerMutate(a_bytes, a_size, a_room);

    ChangeOneValue(document, random);
    // The result must fit the buffer. Text cut off here may no longer parse.
    const std::string text = document.dump().substr(0, a_room);
    std::ranges::copy(text, a_bytes);
    return text.size();
}
