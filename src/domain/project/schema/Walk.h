#pragma once

#include "domain/Json.h"
#include "domain/project/ProjectErrors.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The state shared by the schema walkers: the issue path as the walk descends, the issues found
// so far, and the compact JSON text being written.
namespace brelmora::schema {

class Ctx {
 public:
  void push(std::string_view name) { path_.push_back({name, -1}); }
  void push(qsizetype index) { path_.push_back({{}, index}); }
  void pop() { path_.pop_back(); }

  // Records an issue at the current path.
  void fail(QString code, QString message);
  qsizetype issueCount() const { return issues_.size(); }
  QList<ValidationIssue> takeIssues() { return std::move(issues_); }

 private:
  struct Step {
    std::string_view name;  // a field name or a map key, when index < 0
    qsizetype index;
  };
  std::vector<Step> path_;
  QList<ValidationIssue> issues_;
};

class PathScope {
 public:
  PathScope(Ctx& ctx, std::string_view name) : ctx_(ctx) { ctx.push(name); }
  PathScope(Ctx& ctx, qsizetype index) : ctx_(ctx) { ctx.push(index); }
  ~PathScope() { ctx_.pop(); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

 private:
  Ctx& ctx_;
};

// Compact JSON text, UTF-8, non-ASCII written as is.
class TextSink {
 public:
  std::string out;

  void raw(char c) { out.push_back(c); }
  void raw(std::string_view text) { out.append(text); }
  void null() { out.append("null"); }
  void boolean(bool value) { out.append(value ? "true" : "false"); }
  void integer(qint64 value);
  // Whole numbers within the exact range are written without a fraction, as JavaScript does.
  void number(double value);
  void string(QStringView text);
};

// The JSON value written for a number field, matching TextSink::number.
Json numberJson(double value);
Json textJson(const QString& text);
// UTF-8 of a text; a lone surrogate becomes U+FFFD.
std::string utf8Text(QStringView text);

// Text helpers shared by the codecs.
QString textFromJson(const std::string& utf8);
// Removes leading and trailing white space, line breaks and no-break spaces included.
QString trimText(const QString& text);
bool isTimestamp(std::string_view text);
bool isCalendarDate(std::string_view text);

}  // namespace brelmora::schema
