#pragma once

#include <QAbstractButton>
#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace brelmora {

class Icon;

// A white rounded panel that groups content.
class Card : public QFrame {
  Q_OBJECT

 public:
  explicit Card(QWidget* parent = nullptr);
  QVBoxLayout* body() const { return body_; }

 private:
  QVBoxLayout* body_;
};

// A card that is one link: title, optional summary and icon; Enter, Space or a click follows it.
class LinkCard : public QAbstractButton {
  Q_OBJECT

 public:
  LinkCard(const QString& title, const QString& summary, const QString& icon = {},
           QWidget* parent = nullptr);
  QString title() const { return title_; }
  QString summary() const { return summary_; }
  // For cards kept across refreshes of a list.
  void setTitle(const QString& title);
  void setSummary(const QString& summary);
  void setIconName(const QString& icon);
  // Adds a widget under the summary (a status line; a badge aligned left).
  void addDetail(QWidget* widget, Qt::Alignment alignment = {});
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString title_;
  QString summary_;
  Icon* icon_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QLabel* summaryLabel_ = nullptr;
  QVBoxLayout* texts_ = nullptr;
};

}  // namespace brelmora
