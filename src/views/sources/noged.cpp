#include "views/views.h"

#include <QProgressBar>

namespace torvane::views {

// Its button only reaches for the work database, and so only ever tells when there is none.
std::unique_ptr<Form> noged(const ViewContext& context)
{
    auto form =
        std::make_unique<Form>(FormDefinition{"noged", "numéroter lignes", 4056, 2639, look::systemFace});
    form->addButton({"Command1", "enregistrer", {1404, 351, 1651, 364}}, look::systemFace,
                    [&host = context.host] { host.database(); });
    form->addProgressBar("ProgressBar1", {819, 936, 2938, 247})->show();
    return form;
}

} // namespace torvane::views
