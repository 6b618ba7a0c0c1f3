#pragma once

#include "views/common/view_host.h"

/// Every view, under the name of its window.
namespace torvane::views {

std::unique_ptr<Form> famlist(const ViewContext& context);  ///< families
std::unique_ptr<Form> indilist(const ViewContext& context); ///< persons
std::unique_ptr<Form> fameven(const ViewContext& context);  ///< family events
std::unique_ptr<Form> indieven(const ViewContext& context); ///< personal events and attributes
std::unique_ptr<Form> lien(const ViewContext& context);     ///< links between persons
std::unique_ptr<Form> lientem(const ViewContext& context);  ///< witnesses
std::unique_ptr<Form> FamDoub(const ViewContext& context);  ///< duplicate families
std::unique_ptr<Form> indidoub(const ViewContext& context); ///< duplicate persons
std::unique_ptr<Form> sanasc(const ViewContext& context);   ///< persons without parents
std::unique_ptr<Form> sanslien(const ViewContext& context); ///< persons without relation

std::unique_ptr<Form> sources(const ViewContext& context);  ///< sources and their citations
std::unique_ptr<Form> rejets(const ViewContext& context);   ///< ignored lines
std::unique_ptr<Form> PlceDet(const ViewContext& context);  ///< places
std::unique_ptr<Form> PlceCit(const ViewContext& context);  ///< place citations
std::unique_ptr<Form> actes(const ViewContext& context);    ///< records to search
std::unique_ptr<Form> objelist(const ViewContext& context); ///< media

// No button opens these three.
std::unique_ptr<Form> NteInt(const ViewContext& context); ///< notes given in place
std::unique_ptr<Form> lignes(const ViewContext& context); ///< numbered lines
std::unique_ptr<Form> noged(const ViewContext& context);  ///< numbering window

} // namespace torvane::views
