#pragma once

#include <QList>
#include <QWidget>

class QKeyEvent;

namespace brelmora {

class StationButton;

// The fourteen station buttons in catalogue order, seven to a row.
class StationPad : public QWidget {
  Q_OBJECT

 public:
  explicit StationPad(QWidget* parent = nullptr);

  // The station whose letter the key types (either case); empty for any other key.
  QString codeForKey(const QKeyEvent& event) const;
  StationButton* station(const QString& code) const;
  const QList<StationButton*>& buttons() const { return buttons_; }
  void setHighlighted(const QString& code);
  void setStationsEnabled(bool enabled);

 signals:
  void pressed(const QString& code);

 private:
  QList<StationButton*> buttons_;
};

}  // namespace brelmora
