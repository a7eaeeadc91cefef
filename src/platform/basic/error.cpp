#include "platform/basic/error.h"

namespace basic {

Error::Error(int number, const QString& description)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString()),
      number_(number), description_(description) {}

} // namespace basic
