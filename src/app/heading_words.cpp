/*
 * Turns letter-spaced headings into words. A first pass over blank-separated tokens requires every
 * token to be one character, and at least two of them; otherwise the text comes back as it is. A
 * second pass goes through the characters one by one to build words, which are joined by single
 * spaces.
 */
#include "app/heading_words.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace brevane {

namespace {
// The cast to unsigned char keeps bytes above 127, such as UTF-8, out of the undefined range of
// <cctype>.
bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
} // namespace

std::string headingWords(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        if (token.size() != 1) return text;
        tokens.push_back(token);
    }
    if (tokens.size() < 2) return text;
    // Words end at a wider gap (two blanks), at a sign, and where letters turn into digits.
    std::vector<std::string> words;
    std::size_t at = text.find_first_not_of(' ');
    std::string word;
    auto endWord = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    // Example "K E Y 1": K, E and Y join because single blanks are skipped, the digit after a
    // letter ends "Key", and the result is "Key 1". The first letter of a word is upper case and
    // the rest lower case.
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ' ') {
            if (at + 1 < text.size() && text[at + 1] == ' ') endWord();
            continue;
        }
        // A sign such as '/' ends the current word and stands as a word of its own.
        if (!isAlnum(c)) {
            endWord();
            words.push_back(std::string(1, c));
            continue;
        }
        if (!word.empty() && isDigit(c) != isDigit(word.back())) endWord();
        word += word.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                             : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    endWord();
    std::string joined;
    for (const std::string& w : words)
        joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

} // namespace brevane
