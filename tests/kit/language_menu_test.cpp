/*
 * Checks that the language menu is 231 characters with a fixed start and end, and that its array,
 * terminating null included, fits the prompt buffer.
 */
#include "kit/answer_reader.h"
#include "kit/language_menu.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(LanguageMenu, FitsThePromptBufferWithRoomToSpare) {
    constexpr std::string_view menu = kit::LANGUAGE_MENU;
    EXPECT_EQ(menu.size(), 231u);
    EXPECT_EQ(sizeof(kit::LANGUAGE_MENU), 232u);
    EXPECT_LE(sizeof(kit::LANGUAGE_MENU), static_cast<std::size_t>(kit::PROMPT_BUFFER_SIZE));
    EXPECT_TRUE(menu.starts_with(" \n \n \t Languages   :   French [1]"));
    EXPECT_TRUE(menu.ends_with("\t                 Your choice ? :    "));
}

} // namespace
