#pragma once
// The groups of one class (subject, kind and size) in the group order, found one at a time without
// forming the others: within a class the order is ascending point sum, equal sums by course list,
// so the first group after a given one is the first course list of the least sum that can follow it.
// `Summen` tells which sums the parts of the pair's candidates can have (Summentafel, Summensuche).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/selection/gruppe.hpp"
#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

template <class Summen>
class Klassenfolge {
 public:
  Klassenfolge(const Kandidaten& k, const Paar& paar) : kurse_(paar.kurse), summen_(k, paar) {
    for (int i = 0; i < static_cast<int>(kurse_.size()); ++i) hoechste_ += summen_.punkte(i);
  }

  // The candidate number of a course of the pair, by its place in the pair.
  int kurs(int i) const { return kurse_[z(i)]; }

  // The first group of `groesse` courses that follows g, a group of another pair (nullptr: the
  // class's first group), as places in the pair; false when there is none.
  bool erste_nach(int groesse, const Gruppe* g, const int* g_kurse, std::vector<int>& teil) {
    std::int64_t ab = 0;
    if (g != nullptr) {
      // With g's key, only course lists after g's follow it; they differ from g's at the first course.
      if (groesse == g->kzahl) {
        int i = 0;
        while (i < static_cast<int>(kurse_.size()) && kurse_[z(i)] < g_kurse[0]) ++i;
        if (summen_.moeglich(i, groesse, g->pkt, 0)) {
          erste_liste(i, groesse, g->pkt, 0, teil);
          return true;
        }
      }
      ab = erste_folgende_summe(groesse, *g, hoechste_);
      if (ab < 0) return false;
    }
    const std::int64_t summe = summen_.erste_summe_ab(groesse, ab, 0);
    if (summe < 0) return false;
    erste_liste(0, groesse, summe, 0, teil);
    return true;
  }

  // The first group after y (places in the pair) with at least `defizite` deficits.
  bool naechste(const std::vector<int>& y, int defizite, std::vector<int>& teil) {
    const int groesse = static_cast<int>(y.size());
    std::int64_t summe = 0;
    for (int i : y) summe += summen_.punkte(i);
    // The same sum and a later course list: keep the longest head of y that allows a later next course.
    std::int64_t kopf_summe = summe;
    int kopf_defizite = 0;
    for (int i : y) kopf_defizite += summen_.defizit(i);
    for (int k = groesse - 1; k >= 0; --k) {
      kopf_summe -= summen_.punkte(y[z(k)]);
      kopf_defizite -= summen_.defizit(y[z(k)]);
      const int ab = y[z(k)] + 1;
      if (summen_.moeglich(ab, groesse - k, summe - kopf_summe, defizite - kopf_defizite)) {
        teil.assign(y.begin(), y.begin() + k);
        std::vector<int> rest;
        erste_liste(ab, groesse - k, summe - kopf_summe, defizite - kopf_defizite, rest);
        teil.insert(teil.end(), rest.begin(), rest.end());
        return true;
      }
    }
    const std::int64_t naechste_summe = summen_.erste_summe_ab(groesse, summe + 1, defizite);
    if (naechste_summe < 0) return false;
    erste_liste(0, groesse, naechste_summe, defizite, teil);
    return true;
  }

 private:
  // The first course list, from place `ab` on, of `anzahl` courses with the sum and at least
  // `defizite` deficits (which must exist): each next place is taken when the rest can still follow.
  void erste_liste(int ab, int anzahl, std::int64_t summe, int defizite, std::vector<int>& teil) {
    teil.clear();
    for (int i = ab; anzahl > 0; ++i) {
      if (summen_.moeglich(i + 1, anzahl - 1, summe - summen_.punkte(i), defizite - summen_.defizit(i))) {
        teil.push_back(i);
        --anzahl;
        summe -= summen_.punkte(i);
        defizite -= summen_.defizit(i);
      }
    }
  }

  std::span<const int> kurse_;
  Summen summen_;
  std::int64_t hoechste_ = 0;  // the pair's point sum: no sum of its parts is larger
};

}  // namespace oberstufe::auswahl_detail
