#pragma once
// A course group of the selection searches and the order in which a group list holds its groups.
#include <cstdint>

namespace oberstufe::auswahl_detail {

// A group: the fields that order a group list; its courses are candidate numbers kept elsewhere.
struct Gruppe {
  double sort;     // the average plus (99 - courses) / 1000000, in double precision
  double schnitt;  // the average points
  std::int64_t pkt;
  int kzahl;
  int defizite;         // courses with 0 to 4 points
  std::uint32_t kurse;  // first position of its candidate numbers (ascending) in its table's pool
  std::uint32_t paar;   // subject and kind
};

// The sort key and average of a group with these points and courses, computed as the order asks:
// in double precision, the course count subtracted from 99 before it is converted.
inline Gruppe gruppe_mit(std::int64_t pkt, int kzahl) {
  Gruppe g{};
  g.schnitt = static_cast<double>(pkt) / static_cast<double>(kzahl);
  g.sort = g.schnitt + static_cast<double>(99 - kzahl) / 1000000.0;
  g.pkt = pkt;
  g.kzahl = kzahl;
  return g;
}

// The key of the group order, the fields before the course list: -1, 0 or 1.
inline int schluessel_vergleich(const Gruppe& a, const Gruppe& b) {
  if (a.sort != b.sort) return a.sort < b.sort ? -1 : 1;
  if (a.schnitt != b.schnitt) return a.schnitt < b.schnitt ? -1 : 1;
  if (a.pkt != b.pkt) return a.pkt < b.pkt ? -1 : 1;
  if (a.kzahl != b.kzahl) return a.kzahl < b.kzahl ? -1 : 1;
  return 0;
}

// The least point sum from 0 to `hoechste` whose key, for groups of the size, comes after g's key;
// -1 when none does. For a fixed size the key grows with the sum.
inline std::int64_t erste_folgende_summe(int groesse, const Gruppe& g, std::int64_t hoechste) {
  if (schluessel_vergleich(gruppe_mit(hoechste, groesse), g) <= 0) return -1;
  std::int64_t lo = 0;
  std::int64_t hi = hoechste;
  while (lo < hi) {
    const std::int64_t mitte = lo + (hi - lo) / 2;
    if (schluessel_vergleich(gruppe_mit(mitte, groesse), g) > 0) {
      hi = mitte;
    } else {
      lo = mitte + 1;
    }
  }
  return lo;
}

// The group order: the key, then the course lists element by element. The candidates are a sorted
// set, so courses compare by their numbers; groups of different pairs differ at their first course,
// so subject and kind never decide.
inline bool vor(const Gruppe& a, const int* kurse_a, const Gruppe& b, const int* kurse_b) {
  if (const int v = schluessel_vergleich(a, b); v != 0) return v < 0;
  for (int m = 0; m < a.kzahl; ++m) {
    if (kurse_a[m] != kurse_b[m]) return kurse_a[m] < kurse_b[m];
  }
  return false;
}

}  // namespace oberstufe::auswahl_detail
