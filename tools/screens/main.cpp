// Drives the real game to every screen and panel, and writes a picture of each.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>

#include <fmt/format.h>

#include "tests/harness/ScreenTour.h"

namespace {

// Parses a folder, languages and tour options, then runs the whole screen tour once for each
// language and saves its pictures in a subfolder named after it. The tour calls back with a name
// and the running game for each picture, and WritePictures does the saving and counting. The exit
// status is success only if each language gave at least one picture and no error.
constexpr const char* kUsage =
    "Usage: screens DIR [LANG...] [--size WxH] [--only NAME] [--levels]\n"
    "  Writes DIR/<lang>/<name>.png for each device language (en).\n"
    "  --size    in pixels (540x960)\n"
    "  --only    the pictures whose names begin like this\n"
    "  --levels  also the board of every level template, as board-<level>\n";
constexpr int kUsageError = 2;

struct Arguments {
    std::filesystem::path folder;
    std::vector<std::string> languages;
    // Drawing is switched on here and no option changes it, since the pictures depend on it.
    Testing::TourOptions tour{.device = {.draw = true}};
};

bool ParseSize(const std::string& a_text, Engine::IVec2& o_size) {
    std::istringstream text{a_text};
    char separator = 0;
    // "540x960" is read as 540, x and 960. Reaching the end of the text is required, so "540x960p"
    // fails, and so does a side of 0 or less.
    return text >> o_size.x >> separator >> o_size.y && text.eof() && separator == 'x' && o_size.x > 0 && o_size.y > 0;
}

std::optional<Arguments> Parse(std::span<char*> a_words) {
    Arguments arguments;
    for (std::size_t i = 0; i < a_words.size(); ++i) {
        std::string word = a_words[i];
        const bool hasValue = i + 1 < a_words.size();
        if (word == "--levels") {
            arguments.tour.levels = true;
        } else if (word == "--only" && hasValue) {
            arguments.tour.only = a_words[++i];
        } else if (word == "--size" && hasValue) {
            if (!ParseSize(a_words[++i], arguments.tour.device.screenSize)) return std::nullopt;
        } else if (word.starts_with('-')) {
            // Also catches --only and --size as the last word, where their value is missing.
            return std::nullopt;
        } else if (arguments.folder.empty()) {
            // The first plain word is the folder, and each later one is a language.
            arguments.folder = word;
        } else {
            // Languages are made lower case, so "EN" and "en" write to the same folder. The
            // unsigned parameter matters because tolower is undefined for negative char values.
            std::ranges::transform(word, word.begin(), [](unsigned char a_letter) { return std::tolower(a_letter); });
            arguments.languages.push_back(word);
        }
    }
    if (arguments.folder.empty()) return std::nullopt;
    if (arguments.languages.empty()) arguments.languages.emplace_back("en");
    return arguments;
}

/// False after any error, and when there was nothing to write.
bool WritePictures(const Testing::TourOptions& a_tour, const std::filesystem::path& a_folder) {
    std::error_code ignored;  // A folder that cannot be made shows as pictures that cannot be written.
    create_directories(a_folder, ignored);
    int written = 0;
    // Called during the tour below, so it may refer to the local count and folder.
    const auto write = [&](const std::string& a_name, Testing::GameDriver& a_game) {
        const std::filesystem::path file = a_folder / (a_name + ".png");
        if (a_game.SavePicture(file)) {
            ++written;
        } else {
            a_game.Errors().push_back("Cannot write " + file.string());
        }
    };
    const std::vector<std::string> errors = Testing::ScreenTour::Run(a_tour, write);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    fmt::print("{}: {} pictures\n", a_folder.string(), written);
    // The count matters when --only matches no name: there may be no error then, but nothing was
    // written either.
    return errors.empty() && written > 0;
}

}  // namespace

int main(int a_count, char** a_words) {
    std::optional<Arguments> arguments = Parse(std::span{a_words, static_cast<std::size_t>(a_count)}.subspan(1));
    if (!arguments) {
        fmt::print(stderr, kUsage);
        return kUsageError;
    }

    bool succeeded = true;
    for (const std::string& language : arguments->languages) {
        arguments->tour.device.language = language;
        // The call stands on the right of &=, so it runs even after an earlier language failed,
        // and one failure is kept to the end.
        succeeded &= WritePictures(arguments->tour, arguments->folder / language);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
