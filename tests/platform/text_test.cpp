/*
 * Tests the text layer: code page 1252, the order used for sorting, reading lines and writing
 * files. Expected values are mostly exact bytes, because internal texts are UTF-8 while the files
 * hold one byte for each character. The file tests work in scratch folders and also check what is
 * left on disk after a failed write.
 */
#include "platform/text/general_order.h"
#include "platform/text/line_input.h"
#include "platform/text/text_output.h"
#include "support/files.h"

#include <gmock/gmock.h>

using namespace testing;

namespace torvane::test {
namespace {

using Mode = text::TextOutput::Mode;

TEST(CodePage, AllBytesSurviveReadingAndWriting)
{
    // Includes the five bytes to which code page 1252 assigns no character; they too must come
    // back unchanged.
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    std::string buffer;
    std::string back;
    cp1252::appendEncoded(back, cp1252::decode(bytes, buffer), cp1252::Fallback::QuestionMark);
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(cp1252::decode("\x80\x8C\x92\x9C\x9F\xC9\xFF", buffer), "€Œ’œŸÉÿ");
}

TEST(CodePage, WhatItCannotHoldBecomesAQuestionMarkOrAnEntity)
{
    std::string log;
    std::string page;
    // The last byte starts a UTF-8 sequence that never ends and yields one question mark, as does
    // the tree with its four bytes.
    cp1252::appendEncoded(log, "Łódź 🌳\xC3", cp1252::Fallback::QuestionMark);
    cp1252::appendEncoded(page, "Łódź 🌳", cp1252::Fallback::HtmlEntity);
    // The literal is split because the d after \xF3 would be read as another hex digit.
    EXPECT_EQ(log, "?\xF3"
                   "d? ??");
    EXPECT_EQ(page, "&#321;\xF3"
                    "d&#378; &#127795;");
}

TEST(GeneralOrder, SortsAsAFrenchIndexDoes)
{
    // Accents and ligatures count only when the letters are otherwise equal: Émery follows Emery
    // but precedes Emile, and Cœur stands between Coeur and Coeurs. Digits go one by one, so "10"
    // precedes "9".
    const Texts ascending = {"",       " ",     "@I1@",   "@I10@",  "@I2@",  "10",    "9",
                             "Coeur",  "Cœur",  "Coeurs", "Dubois", "Emery", "Émery", "Emile",
                             "Garçon", "Garde", "Le Roy", "Lebon",  "Zoe",   "Zoé",   "Žofia"};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        // Every pair is compared both ways, not just neighbours, so the order must also be
        // consistent over longer distances.
        for (std::size_t j = i + 1; j < ascending.size(); ++j) {
            EXPECT_LT(text::compare(ascending[i], ascending[j]), 0) << ascending[i] << " " << ascending[j];
            EXPECT_GT(text::compare(ascending[j], ascending[i]), 0) << ascending[j] << " " << ascending[i];
        }
    }
}

TEST(GeneralOrder, IgnoresCaseForEveryLetterAndNothingElse)
{
    const std::string upper = "AZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŒŠŽŸ";
    const std::string lower = "azàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþœšžÿ";
    EXPECT_EQ(text::compare(upper, lower), 0);
    EXPECT_EQ(text::folded(upper), lower);
    // These pairs differ by 0x20, just as most upper and lower case letters do, so folding by that
    // bit alone would wrongly make them equal.
    EXPECT_NE(text::compare("×", "÷"), 0);
    EXPECT_NE(text::compare("[", "{"), 0);
}

TEST(LineInput, EndsLinesAtCrOrCrLfWhereverTheBufferEnds)
{
    const ScratchFolder folder;
    // The first CR is the last byte of the buffer, and its LF the first of the next.
    writeBytes(folder / "in", repeated("x", 65535) + "\r\na\rb\r\n\r\nc\nd\r\n12345\n6\rlast");
    // Lines are cut after 4 bytes. A lone LF does not end a line but is reported, even when it
    // lies behind the cut, as in "12345\n6".
    text::LineInput input(folder / "in", 4);
    Texts lines;
    while (const auto line = input.next())
        lines.push_back(std::string(line->bytes) + (line->wasCut ? " cut" : "") +
                        (line->hasLineFeed ? " LF" : ""));
    EXPECT_THAT(lines, ElementsAre("xxxx cut", "a", "b", "", "c\nd LF", "1234 cut LF", "last"));
    EXPECT_EQ(input.percentRead(), 100);
}

TEST(TextOutput, CountsPrintZonesInCharacters)
{
    const ScratchFolder folder;
    text::TextOutput output(folder / "out", Mode::InPlace);
    // Zones are 14 characters wide. "été" gets 11 spaces, where counting bytes would give 9. The
    // second text fills its zone exactly, so a whole empty zone follows it.
    output.printLine("été", "12345678901234", "end");
    output.close();
    EXPECT_EQ(readBytes(folder / "out"), "\xE9t\xE9           12345678901234              end\r\n");
}

TEST(TextOutput, AFailedWriteIsAnErrorAndSparesTheEarlierFile)
{
    const ScratchFolder folder;
    writeBytes(folder / "page", "earlier");
    const auto write = [&](const fs::path& file, Mode mode) {
        return errorOf([&] {
            text::TextOutput output(file, mode);
            output.printLine(repeated("x", 200));
            output.close();
        });
    };
    {
        // The 200 characters exceed this limit. It ends with the block, so the last two writes
        // fail for their own reasons.
        const FileSizeLimit limit(100);
        EXPECT_THAT(write(folder / "page", Mode::AllOrNothing),
                    EndsWith("page : le fichier dépasse la taille permise."));
        EXPECT_THAT(write(folder / "log", Mode::InPlace), HasSubstr("Impossible d'écrire"));
    }
    EXPECT_EQ(readBytes(folder / "page"), "earlier");
    // No temporary file may remain beside the log, which was written in place, and the untouched
    // page.
    EXPECT_THAT(folder.list(), ElementsAre("log", "page"));
    EXPECT_THAT(write(folder / "absent/page", Mode::AllOrNothing), HasSubstr("introuvable"));
    EXPECT_THAT(write(folder.path(), Mode::AllOrNothing), HasSubstr("dossier"));
}

TEST(TextOutput, ReplacingAFileKeepsItsLinkAndItsPermissions)
{
    const ScratchFolder folder;
    const fs::perms privateFile = fs::perms::owner_read | fs::perms::owner_write;
    writeBytes(folder / "page", "earlier");
    fs::permissions(folder / "page", privateFile);
    // If writing replaced the link itself, the page would still read "earlier".
    fs::create_symlink(folder / "page", folder / "link");

    text::TextOutput output(folder / "link", Mode::AllOrNothing);
    output.printLine("new");
    output.close();
    EXPECT_EQ(readBytes(folder / "page"), "new\r\n");
    EXPECT_EQ(fs::status(folder / "page").permissions(), privateFile);
}

} // namespace
} // namespace torvane::test
