/*
 * Drives practice mode, where the chosen drink's recipe is matched against the cup one press at a
 * time. A wrong station only sets a warning message. Finishing a cup raises a counter and shows
 * the drink's tip.
 */
#include "game/PracticeRun.h"

using namespace Qt::StringLiterals;

namespace brelmora::game {

// Starts on the drink with id NAU_DA; drink(), complete() and nextStep() dereference drink_
// without a null check, so that id must be in the catalogue.
PracticeRun::PracticeRun() : drink_(findDrink(u"NAU_DA")) {}

bool PracticeRun::choose(QStringView drinkId) {
  const Drink* drink = findDrink(drinkId);
  if (!drink) return false;
  drink_ = drink;
  cup_.clear();
  message_.clear();
  tone_ = MessageTone::Neutral;
  return true;
}

QString PracticeRun::nextStep() const {
  // Only correct presses are appended, so the cup's length is the index of the next recipe step.
  return complete() ? QString() : drink_->steps[cup_.size()];
}

bool PracticeRun::press(QStringView code) {
  const Station* station = findStation(code);
  if (!station || complete()) return false;
  const Station* next = findStation(nextStep());
  // Compares the looked-up Station pointers; a wrong press leaves the cup unchanged and still
  // returns true.
  if (station != next) {
    message_ =
        u"Chưa đúng thứ tự. Bước tiếp theo là “"_s + (next ? next->label : nextStep()) + u"”."_s;
    tone_ = MessageTone::Warning;
    return true;
  }
  cup_ << station->code;
  if (complete()) {
    ++completedCount_;
    message_ = u"Xong một ly "_s + drink_->name + u"! "_s + drink_->tip;
    tone_ = MessageTone::Success;
  } else {
    message_ = u"Đã thêm "_s + lowerLabel(station->label) + u"."_s;
    tone_ = MessageTone::Neutral;
  }
  return true;
}

void PracticeRun::empty() {
  // Keeps the message, tone and completed count; emptying a complete cup lets the same drink be
  // made again.
  cup_.clear();
}

QString PracticeRun::message() const {
  return message_.isEmpty()
             ? u"Bấm các trạm theo đúng thứ tự công thức. Trên máy tính có thể dùng phím tắt ghi trên từng nút."_s
             : message_;
}

}  // namespace brelmora::game
