#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// A text written as a case name: its words joined, each begun with a capital ("a quote in the
// name" gives "AQuoteInTheName", "+" and "-" are "Plus" and "Minus"), since a case name holds
// letters, digits and "_" only.
inline std::string caseName(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '+' || c == '-') {
            name += c == '+' ? "Plus" : "Minus";
            wordStart = true;
            continue;
        }
        if (!alnum) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name.empty() ? "Empty" : name;
}

// Names each case of a table after its `name` field:
//     INSTANTIATE_TEST_SUITE_P(Group, Table, ::testing::Values(...), testsupport::CaseNames());
struct CaseNames {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return caseName(info.param.name);
    }
};

// The program's languages by their number (1 French, 2 German, 3 English), as case names.
inline std::string languageName(int number) {
    const char* names[] = {"French", "German", "English"};
    return names[number - 1];
}

// Names the cases of a table of language numbers.
struct LanguageNames {
    template <class Number>
    std::string operator()(const ::testing::TestParamInfo<Number>& info) const {
        return languageName(info.param);
    }
};

} // namespace testsupport
