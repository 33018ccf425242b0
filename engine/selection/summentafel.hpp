#pragma once
// Which point sums the parts of one pair's candidates can have, for candidates of 0 to 15 points:
// per count of courses, the reachable sums as bits, for every tail of the candidate list. Deficits
// (0 to 4 points) and the other courses are kept apart, so that a number of deficits can be asked for.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

class Summentafel {
 public:
  // Whether the candidates allow the table: points 0 to 15.
  static bool passt(const Kandidaten& k, const Paar& paar) {
    return std::all_of(paar.kurse.begin(), paar.kurse.end(), [&](int c) {
      return 0 <= k.kurs(c).kurs_punkte && k.kurs(c).kurs_punkte <= hoechste_punkte;
    });
  }

  Summentafel(const Kandidaten& k, const Paar& paar) : m_(static_cast<int>(paar.kurse.size())), hoechstens_(paar.groessen) {
    for (int i = 0; i < m_; ++i) {
      const tKurs& c = k.kurs(paar.kurse[z(i)]);
      punkte_.push_back(c.kurs_punkte);
      defizit_.push_back(ist_defizit(c) ? 1 : 0);
    }
    for (int i = 0; i <= m_; ++i) {
      rang_d_.push_back(i == 0 ? 0 : rang_d_.back() + defizit_[z(i - 1)]);
      rang_n_.push_back(i - rang_d_.back());
    }
    d_ = Teil(punkte_, defizit_, 1, hoechstens_);
    n_ = Teil(punkte_, defizit_, 0, hoechstens_);
  }

  int punkte(int i) const { return punkte_[z(i)]; }
  int defizit(int i) const { return defizit_[z(i)]; }

  // Whether `anzahl` of the candidates from i on have the sum and at least `defizite` deficits.
  bool moeglich(int i, int anzahl, std::int64_t summe, int defizite) const {
    if (anzahl < 0 || summe < 0) return false;
    const int u = rang_d_[z(i)];
    const int v = rang_n_[z(i)];
    const int bis = std::min(anzahl, d_.anzahl - u);
    for (int a = std::max(defizite, 0); a <= bis; ++a) {
      const int b = anzahl - a;
      if (b > n_.anzahl - v) continue;
      for (int s = 0; s <= d_.hoechste; ++s) {
        if (!d_.hat(u, a, s)) continue;
        const std::int64_t rest = summe - s;
        if (rest >= 0 && rest <= n_.hoechste && n_.hat(v, b, static_cast<int>(rest))) return true;
      }
    }
    return false;
  }

  // The least sum from `ab` on that `anzahl` of the candidates with at least `defizite` deficits can
  // have, or -1.
  std::int64_t erste_summe_ab(int anzahl, std::int64_t ab, int defizite) {
    const auto& bits = summen(anzahl, std::max(defizite, 0));
    for (std::int64_t s = std::max<std::int64_t>(ab, 0); s < static_cast<std::int64_t>(bits.size()); ++s) {
      if (bits[z(static_cast<int>(s))]) return s;
    }
    return -1;
  }

 private:
  // The sums of the deficits or of the other courses: per tail start (counted in that kind of
  // course) and count, a row of bits over the sums.
  struct Teil {
    int anzahl = 0;    // courses of this kind
    int hoechste = 0;  // their point sum, the largest sum a row holds
    int zeilen = 0;    // counts per tail: 0 .. min(anzahl, most courses of a group)
    int woerter = 0;
    std::vector<std::uint64_t> bits;

    Teil() = default;
    Teil(const std::vector<int>& punkte, const std::vector<int>& defizit, int art, int hoechstens) {
      std::vector<int> eigene;
      for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (defizit[i] == art) eigene.push_back(punkte[i]);
      }
      anzahl = static_cast<int>(eigene.size());
      for (int p : eigene) hoechste += p;
      zeilen = std::min(anzahl, hoechstens) + 1;
      woerter = hoechste / 64 + 1;
      bits.assign(z(anzahl + 1) * z(zeilen) * z(woerter), 0);
      setzen(anzahl, 0, 0);
      for (int u = anzahl - 1; u >= 0; --u) {
        const int p = eigene[z(u)];
        for (int c = 0; c < zeilen; ++c) {
          std::uint64_t* ziel = zeile(u, c);
          const std::uint64_t* ohne = zeile(u + 1, c);
          std::copy(ohne, ohne + woerter, ziel);
          if (c == 0) continue;
          const std::uint64_t* mit = zeile(u + 1, c - 1);
          // ziel |= mit << p
          const int w = p / 64;
          const int b = p % 64;
          for (int x = woerter - 1; x >= w; --x) {
            std::uint64_t v = mit[x - w] << b;
            if (b != 0 && x - w - 1 >= 0) v |= mit[x - w - 1] >> (64 - b);
            ziel[x] |= v;
          }
        }
      }
    }
    std::uint64_t* zeile(int u, int c) { return bits.data() + (z(u) * z(zeilen) + z(c)) * z(woerter); }
    const std::uint64_t* zeile(int u, int c) const { return bits.data() + (z(u) * z(zeilen) + z(c)) * z(woerter); }
    void setzen(int u, int c, int s) { zeile(u, c)[s / 64] |= std::uint64_t{1} << (s % 64); }
    bool hat(int u, int c, int s) const {
      if (c >= zeilen) return false;
      return (zeile(u, c)[s / 64] >> (s % 64)) & 1U;
    }
  };

  // The reachable sums of `anzahl` candidates with at least `defizite` deficits, as flags by sum.
  const std::vector<char>& summen(int anzahl, int defizite) {
    const std::int64_t schluessel = static_cast<std::int64_t>(anzahl) * (m_ + 2) + defizite;
    auto it = summen_.find(schluessel);
    if (it != summen_.end()) return it->second;
    std::vector<char> bits(z(d_.hoechste + n_.hoechste + 1), 0);
    for (int a = defizite; a <= std::min(anzahl, d_.anzahl); ++a) {
      const int b = anzahl - a;
      if (b > n_.anzahl) continue;
      for (int s = 0; s <= d_.hoechste; ++s) {
        if (!d_.hat(0, a, s)) continue;
        for (int t = 0; t <= n_.hoechste; ++t) {
          if (n_.hat(0, b, t)) bits[z(s + t)] = 1;
        }
      }
    }
    return summen_.emplace(schluessel, std::move(bits)).first->second;
  }

  int m_;
  int hoechstens_;
  std::vector<int> punkte_;
  std::vector<int> defizit_;
  std::vector<int> rang_d_;  // per position: deficits before it
  std::vector<int> rang_n_;  // per position: other courses before it
  Teil d_;
  Teil n_;
  std::unordered_map<std::int64_t, std::vector<char>> summen_;
};

}  // namespace oberstufe::auswahl_detail
