#pragma once

// The language question of both programs, in English whatever the language
// chosen: 231 characters, answered on the line of its closing question.
namespace kit {

constexpr const char LANGUAGE_MENU[] =
    " \n \n \t Languages   :   French [1]  /  English [2]  /   Spanish [3] \n \n \t           "
    "      German [4]  /  Portuguese [5]  /   Chinese (Windows 11 only) [6] \n \n \t          "
    "       Italian [7] \n \n \n \t                 Your choice ? :    ";

} // namespace kit
