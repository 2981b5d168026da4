/*
 * Turns a number into the path of its recording through a fixed list of English number words.
 */
#include "course/numbers.h"

#include <array>

namespace kavanti {
namespace {

/// How each number's recording is named, from 1 to 50.
const std::array<QString, highestNumber> names{
    "one",         "two",         "three",       "four",        "five",        "six",
    "seven",       "eight",       "nine",        "ten",         "eleven",      "twelve",
    "thirteen",    "fourteen",    "fifteen",     "sixteen",     "seventeen",   "eighteen",
    "nineteen",    "twenty",      "twentyone",   "twentytwo",   "twentythree", "twentyfour",
    "twentyfive",  "twentysix",   "twentyseven", "twentyeight", "twentynine",  "thirty",
    "thirtyone",   "thirtytwo",   "thirtythree", "thirtyfour",  "thirtyfive",  "thirtysix",
    "thirtyseven", "thirtyeight", "thirtynine",  "forty",       "fortyone",    "fortytwo",
    "fortythree",  "fortyfour",   "fortyfive",   "fortysix",    "fortyseven",  "fortyeight",
    "fortynine",   "fifty"};

} // namespace

Sound numberSound(int number)
{
    // The list starts at index 0, so 21 takes names[20] and gives "numbers/twentyone.mp3". With 0
    // the index wraps round to a huge value and with 51 it is 50; in both cases at() throws
    // std::out_of_range.
    return "numbers/" + names.at(static_cast<std::size_t>(number - 1)) + ".mp3";
}

} // namespace kavanti
