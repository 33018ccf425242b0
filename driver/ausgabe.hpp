#pragma once
// Standard output as the record loop writes it: bytes as they are, with the first write error kept.
#include <cstdio>
#include <string_view>

namespace oberstufe {

class Ausgabe {
 public:
  explicit Ausgabe(std::FILE* datei) : datei_(datei) {}

  void schreiben(std::string_view text);
  void zeile(std::string_view text);  // the text and a line end
  void leeren();

  bool fehlerhaft() const { return fehler_ != 0; }
  int fehlernummer() const { return fehler_; }

 private:
  std::FILE* datei_;
  int fehler_ = 0;  // errno of the first failed write or flush
};

}  // namespace oberstufe
