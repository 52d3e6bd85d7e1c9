#pragma once

#include "ui/screens/sites/SiteServices.h"

#include <QWidget>

namespace brelmora {

class ChoiceField;
class NumberField;
struct Site;

struct SourcedFigure {
  QString key;  // a key of siteProvenanceFields()
  QString unit;
  bool decimal = false;
  QString hint{};
};

// A site's figure with its source: the number entry, then "Nguồn: {label}" offering "Nguồn: chưa
// phân loại" and the five sources. Changing the value keeps the source and the other way round.
class SourcedNumberField : public QWidget {
  Q_OBJECT

 public:
  SourcedNumberField(const SiteServices& services, const SourcedFigure& figure,
                     QWidget* parent = nullptr);

  void showSite(const Site& site);

  NumberField* number() const { return number_; }
  ChoiceField* source() const { return source_; }

 private:
  SiteServices services_;
  QString key_;
  QString siteId_;
  std::optional<QString> shownSource_;
  NumberField* number_ = nullptr;
  ChoiceField* source_ = nullptr;
};

}  // namespace brelmora
