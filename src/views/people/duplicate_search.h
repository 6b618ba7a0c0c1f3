#pragma once

#include "views/common/report_view.h"

class QCheckBox;

namespace torvane {

/// Something that duplicates may have to share, and its check box.
struct Criterion {
    ButtonDefinition box;
    const char* field;
    const char* header;
    int width;
    bool tickedAtFirst = false;
};

struct SearchDefinition {
    FormDefinition form;
    std::string counted; ///< a field that every joined row has
    std::string joins;
    std::string condition;           ///< on the joined event: only these rows count
    std::vector<Criterion> criteria; ///< in the order of their columns
    std::string fileName;
    std::string pageTitle;

    Place Text3; ///< the count line
    Place MSFlexGrid;
    Place Text2; ///< over the grid, when nothing is found
    Place CmdPrint;
    Place CmdFermer;
};

/// Lists the groups of records that agree on the ticked criteria, and searches again at each tick.
class DuplicateSearch : public ReportView {
public:
    DuplicateSearch(const ViewContext& context, SearchDefinition definition);

private:
    void addCheckBoxes();
    void DoDoublons();

    SearchDefinition search_;
    std::vector<QCheckBox*> boxes_; ///< one for each criterion
    QLabel* nothingFound_;
};

} // namespace torvane
