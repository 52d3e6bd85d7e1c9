#pragma once

#include <QtGlobal>

class QWidget;

namespace brelmora {

// What a person has typed or staged but not saved: text in a field, a pick waiting for
// confirmation, an open update form, a save error. It belongs to the project it was typed for:
// showing another project resets it, while a new version of the same project keeps it.
// Whoever follows the provider notices the switch (ShownProject) and calls
// resetTransientInput over the widgets it holds.
class TransientInput {
 public:
  virtual ~TransientInput() = default;

  // Drops the input, hides its error and forgets the saves still running for it.
  void resetInput() {
    ++resets_;
    clearInput();
  }

 protected:
  virtual void clearInput() = 0;

  // Taken when a save starts; its completion checks resetSince(mark) and does nothing after a
  // reset, since the input it would show or clear belongs to the project shown before.
  quint64 inputMark() const { return resets_; }
  bool resetSince(quint64 mark) const { return mark != resets_; }

 private:
  quint64 resets_ = 0;
};

// Resets `root` and every widget under it that holds transient input.
void resetTransientInput(QWidget* root);

}  // namespace brelmora
