// jsontool: reads a JSON document on standard input and prints it compact (the saved form) or,
// with --pretty, indented. A document that does not read prints the reader's message on
// standard error and exits 1, so the reader and writer can be checked from outside.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "json/JToken.h"
#include "json/JsonError.h"

int main(int argc, char** argv) {
    bool pretty = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pretty") {
            pretty = true;
        } else {
            std::cerr << "usage: jsontool [--pretty] < document.json\n";
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    try {
        JTokenPtr document = JToken::Parse(text);
        if (!document) {
            std::cerr << "The input holds no JSON document\n";
            return 1;
        }
        std::cout << (pretty ? document->ToFormatString() : document->ToString()) << '\n';
    } catch (const JsonError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
