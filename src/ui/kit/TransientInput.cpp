#include "ui/kit/TransientInput.h"

#include <QWidget>

namespace brelmora {

void resetTransientInput(QWidget* root) {
  if (root == nullptr) return;
  if (auto* input = dynamic_cast<TransientInput*>(root)) input->resetInput();
  for (QWidget* child : root->findChildren<QWidget*>()) {
    if (auto* input = dynamic_cast<TransientInput*>(child)) input->resetInput();
  }
}

}  // namespace brelmora
