#pragma once
// The state of the walk of a best-selection search: the current course list P (as bits over the
// candidates and as counts), the best selection so far, and the open frames with their group lists.
//
// A frame is a course list P with its group list; position i of the list is the node (P, list from i
// on). The drop branch of a node is a nested frame, its keep branch the next position of the same
// frame. The group lists of all open frames stand one after the other in `liste`; each position
// knows whether its group can be left out of its frame's P (`status`, asked only when needed).
//
// When every list is formed anew from its start (`je_ebene`), a list below may hold groups of a
// class that the list above no longer holds: a class whose first group comes before the group
// that opened the frame below gets that frame's own first groups of the class. What the bounds know
// of a node's list then also covers those classes (`billigste`, `lebend_groesste`), and a course of
// such a class counts as removable up to the last node below which a group holding it can still be
// formed (spaeteste_stellen.hpp).
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/gruppentafel.hpp"
#include "engine/selection/kandidaten.hpp"
#include "engine/selection/spaeteste_stellen.hpp"

namespace oberstufe::auswahl_detail {

// What is known about a group of a list: whether it can be left out of that list's course set.
enum Status : std::uint8_t { offen, frei, gesperrt };

// The cheapest removal of m courses of one kind, cached while the groups it rests on stay (bounds).
struct Kosten {
  int anker = keines;  // the pair left out of `ohne_anker`
  bool anker_gueltig = false;
  std::vector<std::int64_t> ohne_anker;
  bool voll_gueltig = false;
  std::int64_t voll = 0;
};

struct Ebene {
  static constexpr std::size_t nicht_gebildet = std::numeric_limits<std::size_t>::max();
  std::size_t anfang = 0;  // the group list is liste[anfang, ende)
  std::size_t ende = 0;
  std::size_t i = 0;
  bool weggelassen = false;  // the drop branch of node i is done
  int n = 0;                 // courses of P
  std::int64_t summe = 0;    // points of P (the bound of the estimate)
  std::vector<int> letzte;   // per course: last list index below which a group holding it can go, keines for none
  std::vector<std::uint32_t> kopf;  // per class: first position from i on not known to be barred
  std::vector<int> maxdef;          // per pair: most deficits in one group of the list from i on
  KursZaehlung fest;                // P without the courses that the groups from i on can remove
  std::array<int, 2> ueber{};       // sGK and sLK courses of P above the selection's number
  std::array<int, 2> defizit_ueber{};  // deficits of P above the limit, per kind
  std::array<Kosten, 2> kosten;
  bool frisch = false;  // no node of the frame has been looked at yet
  bool schwellen_da = false;
  std::vector<std::int64_t> schwelle;  // per class: a group this dear opens no drop branch
  Gruppentafel::Stand tafel;           // the table before the groups formed for this frame's list
  std::vector<int> lebend_groesste;    // je_ebene, per pair: its largest group that lists below may hold
  std::vector<int> lebend_defizite;    // je_ebene, per pair: its deficits that such groups may hold
  // je_ebene: the courses whose `letzte` such groups set, by that index, and the next one to pass
  std::vector<std::pair<int, int>> ablauf;
  std::size_t ablauf_i = 0;
  // je_ebene, per points: the courses of kinds without a limit that may go below
  std::array<int, hoechste_punkte + 1> andere_punkte{};
  // je_ebene, made when first asked: per pair of such a kind, the points of its courses in P that
  // may go below, ascending, one pair after the other (pair i from andere_anfang[i] on)
  std::vector<int> andere_sortiert;
  std::vector<std::size_t> andere_anfang;
  std::vector<int> andere_paar;  // the pair of each
  std::array<int, KursZaehlung::faecher> kap_je_fach{};  // see fach_kap; keines until asked in this frame
  std::size_t andere_i = nicht_gebildet;  // the node they were made for
  std::uint64_t nummer = 0;  // tells this frame from every other made before it
  std::vector<int> im_paar;               // per pair: its courses in P
};

template <AuswahlRegeln R>
struct Suchstand {
  Suchstand(const Kandidaten& kandidaten, const R& r, const AuswahlMass& m, bool neu_je_ebene)
      : k(kandidaten), regeln(r), mass(m), tafel(kandidaten), je_ebene(neu_je_ebene) {
    for (const auto& c : k.kurse()) zaehl.hinzu(c);
    paar_weg.assign(k.paare().size(), 0);
    if (!je_ebene) return;
    punkte_im_paar.reserve(k.paare().size());
    for (const auto& paar : k.paare()) {
      std::int64_t summe = 0;
      for (int c : paar.kurse) summe += k.kurs(c).kurs_punkte;
      punkte_im_paar.push_back(summe);
    }
  }

  const Kandidaten& k;
  const R& regeln;
  AuswahlMass mass;
  Gruppentafel tafel;
  bool je_ebene;
  std::vector<std::uint8_t> paar_weg;  // per pair: one of its groups is left out on the current path
  std::vector<std::int64_t> punkte_im_paar;

  KursZaehlung zaehl;  // the counts of the current P
  std::vector<std::uint64_t> p;
  std::vector<std::uint64_t> beste;
  std::int64_t wert = 0;
  bool gefunden = false;

  std::vector<std::uint32_t> liste;
  std::vector<std::uint8_t> status;
  std::vector<std::uint32_t> naechste;  // the next position of the same class in that list
  std::vector<int> maxdef_danach;       // the most deficits of a later group of the same pair in that list
  std::vector<Ebene> ebenen;
  int tiefe = 0;
  std::uint64_t ebenen_gebildet = 0;

  std::vector<std::uint32_t> lauf_kopf;
  std::vector<int> lauf_def;
  std::vector<int> offen_je_paar;  // per pair: its courses in P not yet met in the backward pass
  SpaetesteStellen stellen_;
  std::vector<std::pair<int, int>> stellen_je_kurs_;

  static bool enthalten(const std::vector<std::uint64_t>& m, int c) {
    return (m[z(c) / 64] >> (z(c) % 64)) & 1U;
  }
  static void setzen(std::vector<std::uint64_t>& m, int c) { m[z(c) / 64] |= std::uint64_t{1} << (z(c) % 64); }
  static void loeschen(std::vector<std::uint64_t>& m, int c) { m[z(c) / 64] &= ~(std::uint64_t{1} << (z(c) % 64)); }

  const Gruppe& gruppe_an(std::size_t stelle) const { return tafel[liste[stelle]]; }
  const int* kurse_an(std::size_t stelle) const { return tafel.kurse(liste[stelle]); }
  int quote(int art_nr) const { return art_nr == 0 ? mass.gk : mass.lk; }
  int defizit_grenze(int art_nr) const { return art_nr == 0 ? mass.defizite_gk : mass.defizite_lk; }
  static tFachArt art(int art_nr) { return art_nr == 0 ? tFachArt::sGK : tFachArt::sLK; }

  // Prepares a fresh frame whose list stands in liste[anfang, ende) and whose P is the current one.
  void liste_auswerten(Ebene& e) {
    const auto& paare = k.paare();
    e.letzte.assign(z(k.anzahl()), keines);
    offen_je_paar.assign(paare.size(), 0);
    for (int c = 0; c < k.anzahl(); ++c) {
      if (enthalten(p, c)) ++offen_je_paar[z(k.paar_von(c))];
    }
    naechste.resize(liste.size());
    maxdef_danach.resize(liste.size());
    lauf_kopf.assign(k.klassen(), kein);
    lauf_def.assign(paare.size(), 0);
    for (std::size_t j = e.ende; j-- > e.anfang;) {
      const Gruppe& g = gruppe_an(j);
      auto& kopf = lauf_kopf[k.klasse(g.paar, g.kzahl)];
      naechste[j] = kopf;
      kopf = static_cast<std::uint32_t>(j);
      maxdef_danach[j] = lauf_def[g.paar];
      lauf_def[g.paar] = std::max(lauf_def[g.paar], g.defizite);
      // From the back, the first group holding a course is its last; a pair is done once all its courses are seen.
      if (offen_je_paar[g.paar] > 0) {
        const int* kurse = kurse_an(j);
        for (int m = 0; m < g.kzahl; ++m) {
          int& l = e.letzte[z(kurse[m])];
          if (l == keines) {
            l = static_cast<int>(j - e.anfang);
            --offen_je_paar[g.paar];
          }
        }
      }
    }
    e.kopf = lauf_kopf;
    e.maxdef = lauf_def;
    if (je_ebene) neu_gebildete_einrechnen(e);
    e.fest = KursZaehlung{};
    e.andere_punkte.fill(0);
    e.im_paar.assign(paare.size(), 0);
    for (int c = 0; c < k.anzahl(); ++c) {
      if (!enthalten(p, c)) continue;
      ++e.im_paar[z(k.paar_von(c))];
      if (e.letzte[z(c)] == keines) {
        e.fest.hinzu(k.kurs(c));
      } else if (je_ebene && paare[z(k.paar_von(c))].art_nr == keines) {
        ++e.andere_punkte[z(k.kurs(c).kurs_punkte)];
      }
    }
    for (int a = 0; a < 2; ++a) {
      e.ueber[z(a)] = std::max(0, zaehl.fachart(art(a)) - quote(a));
      e.defizit_ueber[z(a)] = zaehl.defizite(art(a)) - defizit_grenze(a);
      e.kosten[z(a)].anker_gueltig = false;
      e.kosten[z(a)].voll_gueltig = false;
    }
    e.i = 0;
    e.weggelassen = false;
    e.frisch = true;
    e.schwellen_da = false;
    e.andere_i = Ebene::nicht_gebildet;
    e.kap_je_fach.fill(keines);
    e.nummer = ++ebenen_gebildet;
  }

  // How far groups that lists below may form anew reach: per pair, its largest such group and the
  // deficits they may hold; per course, the last index below which such a group may hold it.
  void neu_gebildete_einrechnen(Ebene& e) {
    const auto& paare = k.paare();
    const int spielraum = e.n - mass.kurse;
    e.lebend_groesste.assign(paare.size(), 0);
    e.lebend_defizite.assign(paare.size(), 0);
    e.ablauf.clear();
    e.ablauf_i = 0;
    const auto schluessel_an = [&](std::size_t i) -> const Gruppe& { return gruppe_an(e.anfang + i); };
    for (std::size_t q = 0; q < paare.size(); ++q) {
      if (paar_weg[q]) continue;
      int groesste = 0;
      for (int j = std::min(paare[q].groessen, spielraum); j >= 1 && groesste == 0; --j) {
        if (tafel.erste(k.klasse(static_cast<std::uint32_t>(q), j)) != kein) groesste = j;
      }
      if (groesste == 0) continue;
      e.lebend_groesste[q] = stellen_.ermitteln(k, regeln, zaehl, paare[q], groesste, e.ende - e.anfang,
                                                schluessel_an, stellen_je_kurs_);
      for (const auto& [c, stelle] : stellen_je_kurs_) {
        if (stelle == keines) continue;
        if (ist_defizit(k.kurs(c))) ++e.lebend_defizite[q];
        if (stelle <= e.letzte[z(c)]) continue;
        e.letzte[z(c)] = stelle;
        e.ablauf.push_back({stelle, c});
      }
    }
    std::sort(e.ablauf.begin(), e.ablauf.end());
  }

  // Whether the group at the position can be left out of the current P: removable, and the
  // minimum rules still met without it.
  bool frei_an(std::size_t stelle) {
    if (status[stelle] == offen) {
      const Gruppe& h = gruppe_an(stelle);
      const int* kurse = kurse_an(stelle);
      bool ok = entfernbar(kurse, h.kzahl);
      if (ok) {
        for (int m = 0; m < h.kzahl; ++m) {
          if (enthalten(p, kurse[m])) zaehl.weg(k.kurs(kurse[m]));
        }
        ok = !regeln.mindest_unzulaessig(zaehl);
        for (int m = 0; m < h.kzahl; ++m) {
          if (enthalten(p, kurse[m])) zaehl.hinzu(k.kurs(kurse[m]));
        }
      }
      status[stelle] = ok ? frei : gesperrt;
    }
    return status[stelle] == frei;
  }

  // Removing a sorted list from P fails when one of its courses is missing while P still holds a
  // later one. (Groups of a list lie in P, so this always succeeds here.)
  bool entfernbar(const int* kurse, int anzahl) const {
    for (int m = 0; m < anzahl; ++m) {
      if (!enthalten(p, kurse[m])) {
        for (int c = kurse[m] + 1; c < k.anzahl(); ++c) {
          if (enthalten(p, c)) return false;
        }
        return true;
      }
    }
    return true;
  }

  // Whether lists below the frame may hold groups of the pair that its own list does not (je_ebene).
  bool lebend(const Ebene& e, int paar) const { return je_ebene && e.lebend_groesste[z(paar)] > 0; }

  // Whether a course may still be left out below the frame's first node: a group of the list holds
  // it, or lists below may form one that does.
  bool entfernbar_unten(const Ebene& e, int c) const { return e.letzte[z(c)] != keines; }

  // The fewest points of a group of the pair and size that a leaf below the node at `stelle` can
  // leave out, unendlich when there is none: the first one of the list from the node on that can
  // be left out (the list holds its class by ascending points); with je_ebene also a group formed
  // for a list below, which follows the node's group: it has no fewer points than the class's first
  // group, nor than a group of the size whose key would come right after the node's group (with an
  // equal key only a later course list follows).
  std::int64_t billigste(Ebene& e, std::uint32_t paar, int groesse, std::size_t stelle, std::int64_t unendlich) {
    const std::uint32_t h = kopf_frei(e, paar, groesse);
    std::int64_t pkt = h == kein ? unendlich : gruppe_an(h).pkt;
    if (je_ebene && stelle < e.ende && !paar_weg[paar] && groesse <= e.n - mass.kurse) {
      const std::uint32_t erste = tafel.erste(k.klasse(paar, groesse));
      if (erste != kein && tafel.vor(erste, liste[stelle])) {
        const Gruppe& x = gruppe_an(stelle);
        const std::int64_t folgend =
            groesse == x.kzahl ? x.pkt : erste_folgende_summe(groesse, x, punkte_im_paar[paar]);
        if (folgend >= 0) pkt = std::min(pkt, std::max(tafel[erste].pkt, folgend));
      }
    }
    return pkt;
  }

  // The first group of the pair and size from the node on that can be left out, or kein.
  std::uint32_t kopf_frei(Ebene& e, std::uint32_t paar, int groesse) {
    auto& kopf = e.kopf[k.klasse(paar, groesse)];
    while (kopf != kein && !frei_an(kopf)) kopf = naechste[kopf];
    return kopf;
  }

  // The group at the position leaves the remaining list of its frame (kept, or not in the list at all).
  void verbrauchen(Ebene& e, std::size_t stelle) {
    const Gruppe& g = gruppe_an(stelle);
    const int* kurse = kurse_an(stelle);
    const int index = static_cast<int>(stelle - e.anfang);
    for (int m = 0; m < g.kzahl; ++m) {
      if (e.letzte[z(kurse[m])] == index) e.fest.hinzu(k.kurs(kurse[m]));
    }
    // Courses whose last index groups formed anew set; those of g are counted above.
    for (; e.ablauf_i < e.ablauf.size() && e.ablauf[e.ablauf_i].first <= index; ++e.ablauf_i) {
      const int c = e.ablauf[e.ablauf_i].second;
      if (std::find(kurse, kurse + g.kzahl, c) == kurse + g.kzahl) e.fest.hinzu(k.kurs(c));
    }
    auto& kopf = e.kopf[k.klasse(g.paar, g.kzahl)];
    if (kopf == stelle) kopf = naechste[stelle];
    e.maxdef[g.paar] = maxdef_danach[stelle];
    if (je_ebene) {
      // What lists below may hold depends on the node's group, which now changes.
      for (auto& kosten : e.kosten) kosten.anker_gueltig = kosten.voll_gueltig = false;
      return;
    }
    const int a = k.paare()[g.paar].art_nr;
    if (a != keines) {
      Kosten& kosten = e.kosten[z(a)];
      if (kosten.anker != static_cast<int>(g.paar)) kosten.anker_gueltig = false;
      kosten.voll_gueltig = false;
    }
  }
};

}  // namespace oberstufe::auswahl_detail
