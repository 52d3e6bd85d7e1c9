#pragma once

namespace brelmora {

// What an entry field knows about its value: the value the document gave it, the value it last
// handed to its commit action and which of its commits are still saving. Shared by the number
// and text fields so that both treat a returning document and a failed save alike.
template <typename T>
class FieldCommits {
 public:
  const T& given() const { return given_; }
  const T& committed() const { return committed_; }

  // A value from the document. Answers whether the field should show it (replace its text and
  // clear its error): not while one of its own commits is saving, since the document may predate
  // it, and not while the text no longer shows the committed value, since the user is typing.
  bool take(const T& value, bool textShowsCommitted) {
    if (value == given_ && value == committed_) return false;
    given_ = value;
    if (saving_ > 0) return false;
    committed_ = value;
    return textShowsCommitted;
  }

  // The field commits `value` with no action to run.
  void keep(const T& value) { committed_ = value; }

  // A commit action starts with `value`; answers its ticket for finish().
  int start(const T& value) {
    committed_ = value;
    ++saving_;
    return ++latest_;
  }

  // Another project is shown: commits still saving no longer concern the field (their outcome
  // is ignored, not finished) and the committed value falls back to the given one.
  void reset() {
    committed_ = given_;
    saving_ = 0;
  }

  // The commit with `ticket` ended. Answers true when it failed as the latest commit: the field
  // then falls back to the document's value and shows the failure.
  bool finish(int ticket, bool ok) {
    --saving_;
    if (ok || ticket != latest_) return false;
    committed_ = given_;
    return true;
  }

 private:
  T given_{};
  T committed_{};
  int saving_ = 0;
  int latest_ = 0;
};

}  // namespace brelmora
