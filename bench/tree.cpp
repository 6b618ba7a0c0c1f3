/*
 * Invents a family tree and writes it as GEDCOM lines. The constructor draws a pool of places,
 * then write() puts out persons, families and sources in that order: person() picks a parent
 * family and notes the child in children_, from which family() later writes its CHIL lines. Xrefs
 * are computed from the index of a record, so a line can point at a record not yet written.
 */
#include "tree.h"

#include "platform/text/text_output.h"

#include <random>
#include <span>

namespace torvane::bench {
namespace {

using Words = std::span<const char* const>;

constexpr const char* men[] = {"Jean",    "Pierre", "François", "Étienne", "Louis",   "René",
                               "Jacques", "Noël",   "Michel",   "André",   "Antoine", "Claude",
                               "Léon",    "Benoît", "Joseph",   "Nicolas"};
constexpr const char* women[] = {"Marie",  "Jeanne",    "Françoise", "Anne",   "Hélène",    "Marguerite",
                                 "Cécile", "Zoé",       "Thérèse",   "Louise", "Catherine", "Amélie",
                                 "Renée",  "Geneviève", "Rose",      "Agnès"};
constexpr const char* openings[] = {"Le",  "Du",  "Mar", "Ber", "É",   "Gau",
                                    "Fon", "Ché", "Mo",  "Rou", "Vil", "Beau"};
constexpr const char* middles[] = {"", "fè", "ran", "mé", "ti", "bo", "lan", "ça", "ri", "gne", "vau", "che"};
constexpr const char* endings[] = {"vre",   "mont", "nard", "reau", "ry",   "tier",
                                   "court", "bœuf", "let",  "çon",  "ville"};
constexpr const char* regions[] = {"Indre-et-Loire, Centre", "Finistère, Bretagne", "Côte-d'Or, Bourgogne",
                                   "Hérault, Occitanie",     "Isère, Rhône-Alpes",  "Orne, Normandie"};
constexpr const char* trades[] = {"laboureur",  "vigneron",         "meunier",
                                  "couturière", "maréchal-ferrant", "journalier"};
constexpr const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

/// Family f marries persons 2f and 2f + 1; a person's parents are an earlier family, or unknown.
class TreeWriter {
public:
    // For 50000 persons this makes 20001 families, 501 sources and, from the loop, 3334 places.
    // The + 1 and the <= leave at least one of each, as below() can't take a limit of 0.
    TreeWriter(const std::filesystem::path& file, int persons)
        : out_(file, text::TextOutput::Mode::InPlace),
          persons_(persons),
          children_(persons * 2 / 5 + 1),
          sources_(persons / 100 + 1)
    {
        // A region holds a comma itself, so a place has five parts, as in "Leranvre, 10250, Orne,
        // Normandie, France".
        for (int i = 0; i <= persons / 15; ++i)
            places_.push_back(name() + ", " + std::to_string(10000 + below(80000)) + ", " + pick(regions) +
                              ", France");
    }

    void write()
    {
        line("0 HEAD");
        line("1 CHAR ANSI");
        for (int i = 0; i < persons_; ++i)
            person(i);
        for (int i = 0; i < families(); ++i)
            family(i);
        for (int i = 0; i < sources_; ++i)
            source(i);
        line("0 TRLR");
        out_.close();
    }

private:
    int families() const { return static_cast<int>(children_.size()); }
    // From 0 to limit - 1. A remainder by 0 is undefined, so the limit must be at least 1.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool percent(int chance) { return below(100) < chance; }
    std::string pick(Words words) { return words[below(words.size())]; }
    // The file counts from 1: index 0 of kind 'I' is @I1@.
    static std::string xref(char kind, int index)
    {
        return std::string("@") + kind + std::to_string(index + 1) + "@";
    }
    void line(const std::string& text) { out_.printLine(text); }

    std::string name()
    {
        std::string result = pick(openings);
        result += pick(middles);
        return result + pick(endings);
    }

    void person(int index)
    {
        // Even numbers are men, to match family(), which names person 2f as HUSB and 2f + 1 as
        // WIFE.
        const bool isMan = index % 2 == 0;
        const std::string givenNames = pick(isMan ? men : women);
        const std::string surname = name();
        line("0 " + xref('I', index) + " INDI");
        line("1 NAME " + givenNames + " /" + surname + "/");
        if (percent(70)) {
            line("2 GIVN " + givenNames);
            line("2 SURN " + surname);
        }
        line(isMan ? "1 SEX M" : "1 SEX F");
        event("BIRT");
        if (percent(70))
            event("DEAT");
        if (percent(30))
            line("1 OCCU " + pick(trades));
        if (percent(15)) {
            line("1 NOTE Cité dans le registre de " + name() + ", avec ses frères & sœurs.");
            line("2 CONT Ne sait pas signer.");
        }
        if (percent(4)) {
            line("1 ASSO " + xref('I', below(persons_)));
            line("2 RELA Friend");
        }
        if (percent(4)) {
            line("1 OBJE");
            line("2 FILE photos/" + std::to_string(index) + ".jpg");
        }
        if (percent(20))
            line("1 _UID " + std::to_string(random_()));
        // Parents come from families whose spouses have lower numbers, so nobody can be their own
        // ancestor: person 9 draws from families 0 to 3, whose spouses are persons 0 to 7. The
        // test on index also spares persons 0 and 1 a draw with a limit of 0.
        if (index > 2 && percent(80)) {
            const int parents = below(std::min(index / 2, families()));
            // Noted so that family() writes the CHIL line that answers this FAMC.
            children_[parents].push_back(index);
            line("1 FAMC " + xref('F', parents));
        }
        // The rule of HUSB and WIFE in family(), seen from the person. Of 50000 persons, numbers 0
        // to 40001 are married and the rest aren't.
        if (index / 2 < families())
            line("1 FAMS " + xref('F', index / 2));
    }

    void family(int index)
    {
        line("0 " + xref('F', index) + " FAM");
        line("1 HUSB " + xref('I', 2 * index));
        line("1 WIFE " + xref('I', 2 * index + 1));
        for (const int child : children_[index])
            line("1 CHIL " + xref('I', child));
        event("MARR");
    }

    void event(const std::string& tag)
    {
        line("1 " + tag);
        const std::string year = std::to_string(1600 + below(350));
        // Drawn even when the date then comes out as "ABT 1742", without a month. Otherwise it
        // reads like "12 MAR 1742", with a day of at most 28, which exists in each month.
        const std::string month = pick(months);
        line("2 DATE " + (percent(20) ? "ABT" : std::to_string(1 + below(28)) + " " + month) + " " + year);
        line("2 PLAC " + places_[below(places_.size())]);
        if (percent(55)) {
            line("2 SOUR " + xref('S', below(sources_)));
            line("3 PAGE vue " + std::to_string(below(400)));
        }
        if (percent(8)) {
            line("2 ASSO " + xref('I', below(persons_)));
            line("3 RELA Witness");
        }
        if (percent(3))
            line("2 _FNA YES");
    }

    void source(int index)
    {
        line("0 " + xref('S', index) + " SOUR");
        line("1 TITL Registres paroissiaux de " + name());
        line("1 ABBR BMS " + std::to_string(index));
        line("1 TEXT Baptêmes, mariages et sépultures.");
    }

    text::TextOutput out_;
    // Default-constructed, so it starts from the same fixed seed in each run. One draw more or
    // less changes what is drawn after it.
    std::mt19937 random_;
    int persons_;
    // Indexed by family. Its size is the number of families, so it must keep the size set by the
    // constructor.
    std::vector<std::vector<int>> children_;
    int sources_;
    std::vector<std::string> places_;
};

} // namespace

void writeTree(const std::filesystem::path& file, int persons)
{
    TreeWriter(file, persons).write();
}

} // namespace torvane::bench
