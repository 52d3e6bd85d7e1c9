#include "host/CommandChannel.h"
#include "host/FileDialogService.h"
#include "host/HeaderText.h"
#include "host/IoFailure.h"
#include "host/OpenerService.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

HostRequest withHeader(const QByteArray& name, const QByteArray& value) {
  HostRequest r;
  r.setHeader(name, value);
  return r;
}

HostError headerError(const HostRequest& r, const QByteArray& name) {
  try {
    readHeaderText(r, name);
  } catch (const HostError& e) {
    return e;
  }
  return HostError(u"NONE"_s, u""_s);
}

const HostError kMissing(u"BAD_REQUEST"_s, u"Thiếu thông tin yêu cầu."_s);
const HostError kInvalid(u"BAD_REQUEST"_s, u"Thông tin yêu cầu không hợp lệ."_s);

TEST(ReadHeaderText, DecodesPercentEncodedUtf8) {
  const QString name = u"Hợp đồng thuê mặt bằng – Phố Huế.pdf"_s;
  EXPECT_EQ(readHeaderText(withHeader("x-name", encodeHeaderText(name)), "x-name"), name);
  EXPECT_EQ(readHeaderText(withHeader("x-name", "H%E1%BB%A3p%20%C4%91%E1%BB%93ng"), "x-name"),
            u"Hợp đồng"_s);
  // Names are matched case-insensitively.
  EXPECT_EQ(readHeaderText(withHeader("X-Project", "abc"), "x-project"), u"abc"_s);
  // Text comes back exactly, a leading byte-order mark (U+FEFF) included.
  for (const QString& text : {u"\uFEFFbáo giá.pdf"_s, u"\uFEFF"_s, u"a\uFEFF\tb"_s}) {
    EXPECT_EQ(readHeaderText(withHeader("x-name", encodeHeaderText(text)), "x-name"), text);
  }
}

TEST(ReadHeaderText, KeepsEverythingThatIsNotAnEscape) {
  const struct {
    QByteArray raw;
    QString text;
  } cases[] = {
      {"", u""_s},     {"a\tb", u"a\tb"_s}, {"100%", u"100%"_s}, {"%zz%4", u"%zz%4"_s},
      {"%2", u"%2"_s}, {"%25", u"%"_s},     {"%2541", u"%41"_s}, {"a+b", u"a+b"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readHeaderText(withHeader("x-name", c.raw), "x-name"), c.text) << c.raw.constData();
  }
}

TEST(ReadHeaderText, RejectsMissingNonAsciiAndInvalidUtf8) {
  EXPECT_EQ(headerError(HostRequest{}, "x-path"), kMissing);
  EXPECT_EQ(headerError(withHeader("x-path", "caf\xc3\xa9"), "x-path"), kMissing);
  EXPECT_EQ(headerError(withHeader("x-path", "a\nb"), "x-path"), kMissing);
  EXPECT_EQ(headerError(withHeader("x-path", QByteArray("a\0b", 3)), "x-path"), kMissing);
  EXPECT_EQ(headerError(withHeader("x-path", "a\x7f"), "x-path"), kMissing);
  // Control characters are refused encoded as they are raw; a tab is allowed both ways.
  for (const QByteArray encoded : {"a%0Ab", "%00", "%0d%0a", "a%7F", "%1F"}) {
    EXPECT_EQ(headerError(withHeader("x-path", encoded), "x-path"), kMissing) << encoded.data();
  }
  EXPECT_EQ(readHeaderText(withHeader("x-path", "a%09b"), "x-path"), u"a\tb"_s);
  EXPECT_EQ(headerError(withHeader("x-path", "%FF"), "x-path"), kInvalid);
  EXPECT_EQ(headerError(withHeader("x-path", "%C3"), "x-path"), kInvalid);        // cut short
  EXPECT_EQ(headerError(withHeader("x-path", "%C0%AF"), "x-path"), kInvalid);     // overlong
  EXPECT_EQ(headerError(withHeader("x-path", "%ED%A0%80"), "x-path"), kInvalid);  // surrogate
}

TEST(IoFailure, BuildsTheSentenceWithTheHintOfItsKind) {
  EXPECT_EQ(
      ioFailure(u"Không đọc được tệp nguồn"_s, IoFailureKind::NotFound),
      HostError(u"NOT_FOUND"_s, u"Không đọc được tệp nguồn (không tìm thấy tệp hoặc thư mục)."_s));
  EXPECT_EQ(ioFailure(u"Không ghi được tệp"_s, IoFailureKind::PermissionDenied),
            HostError(u"PERMISSION_DENIED"_s,
                      u"Không ghi được tệp (không có quyền truy cập — thử chọn thư mục khác "
                      "hoặc chạy lại ứng dụng)."_s));
  EXPECT_EQ(ioFailure(u"Không ghi được tệp"_s, IoFailureKind::Other),
            HostError(u"IO_ERROR"_s, u"Không ghi được tệp."_s));
}

TEST(IoFailure, ClassifiesRealFileSystemFailures) {
  QTemporaryDir temp;
  std::error_code error;
  (void)std::filesystem::file_size(temp.filePath(u"missing.pdf"_s).toStdString(), error);
  EXPECT_EQ(ioFailure(u"Không đọc được tệp nguồn"_s, error).code(), u"NOT_FOUND"_s);
  EXPECT_EQ(classifyIoFailure(std::make_error_code(std::errc::permission_denied)),
            IoFailureKind::PermissionDenied);
  EXPECT_EQ(classifyIoFailure(std::make_error_code(std::errc::operation_not_permitted)),
            IoFailureKind::PermissionDenied);
  EXPECT_EQ(classifyIoFailure(std::make_error_code(std::errc::no_space_on_device)),
            IoFailureKind::Other);
}

class CommandChannelTest : public testing::Test {
 protected:
  void SetUp() override {
    channel_.registerCommand(u"echo_args"_s, CommandChannel::Input::Arguments,
                             [](const HostRequest& r) { return HostValue(r.args); });
    channel_.registerCommand(u"write_bytes"_s, CommandChannel::Input::RawBody,
                             [](const HostRequest& r) {
                               readHeaderText(r, "x-name");
                               return HostValue(*r.body);
                             });
    channel_.registerCommand(
        u"fails"_s, CommandChannel::Input::Arguments, [](const HostRequest&) -> HostValue {
          throw HostError(u"INVALID_CATEGORY"_s, u"Loại tài liệu không hợp lệ."_s);
        });
    channel_.registerCommand(
        u"throws_other"_s, CommandChannel::Input::Arguments,
        [](const HostRequest&) -> HostValue { throw std::runtime_error("disk exploded"); });
  }

  static HostError errorOf(QFuture<HostValue> future) {
    try {
      future.waitForFinished();
      future.result();
    } catch (const HostError& e) {
      return e;
    }
    return HostError(u"NONE"_s, u""_s);
  }

  CommandChannel channel_;
};

TEST_F(CommandChannelTest, AnswersResultsOffTheCallersThread) {
  HostRequest r;
  r.args = Json{{"projectId", "p1"}, {"category", "LEASE"}};
  QFuture<HostValue> f = channel_.invoke(u"echo_args"_s, r);
  f.waitForFinished();
  EXPECT_EQ(std::get<Json>(f.result()), r.args);

  HostRequest bytes;
  bytes.body = QByteArray("\x00\x01\xff", 3);
  bytes.setHeader("x-name", "a.bin");
  QFuture<HostValue> g = channel_.invoke(u"write_bytes"_s, bytes);
  g.waitForFinished();
  EXPECT_EQ(std::get<QByteArray>(g.result()), QByteArray("\x00\x01\xff", 3));
}

TEST_F(CommandChannelTest, DeliversFailuresAsHostErrors) {
  EXPECT_EQ(errorOf(channel_.invoke(u"fails"_s, {})),
            HostError(u"INVALID_CATEGORY"_s, u"Loại tài liệu không hợp lệ."_s));
  EXPECT_EQ(errorOf(channel_.invoke(u"write_bytes"_s, {})),
            HostError(u"BAD_REQUEST"_s, u"Thiếu nội dung tệp."_s));
  HostRequest noName;
  noName.body = QByteArray("x");
  EXPECT_EQ(errorOf(channel_.invoke(u"write_bytes"_s, noName)), kMissing);
  EXPECT_EQ(errorOf(channel_.invoke(u"no_such_command"_s, {})).code(), u"UNKNOWN_COMMAND"_s);
  EXPECT_EQ(errorOf(channel_.invoke(u"throws_other"_s, {})).code(), u"IO_ERROR"_s);
}

TEST_F(CommandChannelTest, RunsCommandsOneAtATimeInRequestOrder) {
  std::vector<int> order;
  std::atomic<int> running{0};
  std::atomic<int> maxRunning{0};
  channel_.registerCommand(u"step"_s, CommandChannel::Input::Arguments, [&](const HostRequest& r) {
    maxRunning = std::max(maxRunning.load(), ++running);
    QThread::msleep(2);
    order.push_back(r.args["n"].get<int>());
    --running;
    return HostValue{};
  });
  QList<QFuture<HostValue>> futures;
  for (int i = 0; i < 20; ++i) {
    HostRequest r;
    r.args = Json{{"n", i}};
    futures.append(channel_.invoke(u"step"_s, r));
  }
  channel_.waitForIdle();
  for (auto& f : futures)
    EXPECT_TRUE(f.isFinished());
  ASSERT_EQ(order.size(), 20u);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(order[i], i);
  EXPECT_EQ(maxRunning.load(), 1);
}

TEST(PlatformHelpers, OnlyWebMailAndPhoneLinksLeaveTheApplication) {
  for (const char* ok : {"https://openfreemap.org", "http://example.vn/a", "mailto:a@b.vn",
                         "tel:+84912345678", "HTTPS://X.VN"}) {
    EXPECT_TRUE(isExternalLink(QUrl(QString::fromLatin1(ok)))) << ok;
  }
  for (const char* no : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "", "data:,x",
                         "smb://server/share"}) {
    EXPECT_FALSE(isExternalLink(QUrl(QString::fromLatin1(no)))) << no;
  }
  EXPECT_EQ(dialogFilterTexts({{u"Tệp dự án"_s, {u"brm"_s}}, {u"Ảnh"_s, {u"png"_s, u"jpg"_s}}}),
            (QStringList{u"Tệp dự án (*.brm)"_s, u"Ảnh (*.png *.jpg)"_s}));
}

}  // namespace
