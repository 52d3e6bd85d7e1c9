#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace brelmora {

// A titled section whose content opens and closes from its header button.
class Collapsible : public QWidget {
  Q_OBJECT

 public:
  explicit Collapsible(const QString& title, bool expanded = false, QWidget* parent = nullptr);

  QVBoxLayout* body() const { return bodyLayout_; }
  bool isExpanded() const;
  void setExpanded(bool expanded);
  QToolButton* header() const { return header_; }

 signals:
  void toggled(bool expanded);

 private:
  QToolButton* header_;
  QWidget* body_;
  QVBoxLayout* bodyLayout_;
};

}  // namespace brelmora
