// The fields of the explanatory note's title page and of the sheets' title blocks: who wrote it,
// in which group, for which teacher, the variant of the task, the university and its
// department. Any may be empty: the page then leaves a line for it.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct TNoteTitle {
    std::string Student;
    std::string Group;
    std::string Teacher;
    std::string Variant;
    std::string University;
    std::string Department;

    bool operator==(const TNoteTitle&) const = default;
};

// The fields as rows: the key a dimension set and the settings keep each under (the table
// tool's option is "--" and the key), and where it lives.
struct TNoteTitleField {
    std::string_view Key; // "student", "group", "teacher", "variant", "university", ...
    std::string TNoteTitle::*Member;
};
inline constexpr std::array<TNoteTitleField, 6> NoteTitleFields = {{
    {"student", &TNoteTitle::Student},
    {"group", &TNoteTitle::Group},
    {"teacher", &TNoteTitle::Teacher},
    {"variant", &TNoteTitle::Variant},
    {"university", &TNoteTitle::University},
    {"department", &TNoteTitle::Department},
}};
