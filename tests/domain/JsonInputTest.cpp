#include "domain/JsonInput.h"
#include "support/SyntheticProject.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// {"checklist":{"k0":{},"k1":{},...}} with `members` distinct keys.
std::string checklistWithMembers(int members) {
  std::string text = R"({"schemaVersion":1,"checklist":{)";
  for (int i = 0; i < members; ++i) {
    if (i > 0) text += ',';
    text += "\"k" + std::to_string(i) + "\":{\"status\":\"DONE\"}";
  }
  return text + "}}";
}

// An array of `count` checklist documents of `members` members each.
std::string manyObjects(int count, int members) {
  const std::string one = checklistWithMembers(members);
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += one;
  }
  return text + "]";
}

TEST(JsonInput, RefusesShapesThatCouldExhaustTheParser) {
  const JsonInputLimits limits;
  const struct {
    const char* what;
    std::string text;
    QString error;
  } refused[] = {
      // Each insertion into an ordered object scans the members before it: 300,000 keys would
      // take minutes to parse.
      {"a huge object", checklistWithMembers(300000),
       u"a JSON object has more than 10000 members"_s},
      {"members counted per object", "[" + checklistWithMembers(10001).substr(1) + "]",
       u"a JSON object has more than 10000 members"_s},
      // Many objects each under the bound add up: 64 MiB of objects of 1,000 members each took
      // 14 s to parse.
      {"many large objects", manyObjects(300, 1000),
       u"JSON objects too large together: reading them would take more than 100000000 key "
       "comparisons"_s},
      {"deep nesting", std::string(513, '[') + std::string(513, ']'),
       u"JSON nested deeper than 512 levels"_s},
      {"too large", std::string(limits.maxBytes + 1, ' '),
       u"the file is larger than %1 bytes"_s.arg(limits.maxBytes)},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    QString error;
    EXPECT_FALSE(parseJsonText(c.text, &error).has_value());
    EXPECT_EQ(error, c.error);
  }

  // At the limits, and with colons, brackets and escaped quotes inside strings, input parses.
  const struct {
    const char* what;
    std::string text;
  } accepted[] = {
      {"members at the bound", checklistWithMembers(10000)},
      {"several objects each under the bound", manyObjects(2, 6000)},
      {"many small objects", manyObjects(20000, 20)},
      {"depth at the bound", std::string(512, '[') + std::string(512, ']')},
      {"punctuation in strings", R"({"a":"x:y:{[\":\"","b":[":",":"]})"},
  };
  for (const auto& c : accepted) {
    SCOPED_TRACE(c.what);
    QString error;
    EXPECT_TRUE(parseJsonText(c.text, &error).has_value());
    EXPECT_EQ(error, QString());
  }
}

TEST(JsonInput, TheLargestSyntheticProjectIsWithinTheLimits) {
  const std::string text = brelmora::testing::syntheticProject().dump();
  QString error;
  const std::optional<Json> parsed = parseJsonText(text, &error);
  ASSERT_TRUE(parsed.has_value()) << error.toStdString();
  EXPECT_EQ(parsed->dump(), text);
}

}  // namespace
