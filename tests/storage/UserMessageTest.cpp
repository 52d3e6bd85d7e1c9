#include "domain/project/ProjectErrors.h"
#include "storage/HostApi.h"
#include "storage/SqlDatabase.h"
#include "storage/StorageErrors.h"
#include "storage/UserMessage.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

TEST(UserMessage, MapsEveryErrorToItsSentence) {
  const QString generic = u"Đã có lỗi xảy ra. Dữ liệu trước đó vẫn được giữ nguyên; hãy thử lại."_s;
  const struct {
    std::exception_ptr error;
    QString message;
  } cases[] = {
      {std::make_exception_ptr(StorageError(StorageError::Kind::CorruptRecord, u"p"_s, nullptr)),
       u"Một dự án đã lưu trên thiết bị bị lỗi và không đọc được. Hãy khôi phục từ tệp sao lưu."_s},
      {std::make_exception_ptr(UnsupportedSchemaVersionError(2, 1)),
       u"Tệp dự án được tạo bởi phiên bản mới hơn. Hãy cập nhật ứng dụng rồi mở lại tệp."_s},
      {std::make_exception_ptr(ProjectValidationError(u"Project data failed validation"_s)),
       u"Một số thông tin chưa hợp lệ nên chưa được lưu. Hãy kiểm tra lại các ô đã nhập."_s},
      {std::make_exception_ptr(ProjectNotFoundError(u"p"_s)), generic},
      {std::make_exception_ptr(ProjectAlreadyExistsError(u"p"_s)), generic},
      {std::make_exception_ptr(NoCurrentProjectError()), generic},
      {std::make_exception_ptr(HostError(u"IO_ERROR"_s, u"Không ghi được tệp."_s)), generic},
      {std::make_exception_ptr(DatabaseError(u"disk I/O error"_s)), generic},
      {std::make_exception_ptr(42), generic},
      {nullptr, generic},
  };
  for (const auto& c : cases)
    EXPECT_EQ(userMessage(c.error), c.message);
}

}  // namespace
