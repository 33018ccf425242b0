/*
 * Gives one fixed text per classical language certificate. Latinum and Graecum ask their checks
 * about the record; the other three ignore it and answer Nein every time. Each block returns a
 * list of one result, built by a shared helper.
 */
#include <string_view>

#include "engine/checks/altsprachen.hpp"
#include "engine/report/bloecke.hpp"

namespace oberstufe {

namespace {

constexpr std::string_view latinum_ja = "Latinum: Ja";
constexpr std::string_view latinum_nein = "Latinum: Nein";
constexpr std::string_view kl_latinum_nein = "kl. Latinum: Nein";
constexpr std::string_view gr_latinum_nein = "gr. Latinum: Nein";
constexpr std::string_view graecum_ja = "Graecum: Ja";
constexpr std::string_view graecum_nein = "Graecum: Nein";
constexpr std::string_view hebraicum_nein = "Hebraicum: Nein";

Ergebnisse zeile(int erg_num, std::string_view text) { return {tErg{erg_num, std::string(text)}}; }

}  // namespace

Ergebnisse latinum_block(const tSchueler& s) { return zeile(1, hat_latinum(s) ? latinum_ja : latinum_nein); }

Ergebnisse kl_latinum_block(const tSchueler&) { return zeile(2, kl_latinum_nein); }

// Shares number 2 with the kl. Latinum block, so only the text tells these two results apart.
Ergebnisse gr_latinum_block(const tSchueler&) { return zeile(2, gr_latinum_nein); }

Ergebnisse graecum_block(const tSchueler& s) { return zeile(3, hat_graecum(s) ? graecum_ja : graecum_nein); }

Ergebnisse hebraicum_block(const tSchueler&) { return zeile(4, hebraicum_nein); }

}  // namespace oberstufe
