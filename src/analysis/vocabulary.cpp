/*
 * Translates the tags and the English terms of the file into the French words that are stored.
 * Each public function searches one table through lookUp(). For a tag, no result tells the caller
 * that it is unknown; in persons.cpp such a line ends up rejected. Roles and relations are free
 * text, so an unknown one is returned as it was written.
 */
#include "analysis/vocabulary.h"

#include <span>

namespace torvane::vocabulary {
namespace {

struct Entry {
    std::string_view written;
    std::string_view french;
};

// The mere presence of an entry makes its tag recognised, since callers can test whether a result
// came before they look at its text. CENS and EVEN stand here and among the personal events.
constexpr Entry familyEvents[] = {
    {"MARR", "mariage"},
    {"DIV", "divorce"},
    {"DIVF", "demande divorce"},
    {"ANUL", "annulation mariage"},
    {"CENS", "recensement"},
    {"ENGA", "fiançailles"},
    {"MARB", "publication bans"},
    {"MARC", "contrat mariage"},
    {"MARL", "autorisation mariage"},
    {"MARS", "promesse mariage"},
    {"EVEN", ""},
};

// Keys are compared whole. The person analyser passes the path after INDI/, so BIRT matches but
// BIRT/DATE does not.
constexpr Entry personalEvents[] = {
    {"BIRT", "naissance"},
    {"DEAT", "décès"},
    {"CHR", "baptême"},
    {"BURI", "inhumation"},
    {"ADOP", "adoption"},
    {"BARM", "bar mitzvah"},
    {"BASM", "bas mitzvah"},
    {"BLES", "bénédiction"},
    {"CHRA", "baptême adulte"},
    {"CONF", "confirmation"},
    {"FCOM", "première communion"},
    {"CREM", "incinération"},
    {"ORDN", "ordination"},
    {"NATU", "naturalisation"},
    {"EMIG", "émigration"},
    {"IMMI", "immigration"},
    {"CENS", "recensement"},
    {"PROB", "validation"},
    {"WILL", "testament"},
    {"GRAD", "diplôme"},
    {"RETI", "retraite"},
    {"EVEN", ""},
};

// No tag stands both here and in personalEvents, so the order in which the person analyser asks
// for them does not matter. An addition should keep it so.
constexpr Entry attributes[] = {
    {"CAST", "membre d'un groupe"},
    {"DSCR", "description physique"},
    {"EDUC", "éducation"},
    {"IDNO", "matricule"},
    {"NATI", "nationalité"},
    {"OCCU", "profession"},
    {"PROP", "patrimoine"},
    {"RELI", "religion"},
    {"RESI", "résidence"},
    {"SSN", "N° sécurité sociale"},
    {"TITL", "titre"},
    {"NAMR", "autre nom"},
    {"FACT", ""},
};

constexpr Entry roles[] = {
    {"Attending", "participant"}, {"Other", "autre"},       {"Informant", "déclarant"},
    {"Witness", "témoin"},        {"Godparent", "parrain"}, {"Registry officer", "Officier de l'état civil"},
};

constexpr Entry relations[] = {
    {"Other", "autre"},
    {"Heir", "héritier"},
    {"Guardian", "tuteur/tutrice"},
    {"Twin", "jumeau"},
    {"Uncle/aunt", "oncle/tante"},
    {"Brother/sister", "frère/soeur"},
    {"Father/mother in law", "beau père/belle mère"},
    {"Friend", "ami"},
    {"Brother/sister in law", "beau frère/belle soeur"},
    {"Relative", "parent"},
};

// The comparison is exact, case included: among the roles "Witness" gives "témoin", but "witness"
// gives no result. The views returned point to literals and stay valid throughout the program.
std::optional<std::string_view> lookUp(std::span<const Entry> entries, std::string_view written)
{
    for (const Entry& entry : entries) {
        if (entry.written == written)
            return entry.french;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string_view> familyEvent(std::string_view tag)
{
    return lookUp(familyEvents, tag);
}

std::optional<std::string_view> personalEvent(std::string_view tag)
{
    return lookUp(personalEvents, tag);
}

std::optional<std::string_view> attribute(std::string_view tag)
{
    return lookUp(attributes, tag);
}

std::string_view roleAtEvent(std::string_view rela)
{
    // An unknown role comes back as the caller's own view. When that is the value of the current
    // line, it must be used before the cursor moves.
    return lookUp(roles, rela).value_or(rela);
}

std::string_view relationOfLink(std::string_view rela)
{
    // "Twin" gives "jumeau", while "Witness" comes back unchanged because it is listed only among
    // the roles. The lifetime of an unchanged text is the same as for roleAtEvent().
    return lookUp(relations, rela).value_or(rela);
}

} // namespace torvane::vocabulary
