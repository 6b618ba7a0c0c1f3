/*
 * Builds and updates the view buttons from one constant table. The constructor turns each row into
 * a button and files it in `states_` under the row's tally, the key by which later calls find it.
 * `reset` and `showCount` change the caption, the colour and `hasData`, but not whether a button
 * answers. `setLocked` applies that, so it has to follow them before a new count can enable or
 * disable its button.
 */
#include "app/view_buttons.h"

#include "views/views.h"

#include <QPushButton>

#include <algorithm>

namespace torvane {
namespace {

constexpr QColor dataColour{208, 208, 208};

// Bits that `ViewButton::traits` combines, so each must be a distinct power of two: `Hourglass |
// Darkens` is 1 + 4 = 5.
enum Trait {
    Hourglass = 1, ///< while its view loads
    Flat = 2,
    Darkens = 4,   ///< takes the data colour when its count is above 0
    StaysDark = 8, ///< keeps that colour through later imports
};

// No two rows may share a tally, or the later button would replace the earlier one in `states_`.
// `afterCount` brings its own leading space, as it is joined straight to the number: 12 and "
// familles" give "12 familles".
struct ViewButton {
    const char* name;
    int left;
    int top;
    View view;
    Tally tally;
    const char* firstCaption;
    const char* resetCaption; ///< null to keep the old count until the new one comes
    const char* afterCount;
    int traits;
};

// clang-format off
constexpr ViewButton viewButtons[] = {
    {"cmdfam", 351, 1586, views::famlist, Tally::Families,
     "familles", " familles", " familles", Hourglass | Darkens},
    {"Cmdfameven", 351, 1872, views::fameven, Tally::FamilyEvents,
     "événements familiaux", " événements familiaux", " événements familiaux", Hourglass | Darkens},
    {"Cmdindi", 351, 2340, views::indilist, Tally::Persons,
     "personnes", " personnes", " personnes", Hourglass | Darkens},
    {"Cmdindieven", 351, 2626, views::indieven, Tally::PersonalEvents,
     "événements personnels", " événements personnels", " événements personnels", Hourglass | Darkens},
    {"Comlientem", 351, 2912, views::lientem, Tally::Witnesses,
     "témoins", nullptr, " témoins", Darkens | StaysDark},
    {"Cmdlien", 351, 3198, views::lien, Tally::Links,
     "liens entre personnes", " liens entre personnes", " liens entre personnes", Hourglass | Darkens},
    {"CmdDetPlce", 351, 3705, views::PlceDet, Tally::Places,
     "lieux", " lieux", " lieux", Hourglass},
    {"CmdCitSce", 351, 3991, views::sources, Tally::Sources,
     "sources", " sources séparées", " sources", Hourglass},
    {"Comsanasc", 4095, 1807, views::sanasc, Tally::WithoutParents,
     "personnes sans filiation", " personnes sans ascendant", " personnes sans ascendant",
     Flat | Darkens | StaysDark},
    {"Comsanlien", 4095, 2093, views::sanslien, Tally::WithoutRelation,
     "personnes sans relation", " personnes sans relation", " personnes sans relation",
     Flat | Darkens | StaysDark},
    {"Comactes", 4095, 2379, views::actes, Tally::RecordsToSearch,
     "actes recherchés", nullptr, " actes à rechercher", Darkens | StaysDark},
    {"Cmdmedia", 4095, 2665, views::objelist, Tally::Media,
     "médias", nullptr, " medias", Darkens | StaysDark},
    {"Cmdrej", 4095, 3510, views::rejets, Tally::IgnoredLines,
     "lignes ignorées", "  lignes ignorées", "  lignes ignorées", Hourglass | Flat},
};
// clang-format on

} // namespace

ViewButtons::ViewButtons(Form& window, const std::function<void(View, bool withHourglass)>& open)
{
    for (const ViewButton& definition : viewButtons) {
        const Place place{definition.left, definition.top, 3000, 285};
        // The click handler keeps a reference to the row, which stays valid because the table is
        // static. A copy local to the loop would be gone by the first click.
        QPushButton* button = window.addButton(
            {definition.name, definition.firstCaption, place}, look::lightGrey,
            [&definition, open] { open(definition.view, (definition.traits & Hourglass) != 0); });
        button->setFont(look::font(9.51));
        button->setFlat((definition.traits & Flat) != 0);
        states_[definition.tally].button = button;
    }
    // No button has data yet, so this leaves just the ignored lines enabled.
    setLocked(false);
}

void ViewButtons::reset()
{
    for (const ViewButton& definition : viewButtons) {
        State& state = states_.at(definition.tally);
        state.hasData = false;
        if (definition.resetCaption)
            state.button->setText(definition.resetCaption);
        // A `StaysDark` button that has darkened once stays so, even if the next import counts 0
        // for it.
        if (!(definition.traits & StaysDark))
            look::setColour(state.button, QPalette::Button, look::lightGrey);
    }
}

void ViewButtons::showCount(Tally tally, std::int64_t count)
{
    // The tally must have a row in the table, as the result is dereferenced at once.
    const ViewButton& definition = *std::ranges::find(viewButtons, tally, &ViewButton::tally);
    State& state = states_.at(tally);
    state.hasData = count > 0;
    // French takes the singular for 0 as well as for 1: "0  ligne ignorée", but "2  lignes
    // ignorées".
    const bool isSingular = tally == Tally::IgnoredLines && count <= 1;
    state.button->setText(QString::number(count) + (isSingular ? "  ligne ignorée" : definition.afterCount));
    // A count of 0 leaves the colour alone; going back to light grey is up to `reset`.
    if (state.hasData && (definition.traits & Darkens))
        look::setColour(state.button, QPalette::Button, dataColour);
}

void ViewButtons::setLocked(bool locked)
{
    // The ignored lines lead to the log, which is worth reading even when there is none.
    for (const auto& [tally, state] : states_)
        state.button->setEnabled(!locked && (state.hasData || tally == Tally::IgnoredLines));
}

} // namespace torvane
