#pragma once

/// The creators of the work tables. Each creates its table, empty, and throws Error if it exists.

namespace torvane::db {
class Database;
}

namespace torvane::schema {

// The lines of the file: as read, and parsed.
void cree_lignes(db::Database& base);
void cree_Ana(db::Database& base);

// Persons and their further names, families, events, links, and associations given under an event.
void cree_inditb(db::Database& base);
void cree_indiname(db::Database& base);
void cree_famtb(db::Database& base);
void cree_fameven(db::Database& base);
void cree_indieven(db::Database& base);
void cree_lientb(db::Database& base);
void cree_assovsp(db::Database& base);

// Source and note records (…tb), their citations by pointer (…cit), and texts and media given in place
// (…list).
void cree_sourtb(db::Database& base);
void cree_sourcit(db::Database& base);
void cree_sourlist(db::Database& base);
void cree_notetb(db::Database& base);
void cree_notecit(db::Database& base);
void cree_notelist(db::Database& base);
void cree_objelist(db::Database& base);

// Places and their citations, repositories, the ignored lines and the associations found among those.
void cree_lieutb(db::Database& base);
void cree_lieucit(db::Database& base);
void cree_repotb(db::Database& base);
void cree_rejets(db::Database& base);
void cree_assotik(db::Database& base);

} // namespace torvane::schema
