/*
 * Builds one student's report by running the blocks that the requested steps call for and merging
 * their results. A constant table ties each block to its step. Each selected block gets only the
 * student, so none depends on another's output, and menge finally sorts the collected results and
 * drops equal ones.
 */
#include "engine/report/bericht.hpp"

#include <array>

#include "engine/model/menge.hpp"
#include "engine/report/bloecke.hpp"

namespace oberstufe {

namespace {

using B = tBerechnungsSchritte;

struct Zeile {
  B schritt;
  B oder_schritt;  // the row also runs for this step (the same step when there is no alternative)
  Ergebnisse (*block)(const tSchueler&);
};

// One row per block; the result is a set, so the row order changes no output.
constexpr std::array<Zeile, 21> schritt_tabelle = {{
    {B::bAltsprachen, B::bAltsprachen, latinum_block},
    {B::bAltsprachen, B::bAltsprachen, kl_latinum_block},
    {B::bAltsprachen, B::bAltsprachen, gr_latinum_block},
    {B::bAltsprachen, B::bAltsprachen, graecum_block},
    {B::bAltsprachen, B::bAltsprachen, hebraicum_block},
    {B::bWahlen11, B::bWahlen11, wahlen11_block},
    {B::bVersetzung12, B::bVersetzung12, versetzung12_block},
    {B::bAbiFaecher, B::bAbiFaecher, abifaecher_block},
    {B::bWahlen12, B::bWahlen12, wahlen12_block},
    {B::bVorNote, B::bCheckVorNote, qualikurse_block},
    {B::bVorNote, B::bVorNote, vornote_block},
    {B::bAbiNote, B::bAbiNote, abiturpruefung_block},
    {B::bAbiNote, B::bAbiNote, abifach_zeilen_block},
    {B::bAbiNote, B::bAbiNote, besll_zeile_block},
    {B::bFHR12_2, B::bFHR12_2, fhr12_2_block},
    {B::bFHR13_1, B::bFHR13_1, fhr13_1_block},
    {B::bFHR13_2, B::bFHR13_2, fhr13_2_block},
    {B::bCheckVorNote, B::bCheckVorNote, check_vornote_block},
    {B::bCheckFHR12_2, B::bCheckFHR12_2, check_fhr12_2_block},
    {B::bCheckFHR13_1, B::bCheckFHR13_1, check_fhr13_1_block},
    {B::bCheckFHR13_2, B::bCheckFHR13_2, check_fhr13_2_block},
}};

}  // namespace

std::vector<tErg> bericht_erstellen(const tSchueler& schueler, const std::vector<tBerechnungsSchritte>& schritte) {
  std::vector<tErg> ergebnisse;
  // Walking the rows instead of the requested steps runs each block at most once, even if a step
  // is listed twice: bVorNote and bCheckVorNote together still run qualikurse_block once.
  for (const auto& zeile : schritt_tabelle) {
    if (ist_element(zeile.schritt, schritte) || ist_element(zeile.oder_schritt, schritte)) {
      auto block = zeile.block(schueler);
      // The block's list is a local about to be dropped, so its strings are moved, not copied.
      ergebnisse.insert(ergebnisse.end(), std::make_move_iterator(block.begin()),
                        std::make_move_iterator(block.end()));
    }
  }
  // With no steps requested this is an empty list.
  return menge(std::move(ergebnisse));
}

}  // namespace oberstufe
