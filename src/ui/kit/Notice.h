#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace brelmora {

enum class Tone { Info, Success, Warning, Danger };

QString toneName(Tone tone);

// A tinted message box with its icon: information, success, warning or danger.
class Notice : public QFrame {
  Q_OBJECT

 public:
  explicit Notice(Tone tone, const QString& title = {}, QWidget* parent = nullptr);

  Tone tone() const { return tone_; }
  // Adds one paragraph; returns its label.
  QLabel* addText(const QString& text);
  QVBoxLayout* body() const { return body_; }
  QStringList texts() const;

 private:
  Tone tone_;
  QVBoxLayout* body_;
};

}  // namespace brelmora
