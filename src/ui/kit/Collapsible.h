#pragma once

#include <QWidget>

class QLabel;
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

  void setTitle(const QString& title);
  // A muted line beside the title (what the section holds, seen while it is closed).
  void setSummary(const QString& summary);
  QString summary() const;
  // The name assistive technology gives the opened content.
  void setRegionName(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void toggled(bool expanded);

 private:
  QToolButton* header_;
  QWidget* body_;
  QVBoxLayout* bodyLayout_;
  QLabel* summary_ = nullptr;
};

}  // namespace brelmora
