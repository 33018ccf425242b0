/*
 * Searches for an admissible course selection with the most points by starting from all candidates
 * and taking groups of courses away. The search first tests the whole list, then builds the groups
 * that can go on their own and branches on the first group of the list, removing or keeping it.
 * Art carries what differs between the two selections, while the caller's Budget is counted up
 * across all nodes and never reset here. An empty selection stands for "none", and the text
 * functions turn either outcome into a tErg.
 */
#include "literal_auswahl.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/checks/einbringung_fhr.hpp"
#include "engine/checks/einbringung_vornote.hpp"
#include "engine/checks/vornote_maxima.hpp"
#include "engine/model/kursgruppe.hpp"
#include "engine/model/menge.hpp"
#include "engine/model/semester_kette.hpp"
#include "engine/queries/folgen.hpp"
#include "engine/queries/kursabfragen.hpp"
#include "engine/queries/punkte.hpp"
#include "engine/report/texte.hpp"

namespace oberstufe::literal {

namespace {

using Kurse = std::vector<tKurs>;
using Gruppen = std::vector<tKursGruppe>;
using Paar = std::pair<Kurse, std::int64_t>;

// Points are added exactly; the plain sum of a list.
std::int64_t summe(const Kurse& k) {
  std::int64_t s = 0;
  for (const auto& c : k) s += c.kurs_punkte;
  return s;
}

// What the two selections differ in: their size and their two admissibility tests.
struct Art {
  // A removal must leave at least this many courses: with 32 and 36 candidates, groups of up to 4
  // can go.
  int groesse;
  // Both tests return true when the list breaks the rules. This one is asked of what a removal
  // leaves, the maxima of finished selections and of courses that must stay.
  std::function<bool(const Kurse&)> mindest_unzulaessig;
  std::function<bool(const Kurse&)> maxima_unzulaessig;
};

std::vector<tFach> faecher_der_kurse(const Kurse& k) {
  std::vector<tFach> f;
  for (const auto& c : k) f.push_back(c.kurs_fach);
  return menge(f);
}

std::vector<tFachArt> facharten_der_kurse(const Kurse& k) {
  std::vector<tFachArt> a;
  for (const auto& c : k) a.push_back(c.kurs_fachart);
  return menge(a);
}

// Gives a group only if it can go from the full list k on its own: not empty, enough courses left,
// minimum rules still met.
std::optional<tKursGruppe> kursgruppe_bilden(const Art& art, const Kurse& k, int n_k, tFach f, tFachArt a,
                                             const Kurse& g0) {
  const Kurse g = menge(g0);
  if (g.empty()) return std::nullopt;
  const int n = static_cast<int>(g.size());
  if (n > n_k - art.groesse) return std::nullopt;
  if (art.mindest_unzulaessig(sortiert_ohne(k, g))) return std::nullopt;
  tKursGruppe gruppe;
  gruppe.kg_pkt = summe(g);
  gruppe.kg_schnitt = static_cast<double>(gruppe.kg_pkt) / static_cast<double>(n);
  // The size breaks ties between equal averages: at average 7, two courses give 7.000097 and three
  // give 7.000096.
  gruppe.kg_sort = gruppe.kg_schnitt + static_cast<double>(99 - n) / 1000000.0;
  gruppe.kg_kzahl = n;
  gruppe.kg_kurse = g;
  gruppe.kg_fach = f;
  gruppe.kg_fachart = a;
  return gruppe;
}

// Pairs every subject with every kind, including pairs that no course has; an empty part yields no
// group.
Gruppen kursgruppen(const Art& art, const Kurse& k) {
  const int n_k = static_cast<int>(k.size());
  Gruppen gruppen;
  for (const auto f : faecher_der_kurse(k)) {
    for (const auto a : facharten_der_kurse(k)) {
      teilfolge(kurse_fach_fachart(k, f, a), [&](const Kurse& g) {
        if (auto gruppe = kursgruppe_bilden(art, k, n_k, f, a, g)) gruppen.push_back(std::move(*gruppe));
      });
    }
  }
  return menge(std::move(gruppen));
}

// The courses of the groups joined in list order (kursgruppen_kurse of folgen.hpp, over a part of a list).
Kurse kurse_der_gruppen(std::span<const tKursGruppe> gruppen) {
  Kurse kurse;
  // A course held by several groups is appended once for each of them, so callers pass the result
  // through menge.
  for (const auto& g : gruppen) kurse.insert(kurse.end(), g.kg_kurse.begin(), g.kg_kurse.end());
  return kurse;
}

// Tells whether h can still go after g has gone, p2 being what is left. Refusing g's own subject
// and kind means at most one group per pair is removed on a path.
bool restgruppe_gueltig(const Art& art, const Kurse& p2, int n2, const tKursGruppe& g, const tKursGruppe& h) {
  if (h.kg_kzahl > n2 - art.groesse) return false;
  if (h.kg_fach == g.kg_fach && h.kg_fachart == g.kg_fachart) return false;
  const auto rest = sortiert_entfernen(p2, h.kg_kurse);
  if (!rest) return false;
  return !art.mindest_unzulaessig(*rest);
}

// The bound schranke equals the points of p: it starts as the sum of all courses and drops by
// kg_pkt with each removed group.
Paar beste_auswahl(const Art& art, Budget& budget, const Kurse& p, std::span<const tKursGruppe> gruppen, Paar best,
                   std::int64_t schranke) {
  // A node's work grows with its group list (copies, differences, the keep test over the rest).
  budget.arbeit += 1 + static_cast<long>(gruppen.size());
  // Once the budget is spent, every open call returns at once, so the value handed up is no
  // finished result.
  if (budget.erschoepft()) return best;
  auto blatt = [&]() -> Paar {
    const std::int64_t wert = summe(p);
    // Strictly greater, so the first of equal selections stays, and one worth 0 points never
    // replaces the empty start.
    if (wert > best.second && !art.maxima_unzulaessig(p)) return {p, wert};
    return best;
  };
  if (gruppen.empty()) return blatt();
  const tKursGruppe& g = gruppen.front();
  const auto rest = gruppen.subspan(1);
  // Estimates the points lost in shrinking p to the required size at the average of the first
  // group. With 34 courses, size 32 and average 4.5, r is floor(9.5) = 9; from 300 points at most
  // 291 remain, so a best of 291 ends the branch with p itself tried.
  const double r =
      std::floor(static_cast<double>(static_cast<int>(p.size()) - art.groesse) * g.kg_schnitt + 0.5);
  if (!(static_cast<double>(schranke) - r > static_cast<double>(best.second))) return blatt();

  // Leave g out.
  const Kurse p2 = sortiert_ohne(p, g.kg_kurse);
  const int n2 = static_cast<int>(p2.size());
  Gruppen neu;
  for (const auto& h : rest) {
    if (restgruppe_gueltig(art, p2, n2, g, h)) neu.push_back(h);
  }
  neu = menge(std::move(neu));
  // The call only views neu, which lives until it returns. Its result then raises the best that
  // the keep branch has to beat.
  auto ohne = beste_auswahl(art, budget, p2, neu, best, schranke - g.kg_pkt);
  if (ohne.second > best.second) best = std::move(ohne);

  // Keep g.
  const Kurse bleibend = sortiert_ohne(p, menge(kurse_der_gruppen(rest)));
  // These courses are in no remaining group and so stay in every selection below. If they alone
  // break a maximum, keeping g leads nowhere.
  if (art.maxima_unzulaessig(bleibend)) return best;
  auto mit = beste_auswahl(art, budget, p, rest, best, schranke);
  if (mit.second > best.second) return mit;
  return best;
}

// The early exits and the search, shared by both selections; the selection as a course set.
Kurse auswahl(const Art& art, Budget& budget, const Kurse& k) {
  // Removing courses cannot repair a missed minimum, so the search is not started.
  if (art.mindest_unzulaessig(k)) return {};
  const Gruppen gruppen = kursgruppen(art, k);
  const Kurse fest = sortiert_ohne(k, menge(kursgruppen_kurse(gruppen)));
  if (art.maxima_unzulaessig(fest)) return {};
  return menge(beste_auswahl(art, budget, k, gruppen, {Kurse{}, 0}, summe(k)).first);
}

// Takes the half-year and, if there is one, the one before it; courses with 0 points are left out.
Kurse fhr_eingabekurse(const tSchueler& s, tSemester x) {
  std::vector<tSemester> halbjahre = {x};
  if (auto v = voriges_semester(x)) halbjahre.push_back(*v);
  return kurse_punkte_zwischen(kurse_in_semestern(s.schueler_wahlen, halbjahre), 1, 15);
}

}  // namespace

std::optional<Kurse> vornote_auswahl(const tSchueler& s, Budget& budget) {
  const Art art{32, [&](const Kurse& k) { return einbringung_vornote_unzulaessig(s, k); },
                [&](const Kurse& k) { return vornote_maxima_unzulaessig(s, k); }};
  Kurse e = auswahl(art, budget, qualikurse(s, s.schueler_wahlen));
  // Must be asked after the search, since a search that was cut short also returns a list.
  if (budget.erschoepft()) return std::nullopt;
  return e;
}

std::optional<Kurse> fhr_auswahl(tSemester x, const tSchueler& s, Budget& budget) {
  const Art art{15, [&](const Kurse& k) { return einbringung_fhr_unzulaessig(s, k); },
                [](const Kurse& k) { return fhr_maxima_unzulaessig(k); }};
  // A half-year without a predecessor is searched with an empty list instead of its own courses.
  Kurse sel = auswahl(art, budget, voriges_semester(x) ? menge(fhr_eingabekurse(s, x)) : Kurse{});
  if (budget.erschoepft()) return std::nullopt;
  return sel;
}

tErg vornote_text(const Kurse& e) {
  if (e.empty()) {
    return tErg{9,
                "Vornote: keine zulässige Wahl\nKurse für die Gesamtqualifikation: \nPunktezahl im GK-Bereich: 0\n"
                "Punktezahl im LK-Bereich: 0\nAbiturzulassung: keine Zulassung"};
  }
  const auto gk = gk_punkte(e);
  const auto lk = lk_punkte(e);
  return tErg{9, "Kurse für die Gesamtqualifikation: " + kurse_text(e) + "\nPunktezahl im GK-Bereich: " +
                     std::to_string(gk) + "\nPunktezahl im LK-Bereich: " + std::to_string(lk) +
                     "\nAbiturzulassung: " + std::string(zulassung_text(gk, lk))};
}

// Any half-year other than s12_2 and s13_1 is labelled FHR13_2. The input line is rebuilt from x
// and s, so both must be the ones sel was made with.
tErg fhr_text(tSemester x, const tSchueler& s, const Kurse& sel) {
  const std::string t = x == tSemester::s12_2 ? "FHR12_2" : x == tSemester::s13_1 ? "FHR13_1" : "FHR13_2";
  const int num = x == tSemester::s12_2 ? 12 : x == tSemester::s13_1 ? 13 : 14;
  if (sel.empty()) return tErg{num, t + ": keine zulässige Wahl\n" + t + " Punkte: 0\n" + t + " Note: 60"};
  const auto summen = punktsummen(sel);
  return tErg{num, t + " Input: " + kurse_text(menge(fhr_eingabekurse(s, x))) + "\n" + t +
                       " Kurse: " + kurse_text(sel) + "\n" + t + " Punkte: " + std::to_string(summen.summe) +
                       "\n" + t + " Punkte LK: " + std::to_string(summen.lk) + "\n" + t +
                       " Punkte GK: " + std::to_string(summen.gk) + "\n" + t +
                       " Note: " + std::to_string(fhr_note(summen.summe))};
}

}  // namespace oberstufe::literal
