/*
 * Turns times into text and back, by a format of placeholders or in ISO form. Both directions cut
 * the format up with the same function and pass through a plain record of calendar numbers, so
 * what one writes the other can read. Parsing is strict: a scanner consumes the text from the
 * front, and the result counts only if nothing is left over and the numbers form a real date. ISO
 * texts add a fraction and a zone around that core.
 */
#include "toolkit/Scripts/Utils/Saving/DateText.h"

#include <array>

#include <fmt/format.h>

namespace Tavrik::DateText {

using namespace Engine;

namespace {

using namespace std::chrono;

constexpr std::string_view kIsoFormat = "yyyy-MM-ddTHH:mm:ss";
// Has to agree with the tick: padding a count of ticks to seven digits is right only for ticks of
// a ten-millionth of a second.
constexpr int kFractionDigits = 7;
// The largest year that the four digits of "yyyy" can hold.
constexpr int kLastYear = 9999;

/// A time as a calendar and a clock show it.
struct Reading {
    // The zeros matter: a format without a year, month or day leaves them in place, and
    // `FromReading` then refuses the result.
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The letters that stand for one number in a format, one for each of its digits.
struct Placeholder {
    std::string_view letters;
    int Reading::* number;
};

// Case tells the month "MM" from the minute "mm".
constexpr std::array kPlaceholders{Placeholder{"yyyy", &Reading::year}, Placeholder{"MM", &Reading::month},
                                   Placeholder{"dd", &Reading::day},    Placeholder{"HH", &Reading::hour},
                                   Placeholder{"mm", &Reading::minute}, Placeholder{"ss", &Reading::second}};

/// Takes the format's first piece: a placeholder, or else one character, which stands for itself and has no number.
Placeholder TakePiece(std::string_view& o_format) {
    // The format must not be empty, or the piece would have no letters. Both callers loop only
    // while something is left.
    Placeholder piece{o_format.substr(0, 1), nullptr};
    for (const Placeholder& placeholder : kPlaceholders) {
        if (o_format.starts_with(placeholder.letters)) piece = placeholder;
    }
    o_format.remove_prefix(piece.letters.size());
    return piece;
}

Reading ToReading(LocalTime a_time) {
    // Rounding down rather than towards zero keeps times before 1970 right: one second before the
    // epoch is 23:59:59 on 31 December 1969.
    const local_days midnight = floor<days>(a_time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(a_time - midnight)};
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

std::optional<LocalTime> FromReading(const Reading& a_reading) {
    const year_month_day date = year{a_reading.year} / a_reading.month / a_reading.day;
    // `ok()` refuses days that the month lacks, such as 29 February 2023. A leap second, written
    // as 60, is refused as well.
    if (a_reading.year < 1 || a_reading.year > kLastYear || !date.ok() || a_reading.hour > 23 ||
        a_reading.minute > 59 || a_reading.second > 59) {
        return std::nullopt;
    }
    return local_days{date} + hours{a_reading.hour} + minutes{a_reading.minute} + seconds{a_reading.second};
}

/// Takes a text apart from the front. What does not match is left where it is.
class Scanner {
public:
    explicit Scanner(std::string_view a_text) : m_rest(a_text) {}

    bool Take(char a_character) {
        if (!m_rest.starts_with(a_character)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // Takes exactly that many digits, so "7" does not match "MM" but "07" does. On failure neither
    // the text nor the number changes.
    bool TakeNumber(std::size_t a_digits, int& o_number) {
        const std::string_view digits = m_rest.substr(0, a_digits);
        if (digits.size() < a_digits || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
        o_number = 0;
        for (const char digit : digits) o_number = o_number * 10 + (digit - '0');
        m_rest.remove_prefix(a_digits);
        return true;
    }

    // Stops at the first mismatch, but the pieces before it stay consumed and stored, so the
    // reading is usable only after a true result.
    bool TakeReading(std::string_view a_format, Reading& o_reading) {
        while (!a_format.empty()) {
            const auto [letters, number] = TakePiece(a_format);
            if (!(number ? TakeNumber(letters.size(), o_reading.*number) : Take(letters.front()))) return false;
        }
        return true;
    }

    /// Digits finer than a tick are dropped.
    Ticks TakeFraction() {
        Ticks fraction{0};
        Ticks place = seconds{1};
        // Each digit is worth a tenth of the one before: "25" adds two tenths and five hundredths
        // of a second. Digits too fine to count are still consumed, which lets the zone follow.
        for (int digit = 0; TakeNumber(1, digit);) fraction += (place /= 10) * digit;
        return fraction;
    }

    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

/// How far the written time is ahead of UTC.
std::optional<minutes> TakeZone(Scanner& a_scanner) {
    // A text that ends without a zone is taken as UTC.
    if (a_scanner.Take('Z') || a_scanner.AtEnd()) return minutes{0};
    const bool behind = a_scanner.Take('-');
    Reading offset;
    if ((!behind && !a_scanner.Take('+')) || !a_scanner.TakeReading("HH:mm", offset)) return std::nullopt;
    // "-05:30" gives -330 minutes.
    return (hours{offset.hour} + minutes{offset.minute}) * (behind ? -1 : 1);
}

}  // namespace

std::string ToText(LocalTime a_time, std::string_view a_format) {
    const Reading at = ToReading(a_time);
    std::string text;
    while (!a_format.empty()) {
        const auto [letters, number] = TakePiece(a_format);
        // Pads with zeros to the placeholder's length, so month 7 becomes "07".
        text += number ? fmt::format("{:0{}}", at.*number, letters.size()) : std::string{letters};
    }
    return text;
}

std::optional<LocalTime> FromText(std::string_view a_text, std::string_view a_format) {
    Scanner scanner{a_text};
    Reading at;
    return scanner.TakeReading(a_format, at) && scanner.AtEnd() ? FromReading(at) : std::nullopt;
}

std::string ToIso(UtcTime a_time) {
    // Half a second starts as ".5000000" and is trimmed to ".5" below; a whole second loses its
    // zeros and then the point as well.
    std::string fraction = fmt::format(".{:0{}}", (a_time - floor<seconds>(a_time)).count(), kFractionDigits);
    while (fraction.ends_with('0') || fraction.ends_with('.')) fraction.pop_back();
    // The special time goes without its "Z", which `FromIso` accepts as UTC all the same.
    return ToText(WithoutZone(a_time), kIsoFormat) + fraction + (a_time == kNoUtcTime ? "" : "Z");
}

std::optional<UtcTime> FromIso(std::string_view a_text) {
    Scanner scanner{a_text};
    Reading at;
    const bool matches = scanner.TakeReading(kIsoFormat, at);
    // The fraction must be taken before the zone, as that is their order in the text.
    const Ticks fraction = scanner.Take('.') ? scanner.TakeFraction() : Ticks{0};
    const std::optional<minutes> zone = TakeZone(scanner);
    const std::optional<LocalTime> time = FromReading(at);
    if (!matches || !zone || !time || !scanner.AtEnd()) return std::nullopt;
    // The zone is how far the text runs ahead, so it is subtracted: 02:00 at +05:30 is 20:30 UTC
    // on the day before.
    const LocalTime utc = *time + fraction - *zone;
    // An offset can lead out of the calendar, to a time that would not read back once it is saved.
    if (!FromReading(ToReading(utc))) return std::nullopt;
    return AsUtc(utc);
}

}  // namespace Tavrik::DateText
