#pragma once

#include "ui/kit/DateField.h"

#include <functional>

namespace brelmora {

// A date field that saves every change the user makes. Showing the document's value does not
// count as a change, so a refresh never writes back what it just read.
class SavedDateField : public DateField {
  Q_OBJECT

 public:
  using Save = std::function<void(const std::optional<QString>&)>;
  SavedDateField(const QString& label, const QString& hint, Save save, QWidget* parent = nullptr);

  void showValue(const std::optional<QString>& value);

 private:
  Save save_;
  std::optional<QString> shown_;
};

}  // namespace brelmora
