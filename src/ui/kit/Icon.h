#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace brelmora {

// The application's line icons: 24 × 24 drawings, round caps and joins, stroke 1.8.
QStringList iconNames();
bool hasIcon(const QString& name);

// The icon drawn in one colour at a logical size; empty for an unknown name.
QPixmap iconPixmap(const QString& name, const QColor& color, int size = 22,
                   qreal devicePixelRatio = 1.0);

// An icon for buttons: drawn in `color`, and in `checkedColor` while the button is checked.
QIcon lineIcon(const QString& name, const QColor& color, const QColor& checkedColor = {},
               int size = 22);

// A decorative icon in the widget's current text colour; hidden from assistive technology
// because the text beside it carries the meaning.
class Icon : public QWidget {
  Q_OBJECT

 public:
  explicit Icon(const QString& name, int size = 22, QWidget* parent = nullptr);

  QString name() const { return name_; }
  void setName(const QString& name);
  QSize sizeHint() const override { return {size_, size_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
  int size_;
};

}  // namespace brelmora
