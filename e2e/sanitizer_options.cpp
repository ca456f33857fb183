/*
 * Rewrites the sanitizer variables inherited from the tester's environment for a program run under
 * another account. ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS each pass on only when set; where
 * one names a suppressions file, that file is copied into `folder`, given to the account, and its
 * path in the value is swapped for the copy's.
 */
#include "sanitizer_options.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The one option of the sanitizers that names a file to read; options are separated by ':',
// ',' or blanks.
const QRegularExpression kSuppressions(QStringLiteral(R"((^|[:,\s])suppressions=([^:,\s]+))"));

QString CopiedInto(const QString& folder, const QString& variable, const QString& file, const Account& account)
{
    // For example, "ASAN_OPTIONS" becomes the file "asan-suppressions", so each variable gets its
    // own copy.
    const QString copy = QDir(folder).filePath(variable.toLower().replace(QLatin1String("_options"), QLatin1String("-suppressions")));
    // QFile::copy refuses to overwrite, so an earlier copy would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        throw std::runtime_error("cannot copy the sanitizer's file " + file.toStdString() + " to " + copy.toStdString());
    account.Own(copy);
    account.CheckReads(copy);
    return copy;
}

} // namespace

QProcessEnvironment SanitizerOptions(const QString& folder, const Account& account)
{
    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment options;
    for (const QString& variable : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")}) {
        if (!outside.contains(variable))
            continue;
        QString value = outside.value(variable);
        // Only the first suppressions option is rewritten; group 2 is just its path, so the
        // separators around it stay.
        if (const QRegularExpressionMatch file = kSuppressions.match(value); file.hasMatch())
            value.replace(file.capturedStart(2), file.capturedLength(2), CopiedInto(folder, variable, file.captured(2), account));
        options.insert(variable, value);
    }
    return options;
}
